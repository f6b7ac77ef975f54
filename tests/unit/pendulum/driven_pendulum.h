// A pendulum model driven as its window drives it: each command, then its settings saved
// to the store and its effects recorded, so tests see what the window would show.
#pragma once

#include <optional>

#include "settings_store.h"
#include "sims/pendulum/pendulum_model.h"

#include <map>
#include <string>
#include <vector>

namespace qx::test {

// What the effects and the snapshot asked the window to show, draw and play.
struct PendulumRecord {
    int clicks = 0;
    int plotClears = 0;
    std::map<int, std::string> values; // row -> label text, as each change shows it
    std::vector<std::string> times;    // the time text after every command
    std::vector<PendulumPicture> frames;
    std::vector<std::pair<PlotSegment, PlotSegment>> segments; // (angle, phase) per tick
    std::vector<RunState> states;                              // each new run state
    float angleRange = 0, phaseRange = 0;
};

class DrivenPendulum {
  public:
    DrivenPendulum(SettingsStore& settings, PendulumRecord& record)
        : store_(settings), record_(record) {}

    void open() {
        model_.emplace(qx::loadSettings<qx::PendulumSettings>(store_.section("pendulum")));
        after();
    }
    void chooseUnits(int units) {
        model_->chooseUnits(units);
        after();
    }
    void stepUp(int row) {
        model_->stepUp(row);
        after();
    }
    void stepDown(int row) {
        model_->stepDown(row);
        after();
    }
    void startOrReset() {
        model_->startOrReset();
        after();
    }
    void timerTick() {
        model_->timerTick();
        after();
    }
    bool stop() {
        const bool stopped = model_->stop();
        after();
        return stopped;
    }

    RunState state() const { return model_->state().run; }
    const PendulumModel& model() const { return *model_; }
    const ParamRow& row(int r) const { return model_->row(r); }
    std::string caption(int r) const { return model_->caption(r); }
    std::string timeText() const { return model_->timeText(); }
    float simTime() const { return model_->simTime(); }
    float phaseScale() const { return model_->phaseScale(); }
    int bobRadius() const { return model_->bobRadius(); }
    const std::vector<PendulumSample>& samples() const { return model_->samples(); }
    int sampleCount() const { return model_->sampleCount(); }
    PendulumPicture pictureAt(float angle) const { return model_->pictureAt(angle); }
    float repaintAngle() const { return model_->repaintAngle(); }

  private:
    void after() {
        saveSettings(model_->settings(), store_["pendulum"]);
        bool changedRow = false;
        for (const PendulumEffect& e : model_->takeEffects())
            std::visit(Overloaded{[&](const fx::PlaySound&) { ++record_.clicks; },
                                  [&](const PendulumPicture& p) {
                                      record_.frames.push_back(p);
                                      changedRow = true;
                                  },
                                  [&](const PlotsSetUp& p) {
                                      record_.angleRange = p.angleRange;
                                      record_.phaseRange = p.phaseRange;
                                  },
                                  [&](const PlotsCleared&) { ++record_.plotClears; },
                                  [&](const TickSegments& t) {
                                      record_.segments.emplace_back(t.angle, t.phase);
                                  },
                                  [&](const fx::Timer&) {}},
                       e);
        // A redraw outside a run follows a row change: the labels show the new values.
        if (changedRow && model_->state().run != RunState::Running)
            for (int r = PendulumModel::kAngleRow; r <= PendulumModel::kFrictionRow; ++r)
                if (record_.values[r] != model_->valueText(r))
                    record_.values[r] = model_->valueText(r);
        record_.times.push_back(model_->timeText());
        if (record_.states.empty() || record_.states.back() != model_->state().run)
            record_.states.push_back(model_->state().run);
    }

    SettingsStore& store_;
    PendulumRecord& record_;
    std::optional<PendulumModel> model_; // made by open()
};

} // namespace qx::test
