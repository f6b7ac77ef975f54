// The wheel's derived quantities, its explicit Euler integration and its run control.
#include "sims/waterwheel/waterwheel_model.h"

#include "format.h"
#include "translatable.h"
#include "units.h"

#include <algorithm>
#include <cmath>

namespace qx {

// Kept out of line: GCC 12 inlines the variant's move into each caller and then reports
// the alternatives not taken as read uninitialised.
[[gnu::noinline]] void WheelModel::post(WheelEffect&& effect) {
    effects_.post(std::move(effect));
}

WheelModel::WheelModel(const WheelSettings& settings) : settings_(settings) {
    initWheel();
}

void WheelModel::chooseParameters(const WheelSettings& settings) {
    settings_ = settings;
    initWheel();
}

void WheelModel::initWheel() {
    const WheelSettings& s = settings_;
    auto& w = state_;
    w.units = s.units;
    w.cans = std::clamp(s.cans, 2, kWheelMaxCans);
    w.stickLength = s.stickLength;
    w.canHeight = s.canHeight;
    w.canMass = s.canMass;
    const double L = s.stickLength, d = s.canDiameter, H = s.canHeight;
    w.stickInertia = toSingle(s.stickMass * L * L / 12);
    w.wheelRadius = toSingle(L / 2);
    w.canRadius = toSingle(d / 2);
    w.canArea = toSingle(kLegacyPi * d * d / 4);
    const double R = w.wheelRadius, A = w.canArea;
    // A x H is the mass of a full can of water (1 g/cm^3).
    w.dampCoef = toSingle(2 * s.friction * std::sqrt(kGravity / R) * 1 * A * H * R * R);
    w.drainCoef = toSingle(2 * 1 * A * std::sqrt(H) / s.emptyTime);
    w.maxFlow = toSingle(1 * A * H / s.fillTime);
    w.flowStep = w.maxFlow / 20;
    // The flow shown follows the setting kept through the reset (a new flow step applies).
    setFlow();
    resetWheel();
    postFrame();
    post(DrawZeroLine{});
}

void WheelModel::setFlow() {
    state_.flow = static_cast<float>(state_.flowSetting) * state_.flowStep;
}

void WheelModel::flowUp() {
    if (state_.run != RunState::Running) return;
    if (state_.flowSetting < kMaxFlowSetting) ++state_.flowSetting;
    setFlow();
}

void WheelModel::flowDown() {
    if (state_.run != RunState::Running) return;
    if (state_.flowSetting > 0) --state_.flowSetting;
    setFlow();
}

void WheelModel::startRun() {
    post(fx::PlaySound{"ding.wav", fx::SoundMode::Synchronous});
    state_.run = RunState::Running;
    state_.wheelTime = 0;
    record_.clear();
    state_.flowSetting = 0;
    setFlow();
    resetWheel();
    postFrame();
    post(ClearCharts{});
    post(DrawZeroLine{});
    post(fx::Timer{kTickPeriodMs});
}

void WheelModel::stopRun() {
    if (state_.run != RunState::Running) return;
    state_.run = RunState::Ready;
    state_.flowSetting = 0;
    setFlow();
    for (auto& c : state_.can) {
        c.level = 0;
        c.waterMass = 0;
    }
    postFrame();
    post(fx::Timer{});
}

void WheelModel::timerTick() {
    if (state_.run != RunState::Running) return;
    for (int frame = 0; frame < kFramesPerTick; ++frame) {
        for (int k = 0; k < kSubSteps; ++k)
            subStep();
        postFrame();
    }
    postChartStep();
}

void WheelModel::resetWheel() {
    auto& w = state_;
    w.wheelAngle = kStartAngle;
    w.wheelSpeed = 0;
    for (int i = 0; i < kWheelMaxCans; ++i) {
        auto& c = w.can[static_cast<size_t>(i)];
        c.level = 0;
        c.waterMass = 0;
        c.prevLevel = 0;
        placeCan(i);
        c.prevX = c.x;
        c.prevY = c.y;
    }
    w.prevSpeed = 0;
    w.prevHeight = w.can[0].y;
}

// Can i (0-based) hangs at (i x 360 / N) degrees past can 1.
void WheelModel::placeCan(int i) {
    auto& c = state_.can[static_cast<size_t>(i)];
    const double a = (state_.wheelAngle + i * 360.0 / state_.cans) * kLegacyDegToRad;
    c.x = toSingle(state_.wheelRadius * std::cos(a));
    c.y = toSingle(state_.wheelRadius * std::sin(a));
}

void WheelModel::subStep() {
    auto& w = state_;
    const float dt = kSubStep;
    const float R = w.wheelRadius;
    const float speedOld = w.wheelSpeed;
    // The empty cans count as two whatever their number.
    float inertia = w.stickInertia + 2 * w.canMass * R * R;
    for (int i = 0; i < w.cans; ++i)
        inertia += w.can[static_cast<size_t>(i)].waterMass * R * R;
    const float speedNew = frictionOvershoots(inertia) ? dampedSpeed(inertia) : eulerSpeed(inertia);
    w.wheelTime += dt;
    w.wheelAngle += speedOld * dt;
    w.wheelSpeed = speedNew;
    if (w.wheelAngle > 180) w.wheelAngle -= 360;
    if (w.wheelAngle < -180) w.wheelAngle += 360;
    const float r = w.canRadius, A = w.canArea;
    for (int i = 0; i < w.cans; ++i) {
        auto& c = w.can[static_cast<size_t>(i)];
        // Under the stream: above the axle, within two can radii of the vertical, judged
        // from where the can was before this sub-step.
        float rate = toSingle(-w.drainCoef * std::sqrt(c.level) / (1 * A));
        if (c.y > 0 && -2 * r < c.x && c.x < 2 * r) rate += w.flow / (1 * A);
        c.level = std::clamp(c.level + rate * dt, 0.0f, w.canHeight);
        c.waterMass = 1 * A * c.level;
        placeCan(i);
    }
}

// One explicit Euler step multiplies the speed by 1 - b dt / I on account of friction;
// beyond b dt / I = 2 that factor is below -1 and the speed grows with every step.
bool WheelModel::frictionOvershoots(float inertia) const {
    return state_.dampCoef * static_cast<double>(kSubStep) > kStableDamping * inertia;
}

float WheelModel::weightTorque() const {
    float torque = 0;
    for (int i = 0; i < state_.cans; ++i) {
        const auto& c = state_.can[static_cast<size_t>(i)];
        torque -= c.waterMass * kGravity * c.x;
    }
    return torque;
}

float WheelModel::eulerSpeed(float inertia) const {
    const auto& w = state_;
    // The sum starts from the friction; its order fixes the run's numbers to the bit.
    float torque = toSingle(-w.dampCoef * w.wheelSpeed * kLegacyDegToRad);
    for (int i = 0; i < w.cans; ++i) {
        const auto& c = w.can[static_cast<size_t>(i)];
        torque -= c.waterMass * kGravity * c.x;
    }
    const float accel = toSingle(torque / (inertia * kLegacyDegToRad)); // degrees/s^2
    return w.wheelSpeed + accel * kSubStep;
}

// Over one sub-step, with the water's torque held, the speed relaxes towards the speed at
// which friction balances that torque, by the factor exp(-b dt / I): it can neither pass
// that speed nor change sign on account of friction.
float WheelModel::dampedSpeed(float inertia) const {
    const auto& w = state_;
    const double dt = kSubStep;
    const double decay = std::exp(-w.dampCoef * dt / inertia);
    const double balanced = weightTorque() / (w.dampCoef * kLegacyDegToRad); // degrees/s
    return toSingle(balanced + (w.wheelSpeed - balanced) * decay);
}

void WheelModel::postFrame() {
    auto& w = state_;
    DrawWheel f;
    f.cans = w.cans;
    for (int i = 0; i < w.cans; ++i) {
        auto& c = w.can[static_cast<size_t>(i)];
        f.can[static_cast<size_t>(i)] = {c.x, c.y, c.level};
        c.prevX = c.x;
        c.prevY = c.y;
    }
    post(f);
}

void WheelModel::postChartStep() {
    auto& w = state_;
    ChartStep s;
    s.prevSpeed = w.prevSpeed;
    s.speed = std::clamp(w.wheelSpeed, -kSpeedLimit, kSpeedLimit);
    s.prevHeight = w.prevHeight;
    s.height = w.can[0].y;
    s.cans = w.cans;
    for (int i = 0; i < w.cans; ++i) {
        auto& c = w.can[static_cast<size_t>(i)];
        s.prevLevel[static_cast<size_t>(i)] = c.prevLevel;
        s.level[static_cast<size_t>(i)] = c.level;
        c.prevLevel = c.level;
    }
    w.prevSpeed = s.speed;
    w.prevHeight = s.height;
    WheelSample sample{w.wheelTime, w.wheelSpeed, s.height, s.level};
    if (record_.size() == kRecordCap) record_.pop_front();
    record_.push_back(sample);
    post(s);
}

std::string WheelModel::flowText() const {
    if (state_.units == UnitsUS) return formatMask(kOuncesPerKg * state_.flow / 1000, "###0.0");
    return formatMask(state_.flow, "####0");
}

std::string WheelModel::flowUnitsText() const {
    return state_.units == UnitsUS ? QX_TR_NOOP("qx::WheelWindow", "oz/s")
                                   : QX_TR_NOOP("qx::WheelWindow", "g/s");
}

} // namespace qx
