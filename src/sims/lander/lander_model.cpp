// The flight rules, step by step.
#include "sims/lander/lander_model.h"

#include "format.h"
#include "sims/lander/lander_autopilot.h"
#include "sims/lander/lander_display.h"
#include "sims/lander/lander_levels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qx {
namespace {

// Velocity arithmetic runs in double and is stored back in single precision.
float addVelocity(float v, double dv) {
    return toSingle(static_cast<double>(v) + dv);
}

// A 16-bit position plus a single-precision speed is a single-precision sum, rounded
// there before it becomes a whole pixel again (101 + 0.49999997 is the tie 101.5).
// A craft flown far off the picture saturates instead of wrapping round to the other side.
std::int16_t moved(std::int16_t pos, float vel) {
    return toInt16(toSingle(static_cast<double>(pos) + static_cast<double>(vel)));
}

} // namespace

bool landerLandsSafely(float velY) {
    return roundHalfEven(std::fabs(velY)) < 3.5;
}

float landerFall(float velY) {
    return addVelocity(velY, velY > 0 ? 0.66 : 0.3);
}

std::int16_t landerStepY(std::int16_t y, float velY) {
    const std::int16_t next = moved(y, velY);
    return next != y ? next : toInt16(y + (velY < 0 ? -1 : 1));
}

double landerUpBurst(int level, float velY, RandomSource& random) {
    if (velY > 0.8f) return qx::landerLevel(level).randomThrust ? 0.4 * random.next() + 0.8 : 1.0;
    return 0.9;
}

LanderModel::LanderModel(const LanderSettings& settings, RandomSource& random,
                         const LanderGeometry& geometry)
    : random_(random), geometry_(geometry),
      viewMarginX_((geometry.viewerWidth - geometry.landerWidth) / 2),
      viewMarginY_((geometry.viewerHeight - geometry.landerHeight) / 2) {
    state_.landerX = toInt16(viewMarginX_);
    state_.landerY = 5;
    state_.fuel = kFuelStart;
    setLanderLevel(settings.level);
    setLanderUnits(settings.units);
    postFrame();
}

// Out of line: GCC 12 takes the inlined move of a variant holding a string for a read
// of uninitialised memory (a false alarm that -Werror would turn into a failure).
[[gnu::noinline]] void LanderModel::post(LanderEffect effect) {
    effects_.post(std::move(effect));
}

void LanderModel::setLanderLevel(int index) {
    settings_.level = std::clamp(index, 0, kLanderLevelCount - 1);
    sideFuelCost_ = qx::landerLevel(settings_.level).sideFuelCost;
    upFuelCost_ = qx::landerLevel(settings_.level).upFuelCost;
}

void LanderModel::setLanderUnits(int index) {
    settings_.units = std::clamp(index, 0, 1);
    // The last values shown follow the headings into the new units.
    if (!record_.empty()) post(PanelTexts{readout()});
}

int LanderModel::altitude() const {
    const int surfaceLine =
        static_cast<int>(roundHalfEven(geometry_.backgroundHeight - geometry_.padHeight / 2));
    return surfaceLine - (state_.landerY + geometry_.landerHeight) + 20;
}

int LanderModel::lateralOffset() const {
    return (state_.padX + geometry_.padWidth / 2) - (state_.landerX + geometry_.landerWidth / 2);
}

int LanderModel::fuelPercent() const {
    if (state_.fuel <= 0) return 0;
    return toInt16(100.0 * state_.fuel / kFuelStart);
}

bool LanderModel::lowFuel() const {
    return state_.run != RunState::Ready && fuelPercent() < kLowFuelPercent;
}

LanderReadout LanderModel::readout() const {
    return landerReadout(settings_.units, shown_.simTime, shown_.altitude, shown_.lateralOffset,
                         shown_.velX, shown_.velY);
}

void LanderModel::placePad() {
    const float r = random_.next();
    state_.padX = toInt16(
        toSingle(static_cast<double>(geometry_.backgroundWidth - geometry_.landerWidth) * r));
    if (qx::landerLevel(settings_.level).padBelowStart)
        state_.padX = toInt16(-geometry_.padWidth / 2 + state_.landerX + geometry_.landerWidth / 2);
    state_.padY = toInt16(geometry_.backgroundHeight - geometry_.padHeight);
    state_.padPlaced = true;
}

void LanderModel::startPauseOrResume() {
    switch (state_.run) {
    case RunState::Ready:
    case RunState::Done:
        startFlight();
        break;
    case RunState::Running:
        pauseFlight();
        break;
    case RunState::Paused:
        resumeFlight();
        break;
    }
}

void LanderModel::startFlight() {
    if (state_.run != RunState::Ready) return;
    post(ClearTrajectory{}); // no point of the last flight's final step stays on the plot
    state_ = LanderState{};
    state_.landerX = toInt16(viewMarginX_);
    state_.landerY = 5;
    state_.fuel = kFuelStart;
    placePad();
    state_.run = RunState::Running;
    const int alt = altitude();
    const int lat = lateralOffset();
    state_.trajStartY = toInt16(alt);
    state_.trajStartX = toInt16(-lat);
    post(FuelGauge{fuelPercent()});
    showValues(alt, lat);
    record_.clear();
    recordShown();
    post(ReferenceLine{state_.trajStartX, state_.trajStartY});
    postFrame();
    post(fx::Timer{kStepMs});
}

void LanderModel::recordShown() {
    record_.push_back({shown_.simTime, shown_.altitude, shown_.lateralOffset, shown_.velX,
                       shown_.velY, fuelPercent()});
}

void LanderModel::pauseFlight() {
    if (state_.run != RunState::Running) return;
    state_.run = RunState::Paused;
    post(fx::Timer{});
}

void LanderModel::resumeFlight() {
    if (state_.run != RunState::Paused) return;
    state_.run = RunState::Running;
    post(fx::Timer{kStepMs});
}

void LanderModel::endFlight() {
    state_.run = RunState::Ready;
    post(fx::Timer{});
}

void LanderModel::stopFlight() {
    endFlight();
    post(FlightStopped{});
}

bool LanderModel::stop() {
    if (state_.run == RunState::Ready) return false;
    stopFlight();
    return true;
}

void LanderModel::showValues(int alt, int lat) {
    shown_ = {state_.simTime, alt, lat, state_.velX, state_.velY};
    post(PanelTexts{readout()});
    post(TrajectoryPoint{-lat, alt});
}

void LanderModel::fuelStep() {
    if (qx::landerLevel(settings_.level).randomThrust && random_.next() < 0.3f)
        state_.fuel = toInt16(state_.fuel - 1);
    const int percent = fuelPercent();
    post(FuelGauge{percent});
    if (percent < kLowFuelPercent) post(fx::Beep{});
}

void LanderModel::touchdown() {
    // The timer stops before the landing sound holds the window, so no step comes due
    // while it sounds.
    endFlight();
    // Only the vertical speed decides; the offset from the pad, the lateral speed and
    // the fuel do not.
    // The outcome stays on the screen until the next Start, so a landing and a crash
    // never look alike once their sounds are over.
    const bool safe = landerLandsSafely(state_.velY);
    state_.outcome = safe ? LanderOutcome::Landed : LanderOutcome::Crashed;
    post(ShowOutcome{});
    post(fx::PlaySound{safe ? kLandOkSound : kLandBadSound, fx::SoundMode::Synchronous});
    post(FlightStopped{});
}

void LanderModel::stepFlight() {
    state_.simTime = toSingle(static_cast<double>(state_.simTime) + kStepSeconds);
    fuelStep();
    state_.velY = landerFall(state_.velY);

    const int alt = altitude();
    const int lat = lateralOffset();
    showValues(alt, lat);
    if (alt <= 0) touchdown();

    const LanderLevel& level = qx::landerLevel(settings_.level);
    if (level.autoVertical && autoPilotWantsUp(alt, state_.velY)) fireUp();
    if (level.autoLateral) {
        switch (autoPilotSideBurst(alt, lat, state_.velX, state_.trajStartX, state_.trajStartY)) {
        case SideBurst::Left:
            fireLeft();
            break;
        case SideBurst::Right:
            fireRight();
            break;
        case SideBurst::None:
            break;
        }
    }

    state_.landerY = landerStepY(state_.landerY, state_.velY);

    showValues(alt, lat);
    recordShown();
    state_.landerX = moved(state_.landerX, state_.velX);

    const auto& g = geometry_;
    if (viewMarginX_ < state_.landerX &&
        state_.landerX < g.backgroundWidth - g.landerWidth - viewMarginX_)
        state_.viewLeft = toInt16(state_.landerX - viewMarginX_);
    if (viewMarginY_ < state_.landerY &&
        state_.landerY < g.backgroundHeight - g.landerHeight - viewMarginY_)
        state_.viewTop = toInt16(state_.landerY - viewMarginY_);
    postFrame();
}

void LanderModel::sideBurst(bool pushRight) {
    if (state_.fuel <= 0) return;
    post(fx::PlaySound{kSideThrustSound, fx::SoundMode::Mixed});
    (pushRight ? state_.firedLeft : state_.firedRight) = true;
    double dv = 0.4;
    if (qx::landerLevel(settings_.level).randomThrust) dv = 0.4 * random_.next() + 0.2;
    state_.velX = addVelocity(state_.velX, pushRight ? dv : -dv);
    state_.fuel = toInt16(state_.fuel - sideFuelCost_);
}

void LanderModel::fireLeft() {
    sideBurst(true);
}
void LanderModel::fireRight() {
    sideBurst(false);
}

void LanderModel::fireUp() {
    if (state_.fuel <= 0) return;
    post(fx::PlaySound{kUpThrustSound, fx::SoundMode::Mixed});
    state_.firedUp = true;
    state_.velY = addVelocity(state_.velY, -landerUpBurst(settings_.level, state_.velY, random_));
    state_.fuel = toInt16(state_.fuel - upFuelCost_);
}

void LanderModel::postFrame() {
    LanderFrame f;
    f.viewLeft = state_.viewLeft;
    f.viewTop = state_.viewTop;
    f.padX = state_.padX;
    f.padY = state_.padY;
    f.landerX = state_.landerX;
    f.landerY = state_.landerY;
    f.withPad = state_.padPlaced;
    if (state_.run == RunState::Running) {
        f.flameLeft = std::exchange(state_.firedLeft, false);
        f.flameRight = std::exchange(state_.firedRight, false);
        f.flameUp = std::exchange(state_.firedUp, false);
    }
    const double w = geometry_.backgroundWidth;
    f.scannerLander = (state_.landerX + geometry_.landerWidth / 2) / w;
    f.scannerPad = (state_.padX + geometry_.padWidth / 2) / w;
    post(f);
}

} // namespace qx
