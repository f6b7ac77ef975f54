// The pendulum's parameters, run control and midpoint integration.
#include "pendulum_model.h"

#include "format.h"
#include "settings_store.h"
#include "units.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

// Into [lo, hi]; a value that is not a number (a damaged settings file) becomes `lo`.
float clampInto(double value, float lo, float hi) {
    if (!(value >= lo)) return lo;
    return value > hi ? hi : static_cast<float>(value);
}

float toDegrees(float radians) {
    return static_cast<float>(radians / PendulumModel::kDegToRad);
}

} // namespace

PendulumModel::PendulumModel(SettingsStore& settings, PendulumView& view)
    : settings_(settings), view_(view) {
    samples_.reserve(kMaxSamples + 1);
}

void PendulumModel::open() {
    // Angle and friction are shown as stored, but a run divides by the angle (plot
    // ranges) and a negative friction would feed the swing, so both are pulled into
    // the range their spin buttons cover.
    settings_.pendAngle = clampInto(settings_.pendAngle, 1, 45);
    settings_.pendFriction = clampInto(settings_.pendFriction, 0, 1);
    if (settings_.pendUnits != UnitsUS) settings_.pendUnits = UnitsMetric;
    setUnits();
    resetPending_ = true;
    startOrReset();
}

bool PendulumModel::us() const {
    return settings_.pendUnits == UnitsUS;
}

void PendulumModel::setUnits() {
    rows_[kAngleRow] = {settings_.pendAngle, 1, 45, 1};
    rows_[kFrictionRow] = {settings_.pendFriction, 0, 1, 0.01f};
    const double mass = settings_.pendMass;     // g
    const double length = settings_.pendLength; // cm
    if (us()) {
        rows_[kMassRow] = {clampInto(intFloor(kOuncesPerKg * mass / 1000 + 0.5), 1, 200), 1, 200,
                           1};
        rows_[kLengthRow] = {clampInto(0.5 * intFloor(2 * (length / kCmPerInch + 0.25)), 10, 80),
                             10, 80, 0.5f};
    } else {
        rows_[kMassRow] = {clampInto(10 * intFloor(0.1 * (mass + 5)), 10, 5000), 10, 5000, 10};
        rows_[kLengthRow] = {clampInto(intFloor(length + 0.5), 50, 200), 50, 200, 1};
    }
    for (int r = kAngleRow; r <= kFrictionRow; ++r)
        updateValue(r);
}

void PendulumModel::chooseUnits(int units) {
    if (state() != PendulumRunState::Ready) return;
    settings_.pendUnits = static_cast<std::int16_t>(units == UnitsUS ? UnitsUS : UnitsMetric);
    setUnits();
}

void PendulumModel::updateValue(int row) {
    const float value = rows_[static_cast<size_t>(row)].value;
    switch (row) {
    case kAngleRow:
        settings_.pendAngle = value;
        break;
    case kMassRow:
        settings_.pendMass = us() ? toSingle(1000 * value / kOuncesPerKg) : value;
        bobRadius_ = static_cast<int>(roundHalfEven(20 * std::sqrt(settings_.pendMass / 5000.0)));
        break;
    case kLengthRow:
        settings_.pendLength = us() ? toSingle(kCmPerInch * value) : value;
        break;
    case kFrictionRow:
        settings_.pendFriction = value;
        break;
    default:
        return;
    }
    view_.showValue(row, valueText(row));
    view_.drawPendulum(pictureAt(settings_.pendAngle));
}

void PendulumModel::stepUp(int row) {
    if (row < kAngleRow || row > kFrictionRow || state() != PendulumRunState::Ready) return;
    ParamRow& r = rows_[static_cast<size_t>(row)];
    if (r.value >= r.maximum) {
        r.value = r.maximum;
        return;
    }
    // Single-precision steps of 0.01 land a hair below 1, so one more step must not
    // carry the friction past its limit.
    r.value = std::min(r.value + r.step, r.maximum);
    updateValue(row);
}

void PendulumModel::stepDown(int row) {
    if (row < kAngleRow || row > kFrictionRow || state() != PendulumRunState::Ready) return;
    ParamRow& r = rows_[static_cast<size_t>(row)];
    if (r.value <= r.minimum) {
        r.value = r.minimum;
        return;
    }
    // Likewise a hair above 0 must not become a negative friction.
    r.value = std::max(r.value - r.step, r.minimum);
    updateValue(row);
}

void PendulumModel::startOrReset() {
    if (running_) return;
    if (resetPending_)
        reset();
    else
        start();
}

void PendulumModel::start() {
    view_.playClick();
    running_ = true;
    view_.runStateChanged(PendulumRunState::Running);
    lengthCm_ = settings_.pendLength;
    massG_ = settings_.pendMass;
    const float angle = settings_.pendAngle;
    const float rootGL = toSingle(std::sqrt(kGravity / lengthCm_));
    simTime_ = 0;
    phaseScale_ = angle * rootGL;
    dampCoef_ = settings_.pendFriction * rootGL * massG_ * lengthCm_ * lengthCm_;
    theta_ = toSingle(angle * kDegToRad);
    omega_ = 0;
    prevTime_ = 0;
    prevTheta_ = theta_;
    prevOmega_ = 0;
    samples_.clear();
    samples_.push_back({0, theta_, 0});
    view_.setUpPlots(angle, phaseScale_);
    showTime();
}

void PendulumModel::reset() {
    view_.playClick();
    view_.showTime(formatMask(0, "#0.#0") + " Seconds");
    view_.clearPlots();
    samples_.clear();
    resetPending_ = false;
    view_.runStateChanged(PendulumRunState::Ready);
    view_.drawPendulum(pictureAt(settings_.pendAngle));
}

float PendulumModel::acceleration(float theta, float omega) const {
    const float friction = dampCoef_ * omega / (massG_ * lengthCm_ * lengthCm_);
    return -friction - toSingle(kGravity * std::sin(static_cast<double>(theta)) / lengthCm_);
}

void PendulumModel::integrationStep() {
    const float dt = kTimeStep;
    const float a1 = acceleration(theta_, omega_);
    const float thetaHalf = theta_ + dt * omega_ / 2;
    const float omegaHalf = omega_ + dt * a1 / 2;
    const float a2 = acceleration(thetaHalf, omegaHalf);
    const float thetaNew = theta_ + dt * omegaHalf;
    const float omegaNew = omega_ + dt * a2;
    theta_ = thetaNew;
    omega_ = omegaNew;
}

void PendulumModel::timerTick() {
    if (!running_) return;
    for (int i = 0; i < kStepsPerTick; ++i) {
        simTime_ = simTime_ + kTimeStep;
        if (simTime_ > kRunLimit) {
            simTime_ = simTime_ - kTimeStep;
            stop();
            return;
        }
        integrationStep();
    }
    const float angle = toDegrees(theta_);
    const float speed = toDegrees(omega_);
    view_.drawPendulum(pictureAt(angle));
    view_.drawSegments({prevTime_, toDegrees(prevTheta_), simTime_, angle},
                       {toDegrees(prevTheta_), toDegrees(prevOmega_), angle, speed});
    prevTime_ = simTime_;
    prevTheta_ = theta_;
    prevOmega_ = omega_;
    samples_.push_back({simTime_, theta_, omega_});
    showTime();
}

bool PendulumModel::stop() {
    if (!running_) return false;
    running_ = false;
    resetPending_ = true;
    view_.runStateChanged(PendulumRunState::Stopped);
    showTime();
    return true;
}

PendulumRunState PendulumModel::state() const {
    if (running_) return PendulumRunState::Running;
    return resetPending_ ? PendulumRunState::Stopped : PendulumRunState::Ready;
}

std::string PendulumModel::caption(int row) const {
    switch (row) {
    case kAngleRow:
        return "Angle (deg)";
    case kMassRow:
        return us() ? "Mass (oz)" : "Mass (g)";
    case kLengthRow:
        return us() ? "Length (in)" : "Length (cm)";
    case kFrictionRow:
        return "Friction";
    default:
        return {};
    }
}

std::string PendulumModel::valueText(int row) const {
    const float value = rows_[static_cast<size_t>(std::clamp(row, 0, kFrictionRow))].value;
    switch (row) {
    case kAngleRow:
        return formatMask(value, "#0");
    case kMassRow:
        return formatMask(value, us() ? "##0" : "###0");
    case kLengthRow:
        return formatMask(value, us() ? "#0.0" : "##0");
    case kFrictionRow:
        return formatMask(value, "0.#0");
    default:
        return {};
    }
}

std::string PendulumModel::timeText() const {
    return formatMask(simTime_, "#0.#0") + " Seconds";
}

void PendulumModel::showTime() {
    view_.showTime(timeText());
}

PendulumPicture PendulumModel::pictureAt(float angle) const {
    const double a = angle * kDegToRad;
    const double length = settings_.pendLength; // cm
    return {angle, static_cast<int>(roundHalfEven(length * std::sin(a))),
            static_cast<int>(roundHalfEven(-length * std::cos(a))), bobRadius_};
}

float PendulumModel::repaintAngle() const {
    return samples_.empty() ? settings_.pendAngle : toDegrees(samples_.back().theta);
}

} // namespace qx
