// A pendulum view that records what the model asked it to show, draw and play.
#pragma once

#include "pendulum_view.h"

#include <map>
#include <string>
#include <vector>

namespace qx::test {

class RecordingView final : public PendulumView {
  public:
    int clicks = 0;
    int plotClears = 0;
    std::map<int, std::string> values; // row -> label text
    std::vector<std::string> times;    // every time text shown
    std::vector<PendulumPicture> frames;
    std::vector<std::pair<PlotSegment, PlotSegment>> segments; // (angle, phase) per tick
    std::vector<PendulumRunState> states;
    float angleRange = 0, phaseRange = 0;

    void playClick() override { ++clicks; }
    void showValue(int row, const std::string& text) override { values[row] = text; }
    void showTime(const std::string& text) override { times.push_back(text); }
    void drawPendulum(const PendulumPicture& p) override { frames.push_back(p); }
    void setUpPlots(float a, float p) override {
        angleRange = a;
        phaseRange = p;
    }
    void clearPlots() override { ++plotClears; }
    void drawSegments(const PlotSegment& a, const PlotSegment& p) override {
        segments.emplace_back(a, p);
    }
    void runStateChanged(PendulumRunState s) override { states.push_back(s); }
};

} // namespace qx::test
