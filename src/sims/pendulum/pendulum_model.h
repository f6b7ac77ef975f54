// The damped simple pendulum and its run control: the four parameter rows in either
// unit system, Start / Stop / Reset, and the midpoint integration that each timer tick
// advances by two steps of 0.05 s, recording one sample per tick for the plots.
#pragma once

#include "run_state.h"
#include "sims/pendulum/pendulum_settings.h"
#include "sims/pendulum/pendulum_types.h"
#include "simulation_model.h"

#include <array>
#include <string>
#include <vector>

namespace qx {

// What the window shows of a run.
struct PendulumState {
    RunState run = RunState::Ready; // Done: stopped, the record on screen until Reset
    float simTime = 0;              // s
    float theta = 0;                // rad
    float omega = 0;                // rad/s
    float phaseScale = 0;           // deg/s, half the height of the phase plot
    float dampCoef = 0;             // g cm^2/s (friction x sqrt(g/L) x m x L^2)
    int bobRadius = 0;              // cm
};

class PendulumModel {
  public:
    using Settings = PendulumSettings;
    using State = PendulumState;
    using Effect = PendulumEffect;

    // Parameter rows, numbered as the window's value labels.
    static constexpr int kAngleRow = 1;
    static constexpr int kMassRow = 2;
    static constexpr int kLengthRow = 3;
    static constexpr int kFrictionRow = 4;

    static constexpr float kGravity = 980;    // cm/s^2
    static constexpr float kTimeStep = 0.05f; // s per integration step
    static constexpr int kStepsPerTick = 2;   // integration steps per timer tick
    static constexpr float kRunLimit = 20.0f; // s of simulated time per run
    static constexpr int kTickPeriodMs = 100; // real time per tick, ms
    static constexpr int kMaxSamples = 200;   // samples after sample 0

    // What the window does when it opens: the settings taken (already pulled into
    // range), the rows loaded for their unit system, then a Reset (which clicks).
    explicit PendulumModel(const PendulumSettings& settings);
    // Loads the four rows from the settings for their unit system.
    void setUnits();
    // The user picked a unit system (0 US, 1 Metric): stored, then `setUnits`.
    void chooseUnits(int units);
    // After row `row` changed: settings field, bob size, pendulum redrawn.
    void updateValue(int row);
    // The spin buttons. They act only in the Ready state.
    void stepUp(int row);
    void stepDown(int row);
    // The Start / Reset button.
    void startOrReset();
    // One timer tick: two integration steps, one frame, one sample.
    void timerTick();
    // Stop (the Exit button while running, or the end of the run). False when not
    // running: the caller then closes the window instead.
    bool stop();

    const PendulumState& state() const { return state_; }
    const PendulumSettings& settings() const { return settings_; }
    bool running() const { return state_.run == RunState::Running; }
    // What the commands since the last call asked the window to do, oldest first.
    std::vector<PendulumEffect> takeEffects() { return effects_.take(); }
    const ParamRow& row(int row) const { return rows_[static_cast<size_t>(row)]; }
    // Row captions in the unit system shown ("Mass (oz)"), in English: the window
    // translates them in its own context.
    std::string caption(int row) const;
    // The label text of a row, formatted with its display mask.
    std::string valueText(int row) const;
    std::string timeText() const;    // "5.70 Seconds"
    std::string secondsText() const; // "5.70", the number of timeText alone
    float simTime() const { return state_.simTime; }
    float theta() const { return state_.theta; }
    float omega() const { return state_.omega; }
    float phaseScale() const { return state_.phaseScale; }
    float dampCoef() const { return state_.dampCoef; }
    int bobRadius() const { return state_.bobRadius; }
    // Sample 0 is the release; one more per tick, at most kMaxSamples more.
    const std::vector<PendulumSample>& samples() const { return samples_; }
    int sampleCount() const { return samples_.empty() ? 0 : static_cast<int>(samples_.size()) - 1; }
    // The pendulum drawn at `angle` degrees with the current length and bob.
    PendulumPicture pictureAt(float angle) const;
    // The angle a repaint shows: the last sample's, or the release angle when none.
    float repaintAngle() const;

  private:
    bool us() const;
    float acceleration(float theta, float omega) const; // rad/s^2
    void integrationStep();
    void start();
    void reset();
    void click();
    void post(PendulumEffect effect);

    PendulumSettings settings_;
    PendulumState state_;
    EffectQueue<PendulumEffect> effects_;
    std::array<ParamRow, 5> rows_{}; // index 1..4 used
    float prevTime_ = 0;             // s, start of the next plot segments
    float prevTheta_ = 0;            // rad
    float prevOmega_ = 0;            // rad/s
    float lengthCm_ = 1;             // cm, the run's string length
    float massG_ = 1;                // g, the run's bob mass
    std::vector<PendulumSample> samples_;
};

} // namespace qx
