// Lever topics, bench modes, scroll-bar rules and the motion step.
#include "sims/levers/levers_model.h"

#include "clamp.h"
#include "format.h"
#include "sims/levers/lever_lesson.h"

#include <cmath>

namespace qx {

// Turns scroll-bar values into a lever on a beam, moves between menu, lesson and bench, and steps
// the rotation while an effort acts. The methods share state_ and queue effects for the caller to
// take. bench_ keeps the user's lever apart, so a lesson can overwrite state_.lever and stop() can
// still restore it. step() needs the limits, inertia and running state that enterApplyMode() sets
// first.
float labelRounded(float value, float k) {
    // Tenths are cut off, not rounded; k only lifts values just short of the next tenth. With
    // 0.005, 1.2999 gives 13.004 and reads 1.3, while 1.29 gives 12.905 and reads 1.2.
    const float tenths = std::floor(std::fabs(value) * 10.0f + k);
    // The negated test also catches not a number, which a plain less-than check would let through.
    if (!(tenths >= 0)) return 0;
    return value < 0 ? -tenths / 10.0f : tenths / 10.0f;
}

namespace {

int bar(float value) {
    return static_cast<int>(roundHalfEven(value));
}

} // namespace

LeverModel::LeverModel(const LeverSettings& settings) : bench_(settings) {
    state_.fulcrumBar = bar(settings.fulcrum * 10);
    // Distances are signed from the fulcrum while bars count tenths along the beam: fulcrum 5 and
    // effort distance -3 give bar 20.
    state_.effortBar = bar((settings.effortPos + settings.fulcrum) * 10);
    state_.loadBar = bar((settings.loadPos + settings.fulcrum) * 10);
    state_.loadWeightBar = bar(settings.loadWeight);
    state_.effortForceBar = 0;
    setLever(settings);
}

// Leaves the bars and bench_ alone, so lesson screens can use it without touching the user's
// lever.
void LeverModel::setLever(const LeverSettings& lever) {
    state_.lever = lever;
    classify();
    placeLevel();
}

void LeverModel::classify() {
    state_.leverClass = classifyLever(state_.lever.effortPos, state_.lever.loadPos);
    state_.className = leverClassName(state_.leverClass);
}

void LeverModel::placeLevel() {
    const LeverSettings& l = state_.lever;
    state_.xs = leverXs(l.fulcrum, l.effortPos, l.loadPos);
    state_.tiltAngle = 0;
    state_.points = shapeTemplate(state_.xs);
}

// Drawing a dimension label stores the value it shows, so the bench keeps the tenths
// its labels read.
void LeverModel::roundToLabels() {
    LeverSettings& l = state_.lever;
    l.effortPos = labelRounded(l.effortPos, kLabelFine);
    if (l.loadWeight > 0) l.loadPos = labelRounded(l.loadPos, kLabelLoad);
    l.fulcrum = labelRounded(l.fulcrum, kLabelFine);
    state_.xs = leverXs(l.fulcrum, l.effortPos, l.loadPos);
    state_.points = shapeTemplate(state_.xs);
    // During a lesson this lever is the lesson's and must not replace the user's stored one.
    if (state_.topic == LeverTopic::Work) bench_ = l;
}

void LeverModel::chooseTopic(int topic) {
    if (state_.topic != LeverTopic::Menu || (topic != 1 && topic != 2)) return;
    if (topic == 1) {
        state_.topic = LeverTopic::Learn;
        effects_.post(fx::TopicStarted{LeverTopic::Learn});
        state_.lessonScreen = 1;
        showScreen(1, false);
        return;
    }
    state_.topic = LeverTopic::Work;
    state_.effortForce = 0;
    state_.effortForceBar = 0;
    setLever(bench_);
    effects_.post(fx::TopicStarted{LeverTopic::Work});
    enterChangeMode();
}

void LeverModel::stop() {
    if (state_.topic == LeverTopic::Menu) return;
    stopMotion();
    state_.mode = BenchMode::Change;
    state_.topic = LeverTopic::Menu;
    setLever(bench_);
    effects_.post(fx::TopicEnded{});
}

bool LeverModel::changing() const {
    return state_.topic == LeverTopic::Work && state_.mode == BenchMode::Change;
}

// The class is decided before rounding, from the distances the bars gave; the rounding then
// recomputes only the coordinates and points.
void LeverModel::benchChanged() {
    classify();
    placeLevel();
    state_.loadBoxShown = state_.lever.loadWeight > 0;
    roundToLabels();
    bench_ = state_.lever;
    effects_.post(fx::BenchRedrawn{});
}

void LeverModel::moveFulcrum(int value) {
    if (!changing()) return;
    state_.fulcrumBar = clampInto(value, 0, 100);
    LeverSettings& l = state_.lever;
    l.fulcrum = static_cast<float>(state_.fulcrumBar) / 10.0f;
    // Effort and load stay put on the beam, so their distances change: with the effort bar at 20,
    // moving the fulcrum from 5 to 6 turns -3 into -4. Working from the whole-number bars keeps
    // label rounding from piling up.
    l.effortPos = static_cast<float>(state_.effortBar) / 10.0f - l.fulcrum;
    l.loadPos = static_cast<float>(state_.loadBar) / 10.0f - l.fulcrum;
    benchChanged();
}

void LeverModel::moveEffort(int value) {
    if (!changing()) return;
    state_.effortBar = clampInto(value, 0, 100);
    state_.lever.effortPos = static_cast<float>(state_.effortBar) / 10.0f - state_.lever.fulcrum;
    benchChanged();
}

void LeverModel::moveLoad(int value) {
    if (!changing()) return;
    state_.loadBar = clampInto(value, 0, 100);
    state_.lever.loadPos = static_cast<float>(state_.loadBar) / 10.0f - state_.lever.fulcrum;
    benchChanged();
}

void LeverModel::changeLoad(int value) {
    if (!changing()) return;
    state_.loadWeightBar = clampInto(value, 0, 200);
    const bool wasShown = state_.lever.loadWeight > 0;
    state_.lever.loadWeight = static_cast<float>(state_.loadWeightBar);
    // Saved here because a change from one weight to another does not reach benchChanged().
    bench_ = state_.lever;
    // The box and the load's dimension come and go with a load; a weight change alone
    // draws nothing.
    if (wasShown != (state_.lever.loadWeight > 0)) benchChanged();
}

void LeverModel::applyEffort(int value) {
    if (state_.topic != LeverTopic::Work) return;
    state_.effortForceBar = clampInto(value, 0, 200);
    state_.effortForce = static_cast<float>(state_.effortForceBar);
}

void LeverModel::toggleBenchMode() {
    if (state_.topic != LeverTopic::Work) return;
    if (state_.mode == BenchMode::Change)
        enterApplyMode();
    else
        enterChangeMode();
}

void LeverModel::enterChangeMode() {
    state_.mode = BenchMode::Change;
    stopMotion();
    placeLevel();
    state_.loadBoxShown = state_.lever.loadWeight > 0;
    roundToLabels();
    effects_.post(fx::BenchDrawn{});
}

void LeverModel::enterApplyMode() {
    state_.mode = BenchMode::Apply;
    effects_.post(fx::DimensionsRemoved{});
    const TiltLimits limits = tiltLimits(state_.lever.fulcrum);
    state_.tiltMin = limits.min;
    state_.tiltMax = limits.max;
    // step() turns a load at a negative distance into a positive torque, so the lever starts at
    // the limit its load pushes it towards.
    state_.tiltAngle = state_.lever.loadPos < 0 ? state_.tiltMax : state_.tiltMin;
    state_.tiltRate = 0;
    const float inertia = state_.lever.loadWeight * state_.lever.loadPos * state_.lever.loadPos;
    // step() divides by this, and a zero weight or a load on the fulcrum would make it 0. A weight
    // of 50 at 0.1 gives 0.5 and is raised to 1.
    state_.tiltInertia = inertia < 1 ? 1 : inertia;
    state_.loadBoxShown = true;
    const LeverPoints from = state_.points;
    state_.points = rotateShape(shapeTemplate(state_.xs), state_.xs.fulcrumX, state_.tiltAngle);
    effects_.post(fx::LeverMoved{from, state_.points});
    state_.lastDegrees = wholeDegrees(state_.tiltAngle);
    startMotion();
    state_.motionTime = 0;
    record_.clear();
    recordStep();
}

void LeverModel::startMotion() {
    state_.run = RunState::Running;
    effects_.post(fx::Timer{lever::kStepPeriodMs});
}

void LeverModel::stopMotion() {
    if (!moving()) return;
    state_.run = RunState::Ready;
    effects_.post(fx::Timer{});
}

void LeverModel::recordStep() {
    if (record_.size() == kRecordCap) record_.pop_front();
    record_.push_back({state_.motionTime, state_.effortForce, state_.tiltAngle});
}

void LeverModel::step() {
    if (!moving()) return;
    LeverState& s = state_;
    const LeverSettings& l = s.lever;
    const float effortTorque = s.effortForce * l.effortPos;
    // A class 1 effort sits across the fulcrum from the load, so its sign is flipped to oppose it:
    // load 20 at -3 and effort 10 at 4 give -40 + 60 = 20, towards tiltMax.
    const float torque =
        (s.leverClass == 1 ? -effortTorque : effortTorque) - l.loadWeight * l.loadPos;
    // Uses the angle and rate from before this step's move; the second term pulls the lever back
    // to level and damps it.
    float alpha = torque / s.tiltInertia - lever::kRestoring * (s.tiltRate / 2 + s.tiltAngle);
    s.tiltAngle += s.tiltRate * lever::kTimeStep;
    // At a limit both rate and acceleration are dropped; otherwise the rate update below would
    // give the lever speed again in the same step.
    if (s.tiltAngle < s.tiltMin) {
        s.tiltAngle = s.tiltMin;
        s.tiltRate = 0;
        alpha = 0;
    }
    if (s.tiltAngle > s.tiltMax) {
        s.tiltAngle = s.tiltMax;
        s.tiltRate = 0;
        alpha = 0;
    }
    s.tiltRate += alpha * lever::kTimeStep;
    s.motionTime += lever::kTimeStep;
    const int degrees = wholeDegrees(s.tiltAngle);
    // Snapped once on reaching zero degrees, before the sample is recorded, so the picture and the
    // record both show it exactly level.
    if (degrees != s.lastDegrees && degrees == 0) s.tiltAngle = 0;
    recordStep();
    if (degrees == s.lastDegrees) return;
    effects_.post(fx::PlaySound{kMoveSound, fx::SoundMode::Synchronous});
    const LeverPoints from = s.points;
    // Rotated from a fresh level shape, not from the last points, so rounding does not build up.
    s.points = rotateShape(shapeTemplate(s.xs), s.xs.fulcrumX, s.tiltAngle);
    effects_.post(fx::LeverMoved{from, s.points});
    s.lastDegrees = degrees;
}

void LeverModel::showScreen(int screen, bool clearText) {
    state_.lessonScreen = screen;
    const LessonScreen& page = lessonScreen(screen);
    // A screen without a picture keeps the lever of the screen before.
    if (page.picture) {
        setLever({page.fulcrum, page.effortPos, page.loadPos, kLessonLoad});
        state_.loadBoxShown = true;
        if (page.classScreen) roundToLabels();
    }
    effects_.post(fx::LessonScreenShown{screen, clearText});
}

void LeverModel::nextScreen() {
    if (state_.topic != LeverTopic::Learn) return;
    if (state_.lessonScreen >= kLessonScreens) {
        stop();
        return;
    }
    showScreen(state_.lessonScreen + 1, true);
}

void LeverModel::previousScreen() {
    if (state_.topic != LeverTopic::Learn) return;
    showScreen(state_.lessonScreen > 1 ? state_.lessonScreen - 1 : 1, true);
}

} // namespace qx
