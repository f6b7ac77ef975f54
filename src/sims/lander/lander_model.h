// The lunar descent game: per-step flight rules in whole pixels, thruster bursts, the
// pad, the touchdown test and the camera. The window drives it once per 500 ms tick and
// acts on the events each call leaves behind.
#pragma once

#include "clamp.h"
#include "random_source.h"
#include "settings_store.h"
#include "sims/lander/lander_effects.h"
#include "sims/lander/lander_state.h"
#include "simulation_model.h"

#include <vector>

namespace qx {

// What the window draws for one frame, in surface pixels.
struct LanderFrame {
    int viewLeft = 0, viewTop = 0; // surface part shown in the viewer
    int padX = 0, padY = 0;        // pad sprite top-left
    int landerX = 0, landerY = 0;  // lander sprite top-left
    bool flameLeft = false;        // flames to draw this frame
    bool flameRight = false;
    bool flameUp = false;
    double scannerLander = 0; // craft centre as a fraction of the surface width
    double scannerPad = 0;    // pad centre as a fraction of the surface width
};

// The stored choices: the level index 0..5 and the units (0 US, 1 Metric).
struct LanderSettings {
    int level = 0;
    int units = 0;
    static LanderSettings load(const SettingsStore& s) {
        return {clampIndex(s.landerLevel, 0, 5), clampIndex(s.landerUnits, 0, 1)};
    }
    void save(SettingsStore& s) const {
        s.landerLevel = static_cast<std::int16_t>(level);
        s.landerUnits = static_cast<std::int16_t>(units);
    }
};

// The touchdown rule: a good landing when the vertical speed, rounded, is below 3.5 px
// per step; otherwise a crash.
bool landerLandsSafely(float velY);

class LanderModel {
  public:
    using Settings = LanderSettings;
    using State = LanderState;
    using Effect = LanderEffect;

    static constexpr int kFuelStart = 200;      // fuel units at the start of a flight
    static constexpr float kStepSeconds = 0.5f; // flight time per step, s

    explicit LanderModel(RandomSource& random, const LanderGeometry& geometry = {});

    // Settings: the level also sets the fuel costs. Out-of-range indexes are pulled in.
    void setLanderLevel(int index);
    void setLanderUnits(int index);
    int landerLevel() const { return level_; }
    int landerUnits() const { return units_; }
    LanderSettings settings() const { return {level_, units_}; }
    int sideFuelCost() const { return sideFuelCost_; }
    int upFuelCost() const { return upFuelCost_; }

    // Flight control. Start works from idle only; pause and resume switch the run state.
    void startFlight();
    void pauseFlight();
    void resumeFlight();
    void stopFlight();
    // One 0.5 s step (also after a touchdown, the rest of the step runs once).
    void stepFlight();
    // One burst each; refused without fuel.
    void fireLeft();
    void fireRight();
    void fireUp();

    // Queries, in px and px per step.
    int altitude() const;
    int lateralOffset() const;
    bool touchedDown() const { return altitude() <= 0; }
    int fuelPercent() const;
    // The panel texts last shown, in the current units (they follow a change of units).
    LanderReadout readout() const;
    int viewMarginX() const { return viewMarginX_; }
    int viewMarginY() const { return viewMarginY_; }
    const LanderGeometry& geometry() const { return geometry_; }
    const LanderState& state() const { return state_; }
    // The flight so far (the last flight after it ended): the start and every step.
    const std::vector<LanderRecordRow>& record() const { return record_; }
    // Puts the craft into a given state (a flight resumed at a chosen moment).
    void setState(const LanderState& state) { state_ = state; }

    // The frame to draw now. While the craft flies (timer running) the flame flags are
    // handed out and cleared; otherwise no flame is drawn and the flags stay.
    LanderFrame takeFrame();
    // The effects since the last call, oldest first.
    std::vector<LanderEffect> takeEffects() { return effects_.take(); }

  private:
    void post(LanderEffect effect);
    void showValues(int altitude, int lateralOffset);
    void recordShown();
    void placePad();
    void fuelStep();
    void touchdown();
    void sideBurst(bool pushRight);

    RandomSource& random_;
    LanderGeometry geometry_;
    int viewMarginX_; // lander centred in the viewer: sprite left edge offset, px
    int viewMarginY_;
    int level_ = 0;
    int units_ = 0;
    int sideFuelCost_ = 1; // fuel units per side burst
    int upFuelCost_ = 2;   // fuel units per up burst
    LanderState state_;
    EffectQueue<LanderEffect> effects_;
    std::vector<LanderRecordRow> record_;
    struct Shown {
        float simTime = 0; // s
        int altitude = 0;  // px
        int lateralOffset = 0;
        float velX = 0, velY = 0; // px per step
    } shown_;                     // what the panel shows now
};

} // namespace qx
