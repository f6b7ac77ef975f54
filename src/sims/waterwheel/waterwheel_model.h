// The water wheel: cans on the spokes of a wheel fill under a stream and drain through
// their bottoms, and the weight of the water turns the wheel. Each 100 ms timer tick
// takes two groups of five explicit Euler sub-steps of 0.01 s, a frame after each group.
#pragma once

#include "legacy_pi.h"
#include "sims/waterwheel/wheel_settings.h"
#include "sims/waterwheel/wheel_state.h"

#include <deque>
#include <string>
#include <vector>

namespace qx {

class WheelModel {
  public:
    using Settings = WheelSettings;
    using State = WheelState;
    using Effect = WheelEffect;

    static constexpr float kGravity = 980;       // cm/s^2
    static constexpr float kSubStep = 0.05f / 5; // s per Euler sub-step
    static constexpr int kSubSteps = 5;          // sub-steps per frame
    // Largest b dt / I for which the Euler step of the friction does not grow the speed.
    static constexpr double kStableDamping = 2;
    static constexpr int kFramesPerTick = 2;
    static constexpr int kTickPeriodMs = 100; // simulated (and real) time per tick, ms
    static constexpr float kStartAngle = 91;  // degrees
    static constexpr int kMaxFlowSetting = 20;
    static constexpr float kSpeedLimit = 210; // degrees per second, speed chart's edges
    // Chart steps kept for the data table: the last hour of a run at ten steps a second.
    static constexpr std::size_t kRecordCap = 36000;

    // The wheel as its window opens: `settings` (already pulled into range) taken and
    // `initWheel` run, idle with the flow at 0.
    explicit WheelModel(const WheelSettings& settings);
    // The parameter dialog closed with `settings`: they are taken and `initWheel` runs,
    // also during a run, which then goes on from the wheel's start position.
    void chooseParameters(const WheelSettings& settings);
    // flow = flowSetting x flowStep.
    void setFlow();
    // The flow spin button; it acts only while running.
    void flowUp();
    void flowDown();
    // Start / Restart: the click, flow 0, the wheel reset, charts cleared, timer on.
    void startRun();
    // One timer tick: ten sub-steps, two frames, one chart step. Nothing when idle.
    void timerTick();
    // Stop: flow 0, cans emptied (the wheel keeps its angle and speed), timer off.
    void stopRun();

    const WheelState& state() const { return state_; }
    const WheelSettings& settings() const { return settings_; }
    // The strip charts' series since Start, oldest first (the last kRecordCap steps).
    const std::deque<WheelSample>& record() const { return record_; }
    std::vector<WheelEffect> takeEffects() { return effects_.take(); }

    // The flow label: "###0.0" ounces per second in US, "####0" grams per second in metric.
    std::string flowText() const;
    std::string flowUnitsText() const; // "oz/s" or "g/s"

  private:
    // Derived quantities from the settings, the wheel back at its start position (cans
    // empty, angle 91, speed 0), a frame and the speed chart's zero line. The flow setting
    // stays.
    void initWheel();
    void post(WheelEffect&& effect);
    void resetWheel();
    void placeCan(int i);
    void subStep();
    bool frictionOvershoots(float inertia) const;
    float weightTorque() const;             // the water's pull about the axle, g cm^2/s^2
    float eulerSpeed(float inertia) const;  // the explicit Euler step of the speed
    float dampedSpeed(float inertia) const; // the step that cannot overshoot
    void postFrame();
    void postChartStep();

    WheelSettings settings_;
    WheelState state_;
    std::deque<WheelSample> record_;
    EffectQueue<WheelEffect> effects_;
};

} // namespace qx
