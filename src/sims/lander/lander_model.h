// The lunar descent game: per-step flight rules in whole pixels, thruster bursts, the
// pad, the touchdown test and the camera, and the flight's run control (Start, Pause,
// Resume, Stop). The window's run timer drives it once per 500 ms tick and acts on the
// effects each call leaves behind.
#pragma once

#include "random_source.h"
#include "sims/lander/lander_effects.h"
#include "sims/lander/lander_settings.h"
#include "sims/lander/lander_state.h"
#include "simulation_model.h"

#include <vector>

namespace qx {

// The touchdown rule: a good landing when the vertical speed, rounded, is below 3.5 px
// per step; otherwise a crash.
bool landerLandsSafely(float velY);
// The vertical speed after one step's pull, px per step: a craft that is not falling yet
// gets the weak pull.
float landerFall(float velY);
// The craft's top after one step at `velY` px per step from `y`: always at least one pixel
// up or down.
std::int16_t landerStepY(std::int16_t y, float velY);
// What one up burst takes off the vertical speed at level `level`, px per step: 0.9 unless
// the craft falls faster than 0.8, then 1.0, or on a random-thrust level 0.8 to 1.2 (one
// number drawn from `random`).
double landerUpBurst(int level, float velY, RandomSource& random);

class LanderModel {
  public:
    using Settings = LanderSettings;
    using State = LanderState;
    using Effect = LanderEffect;

    static constexpr int kFuelStart = 200;      // fuel units at the start of a flight
    static constexpr float kStepSeconds = 0.5f; // flight time per step, s
    static constexpr int kStepMs = 500;         // real time per step, ms
    static constexpr int kLowFuelPercent = 10;  // below this the gauge beeps every step

    // What the window does when it opens: the stored level and units taken, and the
    // view drawn before any flight (no pad yet).
    LanderModel(const LanderSettings& settings, RandomSource& random,
                const LanderGeometry& geometry = {});

    // Settings: the level also sets the fuel costs. Out-of-range indexes are pulled in.
    // A change of units shows the last values again in the new units.
    void setLanderLevel(int index);
    void setLanderUnits(int index);
    int landerLevel() const { return settings_.level; }
    int landerUnits() const { return settings_.units; }
    const LanderSettings& settings() const { return settings_; }
    int sideFuelCost() const { return sideFuelCost_; }
    int upFuelCost() const { return upFuelCost_; }

    // The Start button: Start from idle, Pause while flying, Resume when paused.
    void startPauseOrResume();
    // Flight control. Start works from idle only; pause and resume switch the run state
    // and the run timer.
    void startFlight();
    void pauseFlight();
    void resumeFlight();
    // Ends the flight (the user's Stop): back to idle, the timer stopped, FlightStopped.
    void stopFlight();
    // The Exit button: Stop during a flight, paused or not. False when idle: the caller
    // then closes the window instead.
    bool stop();
    // One 0.5 s step (also after a touchdown, the rest of the step runs once). It ends
    // with the frame to draw.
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
    // The low-fuel warning is on: in a flight (paused too) with the gauge below 10 %.
    bool lowFuel() const;
    // The panel texts last shown, in the current units (they follow a change of units).
    LanderReadout readout() const;
    int viewMarginX() const { return viewMarginX_; }
    int viewMarginY() const { return viewMarginY_; }
    const LanderGeometry& geometry() const { return geometry_; }
    const LanderState& state() const { return state_; }
    // The flight so far (the last flight after it ended): the start and every step.
    const std::vector<LanderRecordRow>& record() const { return record_; }

    // The effects since the last call, oldest first.
    std::vector<LanderEffect> takeEffects() { return effects_.take(); }

  private:
    void post(LanderEffect effect);
    void showValues(int altitude, int lateralOffset);
    void recordShown();
    void placePad();
    void fuelStep();
    void touchdown();
    void endFlight();
    void sideBurst(bool pushRight);
    // Posts the frame to draw now. While the craft flies the flame flags are handed out
    // and cleared; otherwise no flame is drawn and the flags stay.
    void postFrame();

    RandomSource& random_;
    LanderGeometry geometry_;
    int viewMarginX_; // lander centred in the viewer: sprite left edge offset, px
    int viewMarginY_;
    LanderSettings settings_;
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
