// What the pendulum model asks of its window (the model never draws itself): the things
// to draw, show and play, in the order the run control does them.
#pragma once

#include "pendulum_types.h"

#include <string>

namespace qx {

class PendulumView {
  public:
    virtual ~PendulumView() = default;

    // The click that marks Start and Reset (played to its end before going on).
    virtual void playClick() = 0;
    // The value label of row 1..4 shows `text`.
    virtual void showValue(int row, const std::string& text) = 0;
    // The time label shows `text` ("0.00 Seconds").
    virtual void showTime(const std::string& text) = 0;
    // One frame of the pendulum picture.
    virtual void drawPendulum(const PendulumPicture& picture) = 0;
    // A run starts: the angle plot spans 0..20 s and +-angleRange degrees, the phase plot
    // +-angleRange degrees across and +-phaseRange degrees per second up.
    virtual void setUpPlots(float angleRange, float phaseRange) = 0;
    virtual void clearPlots() = 0;
    // One tick's new piece of each plot.
    virtual void drawSegments(const PlotSegment& angle, const PlotSegment& phase) = 0;
    // Buttons, inputs and the timer follow the new state.
    virtual void runStateChanged(PendulumRunState state) = 0;
};

} // namespace qx
