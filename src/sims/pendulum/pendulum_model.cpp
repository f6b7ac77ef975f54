// The pendulum's parameters, run control and midpoint integration.
#include "sims/pendulum/pendulum_model.h"

#include "format.h"
#include "legacy_pi.h"
#include "translatable.h"
#include "units.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

// Into [lo, hi] in double precision (the rows' rounding); not a number becomes `lo`.
float pullInto(double value, float lo, float hi) {
    if (!(value >= lo)) return lo;
    return value > hi ? hi : static_cast<float>(value);
}

float toDegrees(float radians) {
    return static_cast<float>(radians / kLegacyDegToRad);
}

} // namespace

PendulumModel::PendulumModel(const PendulumSettings& settings) : settings_(settings) {
    // The extra place is for the release sample that start() adds before the first tick.
    samples_.reserve(kMaxSamples + 1);
    setUnits();
    // Done makes startOrReset() take its reset branch, which leaves the model Ready. setUnits()
    // must run first, as the picture posted by the reset uses its length and bob radius.
    state_.run = RunState::Done; // the opening Reset
    startOrReset();
}

bool PendulumModel::us() const {
    return settings_.units == UnitsUS;
}

// Builds the rows from the stored grams and centimetres; updateValue() then writes the rounded
// values back, so switching units can shift the stored mass and length slightly.
void PendulumModel::setUnits() {
    rows_[kAngleRow] = {settings_.angleDeg, 1, 45, 1};
    rows_[kFrictionRow] = {settings_.friction, 0, 1, 0.01f};
    const double mass = settings_.massG;      // g
    const double length = settings_.lengthCm; // cm
    if (us()) {
        rows_[kMassRow] = {pullInto(intFloor(kOuncesPerKg * mass / 1000 + 0.5), 1, 200), 1, 200, 1};
        // Rounds to the nearest half inch: 20.3 gives 2 x 20.55 = 41.1, cut to 41, so 20.5.
        rows_[kLengthRow] = {pullInto(0.5 * intFloor(2 * (length / kCmPerInch + 0.25)), 10, 80), 10,
                             80, 0.5f};
    } else {
        // Rounds to the nearest 10 g: 996 gives 0.1 x 1001 = 100.1, cut to 100, so 1000.
        rows_[kMassRow] = {pullInto(10 * intFloor(0.1 * (mass + 5)), 10, 5000), 10, 5000, 10};
        rows_[kLengthRow] = {pullInto(intFloor(length + 0.5), 50, 200), 50, 200, 1};
    }
    for (int r = kAngleRow; r <= kFrictionRow; ++r)
        updateValue(r);
}

void PendulumModel::chooseUnits(int units) {
    // Settings stay fixed outside Ready because pictureAt() reads the length from settings_ while
    // the motion uses the copies start() made; a change in mid-run would part the two.
    if (state_.run != RunState::Ready) return;
    settings_.units = units == UnitsUS ? UnitsUS : UnitsMetric;
    setUnits();
}

void PendulumModel::updateValue(int row) {
    const float value = rows_[static_cast<size_t>(row)].value;
    switch (row) {
    case kAngleRow:
        settings_.angleDeg = value;
        break;
    case kMassRow:
        settings_.massG = us() ? toSingle(1000 * value / kOuncesPerKg) : value;
        // The radius grows with the square root of the mass, 20 at 5000 g and 10 at 1250 g, and
        // must be set before the picture below is posted.
        state_.bobRadius =
            static_cast<int>(roundHalfEven(20 * std::sqrt(settings_.massG / 5000.0)));
        break;
    case kLengthRow:
        settings_.lengthCm = us() ? toSingle(kCmPerInch * value) : value;
        break;
    case kFrictionRow:
        settings_.friction = value;
        break;
    default:
        return;
    }
    post(pictureAt(settings_.angleDeg));
}

void PendulumModel::stepUp(int row) {
    if (row < kAngleRow || row > kFrictionRow || state_.run != RunState::Ready) return;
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
    if (row < kAngleRow || row > kFrictionRow || state_.run != RunState::Ready) return;
    ParamRow& r = rows_[static_cast<size_t>(row)];
    if (r.value <= r.minimum) {
        r.value = r.minimum;
        return;
    }
    // Likewise a hair above 0 must not become a negative friction.
    r.value = std::max(r.value - r.step, r.minimum);
    updateValue(row);
}

// A finished or paused run goes back to Ready first, so a new run then takes a second call. Calls
// during a run do nothing.
void PendulumModel::startOrReset() {
    switch (state_.run) {
    case RunState::Running:
        return;
    case RunState::Done:
    case RunState::Paused:
        reset();
        return;
    case RunState::Ready:
        start();
        return;
    }
}

// Out of line: GCC 12 takes the inlined move of a variant holding a string for a read
// of uninitialised memory (a false alarm that -Werror would turn into a failure).
[[gnu::noinline]] void PendulumModel::post(PendulumEffect effect) {
    effects_.post(std::move(effect));
}

void PendulumModel::click() {
    post(fx::PlaySound{"ding.wav", fx::SoundMode::Synchronous});
}

void PendulumModel::start() {
    click();
    state_.run = RunState::Running;
    post(fx::Timer{kTickPeriodMs});
    lengthCm_ = settings_.lengthCm;
    massG_ = settings_.massG;
    const float angle = settings_.angleDeg;
    // The angular frequency of small swings. Times the release angle in degrees it gives roughly
    // the highest speed, which sets the phase plot's height.
    const float rootGL = toSingle(std::sqrt(kGravity / lengthCm_));
    state_.simTime = 0;
    state_.phaseScale = angle * rootGL;
    state_.dampCoef = settings_.friction * rootGL * massG_ * lengthCm_ * lengthCm_;
    state_.theta = toSingle(angle * kLegacyDegToRad);
    state_.omega = 0;
    prevTime_ = 0;
    // The first tick's plot segments start from these values, the release point.
    prevTheta_ = state_.theta;
    prevOmega_ = 0;
    samples_.clear();
    samples_.push_back({0, state_.theta, 0});
    post(PlotsSetUp{angle, state_.phaseScale});
}

void PendulumModel::reset() {
    click();
    state_.simTime = 0;
    post(PlotsCleared{});
    // With no samples left, repaintAngle() falls back to the angle set in the row.
    samples_.clear();
    state_.run = RunState::Ready;
    post(pictureAt(settings_.angleDeg));
}

float PendulumModel::acceleration(float theta, float omega) const {
    // dampCoef already holds mass times length squared, so this division cancels it, and the mass
    // has no effect on the motion beyond rounding.
    const float friction = state_.dampCoef * omega / (massG_ * lengthCm_ * lengthCm_);
    return -friction - toSingle(kGravity * std::sin(static_cast<double>(theta)) / lengthCm_);
}

// Midpoint method: the acceleration at the start carries angle and speed half a step on, and the
// speed and acceleration found there make the whole step.
void PendulumModel::integrationStep() {
    const float dt = kTimeStep;
    float& theta = state_.theta;
    float& omega = state_.omega;
    const float a1 = acceleration(theta, omega);
    const float thetaHalf = theta + dt * omega / 2;
    const float omegaHalf = omega + dt * a1 / 2;
    const float a2 = acceleration(thetaHalf, omegaHalf);
    const float thetaNew = theta + dt * omegaHalf;
    const float omegaNew = omega + dt * a2;
    theta = thetaNew;
    omega = omegaNew;
}

void PendulumModel::timerTick() {
    if (state_.run != RunState::Running) return;
    float& simTime = state_.simTime;
    for (int i = 0; i < kStepsPerTick; ++i) {
        simTime = simTime + kTimeStep;
        // The step that would pass the limit is taken back before stopping, and this tick then
        // posts no picture or segments and stores no sample.
        if (simTime > kRunLimit) {
            simTime = simTime - kTimeStep;
            stop();
            return;
        }
        integrationStep();
    }
    const float angle = toDegrees(state_.theta);
    const float speed = toDegrees(state_.omega);
    post(pictureAt(angle));
    post(TickSegments{{prevTime_, toDegrees(prevTheta_), simTime, angle},
                      {toDegrees(prevTheta_), toDegrees(prevOmega_), angle, speed}});
    // Moved on only after the segments are posted: they join these values to the new ones, so the
    // pieces of each curve meet end to end.
    prevTime_ = simTime;
    prevTheta_ = state_.theta;
    prevOmega_ = state_.omega;
    samples_.push_back({simTime, state_.theta, state_.omega});
}

// Keeps the samples, so the curves can still be redrawn until reset() clears them. The result
// tells whether this call ended a run.
bool PendulumModel::stop() {
    if (state_.run != RunState::Running) return false;
    state_.run = RunState::Done;
    post(fx::Timer{});
    return true;
}

std::string PendulumModel::caption(int row) const {
    switch (row) {
    case kAngleRow:
        return QX_TR_NOOP("qx::PendulumWindow", "Angle (deg)");
    case kMassRow:
        return us() ? QX_TR_NOOP("qx::PendulumWindow", "Mass (oz)")
                    : QX_TR_NOOP("qx::PendulumWindow", "Mass (g)");
    case kLengthRow:
        return us() ? QX_TR_NOOP("qx::PendulumWindow", "Length (in)")
                    : QX_TR_NOOP("qx::PendulumWindow", "Length (cm)");
    case kFrictionRow:
        return QX_TR_NOOP("qx::PendulumWindow", "Friction");
    default:
        return {};
    }
}

std::string PendulumModel::valueText(int row) const {
    // The clamp keeps an unknown row from reading outside rows_; the switch still sees the
    // original number and returns empty text.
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
    return secondsText() + " Seconds";
}

std::string PendulumModel::secondsText() const {
    return formatMask(state_.simTime, "#0.#0");
}

PendulumPicture PendulumModel::pictureAt(float angle) const {
    // The pivot is at 0, 0 and y grows upward, so the hanging bob has a negative y: length 100 at
    // 30 degrees gives 50 and -87.
    const double a = angle * kLegacyDegToRad;
    const double length = settings_.lengthCm; // cm
    return {angle, static_cast<int>(roundHalfEven(length * std::sin(a))),
            static_cast<int>(roundHalfEven(-length * std::cos(a))), state_.bobRadius};
}

float PendulumModel::repaintAngle() const {
    // The last sample was stored in the same tick as the last picture of the motion, so a repaint
    // shows the same angle.
    return samples_.empty() ? settings_.angleDeg : toDegrees(samples_.back().theta);
}

} // namespace qx
