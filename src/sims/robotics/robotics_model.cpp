// The arm's commands and its move timer.
#include "sims/robotics/robotics_model.h"

#include "format.h"

#include <cstdlib>

namespace qx {
namespace {

// A joint angle turned past +-180 comes back round the other side.
std::int16_t wrapped(int degrees) {
    // One turn is enough: an angle in -180..180 moved by at most 90 degrees stays within
    // -270..270, so 170 + 20 = 190 becomes -170. Both 180 and -180 are left as they are.
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return static_cast<std::int16_t>(degrees);
}

// The short way round, taken once: goal angles may lie a turn away from the joint's.
int shortDifference(int goal, int current) {
    // A difference of 360 comes out as 0, so a joint at -180 has arrived at a goal of 180. A goal
    // of 200 seen from -170 gives 370, then 10.
    int d = static_cast<std::int16_t>(goal - current);
    if (std::abs(d) > 180) d -= 360 * (d > 0 ? 1 : -1);
    return d;
}

float oneDecimal(float v) {
    return toSingle(roundHalfEven(10.0 * v) / 10.0);
}

} // namespace

// The pose has to be worked out first, as both the start point and the first path entry are copied
// from it.
ArmModel::ArmModel(const ArmSettings& settings) {
    state_.settings = settings;
    forwardKinematics();
    setStart();
    postRedrawGrid();
}

ArmScene ArmModel::scene() const {
    const auto& st = state_.settings;
    return ArmScene{st.mode, state_.pose, st.endX, st.endY};
}

SolveRules ArmModel::rules() const {
    const auto& st = state_.settings;
    SolveRules r;
    r.l1 = st.l1;
    r.l2 = st.l2;
    r.a2 = st.angle[1];
    r.elbow = st.elbow;
    r.elbowDirection = st.direction[1];
    r.res1 = st.res(0);
    r.res2 = st.res(1);
    return r;
}

void ArmModel::forwardKinematics() {
    const auto& st = state_.settings;
    state_.pose = qx::forwardKinematics(st.angle[0], st.angle[1], st.l1, st.l2);
}

void ArmModel::setStart() {
    state_.startX = state_.pose.tipX;
    state_.startY = state_.pose.tipY;
    state_.startA1 = state_.settings.angle[0];
    state_.startA2 = state_.settings.angle[1];
}

void ArmModel::redrawEverything() {
    forwardKinematics();
    postRedrawGrid();
}

// Clearing the grid wipes its marks, so the record restarts with the arm's present position as its
// single entry.
void ArmModel::postRedrawGrid() {
    const auto& st = state_;
    state_.path.assign(
        1, PathPoint{st.settings.angle[0], st.settings.angle[1], st.pose.tipX, st.pose.tipY});
    effects_.post(RedrawGrid{scene()});
}

void ArmModel::postDrawArm() {
    const auto& st = state_;
    const PathPoint here{st.settings.angle[0], st.settings.angle[1], st.pose.tipX, st.pose.tipY};
    // A redraw in place (a new end point, Return) leaves no new mark.
    if (state_.path.empty() || !(state_.path.back() == here)) state_.path.push_back(here);
    effects_.post(DrawArm{scene(), true});
}

void ArmModel::sound(const char* file) {
    effects_.post(fx::PlaySound{file, fx::SoundMode::Asynchronous});
}

void ArmModel::refuse() {
    sound("uhoh.wav");
    effects_.post(fx::ShowMessage{kRefusalTitle, kRefusalText, fx::ShowMessage::Icon::Critical});
}

void ArmModel::setMode(int mode) {
    if (mode < kForward || mode > kPath) return;
    s().mode = static_cast<std::int16_t>(mode);
    postRedrawGrid();
}

void ArmModel::setDirection(int joint, int rule) {
    if (joint < 0 || joint > 1 || rule < kCounterClockwise || rule > kShortest) return;
    s().direction[static_cast<size_t>(joint)] = static_cast<std::int16_t>(rule);
}

void ArmModel::setMoveOrder(int order) {
    if (order < kA1First || order > kTogether) return;
    s().moveOrder = static_cast<std::int16_t>(order);
}

void ArmModel::setElbow(int rule) {
    if (rule < kElbowUp || rule > kShortest) return;
    s().elbow = static_cast<std::int16_t>(rule);
}

// Shared by single steps and the move timer. The start follows the arm only while no move runs;
// during a move it stays put, so that returnToStart and setPathGoal can still use it.
void ArmModel::stepJoint(int joint, bool up) {
    auto& a = s().angle[static_cast<size_t>(joint)];
    const int res = s().res(joint);
    a = wrapped(up ? a + res : a - res);
    forwardKinematics();
    if (!moving()) setStart();
    postDrawArm();
}

void ArmModel::stepJointUp(int joint) {
    if (joint < 0 || joint > 1 || moving()) return;
    stepJoint(joint, true);
}

void ArmModel::stepJointDown(int joint) {
    if (joint < 0 || joint > 1 || moving()) return;
    stepJoint(joint, false);
}

void ArmModel::changeResolution(int joint, int delta) {
    if (joint < 0 || joint > 1 || moving()) return;
    const int index = s().resolution[static_cast<size_t>(joint)] + delta;
    if (delta == 0 || index < 0 || index > kMaxResIndex) return;
    sound("ding.wav");
    s().resolution[static_cast<size_t>(joint)] = static_cast<std::int16_t>(index);
    for (int k = 0; k < 2; ++k) {
        auto& a = s().angle[static_cast<size_t>(k)];
        // Both angles are put on their joint's grid, since later steps only add or subtract the
        // step size. Going from 6 to 10 degrees per step turns 54 into 50.
        a = quantiseAngle(a, s().res(k));
    }
    redrawEverything();
    setStart();
}

void ArmModel::changeLinks(int link, int delta) {
    if (link < 0 || link > 1 || delta == 0 || moving()) return;
    auto& mine = link == 0 ? s().l1 : s().l2;
    auto& other = link == 0 ? s().l2 : s().l1;
    // One check covers both links while their lengths add up to kReach: if this one is below 9,
    // the other is above 1.
    if (delta > 0 ? mine == kMaxLink : mine == kMinLink) return;
    sound("ding.wav");
    const int step = delta > 0 ? 1 : -1;
    mine = static_cast<std::int16_t>(mine + step);
    other = static_cast<std::int16_t>(other - step);
    redrawEverything();
    setStart();
}

void ArmModel::changePathSteps(int delta) {
    if (delta == 0 || moving()) return;
    auto& n = s().pathSteps;
    if (delta > 0 ? n == kMaxPathSteps : n == kMinPathSteps) return;
    sound("ding.wav");
    n = static_cast<std::int16_t>(n + (delta > 0 ? 1 : -1));
}

bool ArmModel::canReach(float x, float y) const {
    return solveInverse(x, y, rules()).has_value();
}

void ArmModel::setEndPoint(float x, float y) {
    if (s().mode == kForward || moving()) return;
    x = oneDecimal(x);
    y = oneDecimal(y);
    if (!canReach(x, y)) {
        refuse();
        return;
    }
    // Posted while the old end point is still in the settings; postDrawArm then has the marker
    // drawn at the new one.
    effects_.post(EraseEndMarker{s().endX, s().endY});
    s().endX = x;
    s().endY = y;
    postDrawArm();
}

bool ArmModel::solveGoal() {
    const auto goal = solveInverse(state_.goalX, state_.goalY, rules());
    if (!goal) return false;
    state_.goalA1 = goal->a1;
    state_.goalA2 = goal->a2;
    return true;
}

void ArmModel::setPathGoal() {
    // In double, so that the last point lands exactly on the end point.
    const double sx = state_.startX, sy = state_.startY;
    // From x = 10 to 5 in 5 points, the first goal is 9 and the fifth is 5. The start itself is
    // not a goal.
    state_.goalX = toSingle(sx + state_.pathIndex * (s().endX - sx) / s().pathSteps);
    state_.goalY = toSingle(sy + state_.pathIndex * (s().endY - sy) / s().pathSteps);
}

void ArmModel::toggleMove() {
    if (!moving()) {
        if (s().mode == kForward) return; // the Move button belongs to Inverse and Path
        // Try the first goal from the start configuration before anything changes.
        const ArmState before = state_;
        // The solver's shortest elbow rule compares against the current A2, so the start angles go
        // in before solving. A move begun after a stopped one therefore sets out from the same
        // start again.
        s().angle = {state_.startA1, state_.startA2};
        if (s().mode == kInverse) {
            state_.pathIndex = s().pathSteps; // the desired point is the last point
            state_.goalX = s().endX;
            state_.goalY = s().endY;
        } else {
            state_.pathIndex = 1;
            setPathGoal();
        }
        if (!solveGoal()) {
            // No effect has been posted yet, so putting the copy back undoes the whole attempt.
            state_ = before;
            refuse();
            return;
        }
        setMoving(true);
        redrawEverything();
    } else {
        setMoving(false);
    }
    // On starting, the line must follow the grid's clearing or it would be wiped. On stopping it
    // is drawn again, because erasing the arm may have cut through it.
    if (s().mode == kPath)
        effects_.post(DrawPathLine{s().endX, s().endY, state_.startX, state_.startY});
}

void ArmModel::turnJoint(int joint, int difference) {
    const int rule = s().direction[static_cast<size_t>(joint)];
    // Only the shortest rule looks at the sign. With a fixed rule the joint may go the long way:
    // counter-clockwise in 10 degree steps, a goal 10 degrees behind takes 35 steps.
    const bool up = rule == kCounterClockwise || (rule == kShortest && difference > 0);
    stepJoint(joint, up);
}

void ArmModel::moveTick() {
    if (!moving()) return;
    // Steps meet the goal exactly when angle and goal are multiples of the same step size, which
    // divides 360; that is why the resolution cannot change during a move.
    const int d1 = shortDifference(state_.goalA1, s().angle[0]);
    const int d2 = shortDifference(state_.goalA2, s().angle[1]);
    switch (s().moveOrder) {
    case kA1First:
        if (d1 != 0)
            turnJoint(0, d1);
        else if (d2 != 0)
            turnJoint(1, d2);
        break;
    case kA2First:
        if (d2 != 0)
            turnJoint(1, d2);
        else if (d1 != 0)
            turnJoint(0, d1);
        break;
    default:
        // Each turn posts its own drawing, so a tick that turns both joints adds two path points.
        if (d1 != 0) turnJoint(0, d1);
        if (d2 != 0) turnJoint(1, d2);
        break;
    }
    // Arrival is judged on this tick's differences, so it shows one tick after the
    // last step.
    if (d1 != 0 || d2 != 0) return;
    if (s().mode == kPath && state_.pathIndex < s().pathSteps) {
        ++state_.pathIndex;
        setPathGoal();
        if (!solveGoal()) {
            // A point of the line can fall inside the ring the arm cannot reach.
            toggleMove();
            refuse();
        }
        return;
    }
    sound("tada.wav");
    toggleMove();
}

void ArmModel::setMoving(bool moving) {
    state_.run = moving ? RunState::Running : RunState::Ready;
    effects_.post(moving ? fx::Timer{kMoveTickMs} : fx::Timer{});
}

// The start angles are kept through a move, so this also works halfway through one. The drawing
// after the redraw adds no second path entry.
void ArmModel::returnToStart() {
    if (moving()) setMoving(false);
    s().angle = {state_.startA1, state_.startA2};
    redrawEverything();
    postDrawArm();
}

// The arm, its start and the end point stay as they are.
void ArmModel::clearPath() {
    postRedrawGrid();
}

} // namespace qx
