// The damped simple pendulum and its run control: the four parameter rows in either
// unit system, Start / Stop / Reset, and the midpoint integration that each timer tick
// advances by two steps of 0.05 s, recording one sample per tick for the plots.
#pragma once

#include "pendulum_types.h"
#include "pendulum_view.h"

#include <array>
#include <string>
#include <vector>

namespace qx {

struct SettingsStore;

class PendulumModel {
  public:
    // Parameter rows, numbered as the window's value labels.
    static constexpr int kAngleRow = 1;
    static constexpr int kMassRow = 2;
    static constexpr int kLengthRow = 3;
    static constexpr int kFrictionRow = 4;

    static constexpr float kGravity = 980;                    // cm/s^2
    static constexpr float kTimeStep = 0.05f;                 // s per integration step
    static constexpr int kStepsPerTick = 2;                   // integration steps per timer tick
    static constexpr float kRunLimit = 20.0f;                 // s of simulated time per run
    static constexpr int kTickPeriodMs = 100;                 // real time per tick, ms
    static constexpr int kMaxSamples = 200;                   // samples after sample 0
    static constexpr double kDegToRad = 0.017453277777777776; // 3.14159 / 180

    PendulumModel(SettingsStore& settings, PendulumView& view);

    // What the window does when it opens: angle and friction pulled into their ranges,
    // the rows loaded for the stored unit system, then a Reset (which clicks).
    void open();
    // Loads the four rows from the settings store for `pendUnits` and shows them.
    void setUnits();
    // The user picked a unit system (0 US, 1 Metric): stored, then `setUnits`.
    void chooseUnits(int units);
    // After row `row` changed: label, settings field, bob size, pendulum redrawn.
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

    PendulumRunState state() const;
    bool running() const { return running_; }
    const ParamRow& row(int row) const { return rows_[static_cast<size_t>(row)]; }
    // Row captions in the unit system shown ("Mass (oz)").
    std::string caption(int row) const;
    // The label text of a row, formatted with its display mask.
    std::string valueText(int row) const;
    std::string timeText() const;
    float simTime() const { return simTime_; }
    float theta() const { return theta_; }
    float omega() const { return omega_; }
    float phaseScale() const { return phaseScale_; }
    float dampCoef() const { return dampCoef_; }
    int bobRadius() const { return bobRadius_; }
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
    void showTime();

    SettingsStore& settings_;
    PendulumView& view_;
    std::array<ParamRow, 5> rows_{}; // index 1..4 used
    bool running_ = false;
    bool resetPending_ = false; // the next Start/Reset click resets
    float simTime_ = 0;         // s
    float theta_ = 0;           // rad
    float omega_ = 0;           // rad/s
    float prevTime_ = 0;        // s, start of the next plot segments
    float prevTheta_ = 0;       // rad
    float prevOmega_ = 0;       // rad/s
    float lengthCm_ = 1;        // cm, the run's string length
    float massG_ = 1;           // g, the run's bob mass
    float dampCoef_ = 0;        // g cm^2/s (friction x sqrt(g/L) x m x L^2)
    float phaseScale_ = 0;      // deg/s, half the height of the phase plot
    int bobRadius_ = 0;         // cm
    std::vector<PendulumSample> samples_;
};

} // namespace qx
