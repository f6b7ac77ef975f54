// The arm's commands: joint steps and wrapping, parameter limits and their sounds, the
// end point a click sets, and timed moves in Inverse and Path mode.
#include "sims/robotics/robotics_model.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace qx;
using qx::RunState;
namespace fx = qx::fx;

// Drives an ArmModel through its commands and checks two results of each: the settings and state
// it leaves, and the list of ArmEffect values it queues for drawing, sound, messages and the
// timer. takeEffects() hands over that list and empties it, so tests call it once beforehand to
// drop earlier effects and again to see just those of the command under test. No real timer runs:
// a move begins with toggleMove() and advances by moveTick(), usually through runMove().
// Table-driven suites cover the limits and the timer, single tests the longer sequences.
ArmSettings fiveAndFive() {
    ArmSettings s;
    s.l1 = 5;
    s.l2 = 5;
    return s;
}

// Effects are variants, so this counts the entries whose active type is exactly T, whatever values
// they carry.
template <class T> int count(const std::vector<ArmEffect>& effects) {
    int n = 0;
    for (const auto& e : effects)
        n += std::holds_alternative<T>(e) ? 1 : 0;
    return n;
}

// The first effect of kind T, or null when there is none.
template <class T> const T* firstOf(const std::vector<ArmEffect>& effects) {
    // The result points into the caller's vector, so that vector must be a named variable that
    // outlives the pointer; passing a temporary would leave it dangling.
    for (const auto& e : effects)
        if (const T* found = std::get_if<T>(&e)) return found;
    return nullptr;
}

// Keeps the order of playing, so one comparison with an expected list checks the files, their
// number and their sequence together.
std::vector<std::string> sounds(const std::vector<ArmEffect>& effects) {
    std::vector<std::string> out;
    for (const auto& e : effects)
        if (const auto* p = std::get_if<fx::PlaySound>(&e)) out.push_back(p->file);
    return out;
}

// Runs the move timer until the move ends (at most `limit` ticks); returns the ticks.
int runMove(ArmModel& m, int limit = 2000) {
    int ticks = 0;
    // The limit keeps a move that never arrives from hanging the test run. Reaching it is not
    // reported as a failure here, so tests that need the arrival check moving() or the final
    // angles afterwards.
    while (m.moving() && ticks < limit) {
        m.moveTick();
        ++ticks;
    }
    return ticks;
}

// resIndex is a position in the resolution table, not degrees: in these tests index 0 steps by 1
// degree, 10 by 24 and 15 by 90.
struct WrapCase {
    const char* name;
    int resIndex, from;
    bool up;
    int to;
};
// GoogleTest finds this overload by argument type and prints the case name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class JointStep : public ::testing::TestWithParam<WrapCase> {};

// One step from a given angle has to land inside -180 to 180. Up from 180 by 90 gives 270, less a
// full turn is -90.
TEST_P(JointStep, WrapsAtHalfTurn) {
    const auto& c = GetParam();
    ArmSettings s = fiveAndFive();
    // The braces reject a narrowing conversion from int, hence the cast to the 16-bit type the
    // settings hold.
    s.resolution = {static_cast<std::int16_t>(c.resIndex), 0};
    s.angle = {static_cast<std::int16_t>(c.from), 0};
    ArmModel m(s);
    // Drops whatever construction queued, so that the single DrawArm counted below belongs to the
    // step.
    m.takeEffects();
    if (c.up)
        m.stepJointUp(0);
    else
        m.stepJointDown(0);
    EXPECT_EQ(m.settings().angle[0], c.to);
    // A joint step records the new start and leaves a trail mark, silently.
    EXPECT_EQ(m.state().startA1, c.to);
    const auto fx = m.takeEffects();
    EXPECT_EQ(count<DrawArm>(fx), 1);
    EXPECT_TRUE(sounds(fx).empty());
}

// Wrapping starts beyond 180, not at it: 179 + 1 stays 180, while 168 + 24 = 192 becomes -168. The
// row from 144 to 168 shows a step that needs no wrap.
INSTANTIATE_TEST_SUITE_P(Cases, JointStep,
                         ::testing::Values(WrapCase{"Res90UpFrom180", 15, 180, true, -90},
                                           WrapCase{"Res90DownFromMinus180", 15, -180, false, 90},
                                           WrapCase{"Res24UpFrom168", 10, 168, true, -168},
                                           WrapCase{"Res24DownFromMinus168", 10, -168, false, 168},
                                           WrapCase{"Res24UpFrom144", 10, 144, true, 168},
                                           WrapCase{"Res1UpFrom179", 0, 179, true, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JointStep, Res24WalksMultiplesOf24AllTheWayRound) {
    ArmSettings s = fiveAndFive();
    s.resolution = {10, 0};
    ArmModel m(s);
    // Seven steps reach 168, the eighth wraps to -168, and seven more climb back to 0. This works
    // because 360 is a multiple of 24; a wrap that clamped to 180 would leave the multiples.
    for (int i = 0; i < 15; ++i) {
        m.stepJointUp(0);
        // The remainder of a negative multiple is also 0 in C++, so the same check serves both
        // halves of the turn.
        EXPECT_EQ(m.settings().angle[0] % 24, 0);
        EXPECT_LE(std::abs(m.settings().angle[0]), 180);
    }
    EXPECT_EQ(m.settings().angle[0], 0); // 15 steps of 24 make a whole turn
}

// angle is the joint before the change, toIndex the resolution index after it, and expected the
// nearest multiple of the new step.
struct QuantCase {
    const char* name;
    int angle, toIndex, expected;
};
void PrintTo(const QuantCase& c, std::ostream* os) {
    *os << c.name;
}

class ResolutionChange : public ::testing::TestWithParam<QuantCase> {};

TEST_P(ResolutionChange, QuantisesTheAngleTiesToEven) {
    const auto& c = GetParam();
    ArmSettings s = fiveAndFive();
    // Starts one index below the target, because changeResolution() moves by one position at a
    // time and the +1 below must land on toIndex.
    s.resolution = {static_cast<std::int16_t>(c.toIndex - 1), 0};
    s.angle = {static_cast<std::int16_t>(c.angle), 0};
    ArmModel m(s);
    m.takeEffects();
    m.changeResolution(0, +1);
    EXPECT_EQ(m.settings().angle[0], c.expected);
    // The start angle has to follow the rounded angle; otherwise a later move or return would put
    // the joint on an angle the new resolution cannot step to.
    EXPECT_EQ(m.state().startA1, c.expected);
    const auto fx = m.takeEffects();
    EXPECT_EQ(sounds(fx), std::vector<std::string>{"ding.wav"});
    EXPECT_EQ(count<RedrawGrid>(fx), 1);
}

// With 90 degrees a step, 45 is 0.5 steps and goes to the even 0, while 135 is 1.5 steps and goes
// to the even 2, which is 180. 44 and 46 sit on either side of the first tie and round the
// ordinary way.
INSTANTIATE_TEST_SUITE_P(Cases, ResolutionChange,
                         ::testing::Values(QuantCase{"FortyFourToZero", 44, 15, 0},
                                           QuantCase{"FortyFiveToZero", 45, 15, 0},
                                           QuantCase{"FortySixToNinety", 46, 15, 90},
                                           QuantCase{"OneThirtyFiveTo180", 135, 15, 180},
                                           QuantCase{"MinusOneThirtyFiveToMinus180", -135, 15,
                                                     -180},
                                           // 180 / 24 = 7.5 rounds to 8: 192, a turn from -168.
                                           QuantCase{"HalfTurnOnRes24StaysInRange", 180, 10, -168}),
                         [](const auto& info) { return std::string(info.param.name); });

// act is a plain function pointer, so the lambdas in the table must not capture; whatever a case
// needs goes into settings.
struct LimitCase {
    const char* name;
    void (*act)(ArmModel&);
    ArmSettings settings;
    bool changes;
};
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

// Applies one change to the 5 + 5 arm, so each row spells out just the fields that differ. The
// lambda passed in cannot capture, as the parameter is a function pointer.
ArmSettings with(void (*f)(ArmSettings&)) {
    ArmSettings s = fiveAndFive();
    f(s);
    return s;
}

class ParameterLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ParameterLimits, DingWhenChangedSilentAtTheLimit) {
    const auto& c = GetParam();
    ArmModel m(c.settings);
    m.takeEffects();
    // A copy taken before the command, so that the comparison below is against the old values and
    // not the model's current ones.
    const ArmSettings before = m.settings();
    c.act(m);
    const auto fx = m.takeEffects();
    if (c.changes) {
        EXPECT_EQ(sounds(fx), std::vector<std::string>{"ding.wav"});
    } else {
        // Stricter than silence: a refused change may not queue a redraw either.
        EXPECT_TRUE(fx.empty());
        EXPECT_EQ(m.settings().resolution, before.resolution);
        EXPECT_EQ(m.settings().l1, before.l1);
        EXPECT_EQ(m.settings().pathSteps, before.pathSteps);
    }
    // Holds for changed and refused rows alike, as each row starts from links that add up to 10
    // and a link change gives to one what it takes from the other.
    EXPECT_EQ(m.settings().l1 + m.settings().l2, 10);
}

// The 9 + 1 arm is tried from both sides: raising L1 and lowering L2 are the same change, and
// either would bring L2 to 0. Path steps are tried at both ends of their range, 1 and 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterLimits,
    ::testing::Values(
        LimitCase{"ResolutionDownAtZero", [](ArmModel& m) { m.changeResolution(1, -1); },
                  fiveAndFive(), false},
        LimitCase{"ResolutionUpAtFifteen", [](ArmModel& m) { m.changeResolution(0, +1); },
                  with([](ArmSettings& s) { s.resolution[0] = 15; }), false},
        LimitCase{"ResolutionUp", [](ArmModel& m) { m.changeResolution(1, +1); }, fiveAndFive(),
                  true},
        LimitCase{"L1UpAtNine", [](ArmModel& m) { m.changeLinks(0, +1); },
                  with([](ArmSettings& s) { s.l1 = 9, s.l2 = 1; }), false},
        LimitCase{"L2DownAtOne", [](ArmModel& m) { m.changeLinks(1, -1); },
                  with([](ArmSettings& s) { s.l1 = 9, s.l2 = 1; }), false},
        LimitCase{"L1DownAtOne", [](ArmModel& m) { m.changeLinks(0, -1); },
                  with([](ArmSettings& s) { s.l1 = 1, s.l2 = 9; }), false},
        LimitCase{"L2UpTakesFromL1", [](ArmModel& m) { m.changeLinks(1, +1); }, fiveAndFive(),
                  true},
        LimitCase{"StepsDownAtOne", [](ArmModel& m) { m.changePathSteps(-1); },
                  with([](ArmSettings& s) { s.pathSteps = 1; }), false},
        LimitCase{"StepsUpAtFifty", [](ArmModel& m) { m.changePathSteps(+1); },
                  with([](ArmSettings& s) { s.pathSteps = 50; }), false},
        LimitCase{"StepsUp", [](ArmModel& m) { m.changePathSteps(+1); }, fiveAndFive(), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Raising L2 takes one unit from L1, 5 + 5 to 4 + 6. The straight arm still ends at 10, so it is
// the elbow, moved from 5 to 4, that shows the pose was worked out again.
TEST(LinkChange, RecordsTheNewTipAsStart) {
    ArmModel m(fiveAndFive());
    m.changeLinks(1, +1);
    EXPECT_EQ(m.settings().l1, 4);
    EXPECT_EQ(m.settings().l2, 6);
    EXPECT_FLOAT_EQ(m.state().startX, 10); // A1 = A2 = 0: still straight along x
    EXPECT_FLOAT_EQ(m.state().pose.elbowX, 4);
}

// Links of 3 and 7 reach a ring, not a disc: no nearer than 7 - 3 = 4 and no farther than 3 + 7 =
// 10. The stored end point (5, 5) lies at about 7.07, well inside it.
class EndPoint : public ::testing::Test {
  protected:
    EndPoint() {
        ArmSettings s;
        s.l1 = 3;
        s.l2 = 7;
        s.mode = kInverse;
        s.endX = 5;
        s.endY = 5;
        m = ArmModel(s);
        m.takeEffects();
    }
    // Built on default settings before the constructor body runs; the body then assigns the model
    // the tests really use.
    ArmModel m{ArmSettings{}};
};

TEST_F(EndPoint, UnreachableClickRefusesAndChangesNothing) {
    // Two points in the hole, at distances 0 and about 2.83, and one beyond full reach, at about
    // 11.3. The effects are taken in each round, so each click is judged by its own.
    for (auto [x, y] : {std::pair{0.f, 0.f}, {2.f, 2.f}, {8.f, 8.f}}) {
        m.setEndPoint(x, y);
        EXPECT_FLOAT_EQ(m.settings().endX, 5);
        EXPECT_FLOAT_EQ(m.settings().endY, 5);
        const auto fx = m.takeEffects();
        ASSERT_EQ(fx.size(), 2u); // the sound and the message, nothing drawn
        EXPECT_EQ(sounds(fx), std::vector<std::string>{"uhoh.wav"});
        const auto* msg = firstOf<fx::ShowMessage>(fx);
        // Stops the test here if the message is absent, since the next lines dereference the
        // pointer.
        ASSERT_NE(msg, nullptr);
        EXPECT_EQ(msg->title, "Invalid Parameters");
        EXPECT_EQ(msg->text, "Robot arm cannot reach desired end point");
        EXPECT_EQ(msg->icon, fx::ShowMessage::Icon::Critical);
    }
}

TEST_F(EndPoint, ReachableClickRoundsToOneDecimalAndMovesTheMarker) {
    // The rounded point (4.0, 0.2) is about 4.005 from the base, just outside the hole of radius
    // 4, so it is accepted.
    m.setEndPoint(4.04f, 0.25f); // 0.25 rounds to even: 0.2
    EXPECT_FLOAT_EQ(m.settings().endX, 4.0f);
    EXPECT_FLOAT_EQ(m.settings().endY, 0.2f);
    const auto fx = m.takeEffects();
    // The order is the point: the old marker is wiped before the arm is drawn with the new
    // one, so where the two boxes overlap the new one stays whole.
    ASSERT_EQ(fx.size(), 2u);
    // The erase effect carries the old marker position (5, 5), because by now the settings already
    // hold the new one. std::get throws when the entry is of another kind, which makes this a
    // check of the order too.
    EXPECT_EQ(std::get<EraseEndMarker>(fx[0]), (EraseEndMarker{5, 5}));
    EXPECT_TRUE(std::get<DrawArm>(fx[1]).trail);
    // Exactly on the outer edge, 3 + 7 = 10: full stretch counts as reachable.
    m.setEndPoint(10, 0);
    EXPECT_FLOAT_EQ(m.settings().endX, 10);
}

TEST_F(EndPoint, IgnoredInForwardModeAndWhileMoving) {
    // (4, 0) would be accepted in Inverse mode, as it lies on the inner edge of the ring, so the
    // unchanged 5 comes from the mode here and from the running move further down.
    m.setMode(kForward);
    m.setEndPoint(4, 0);
    EXPECT_FLOAT_EQ(m.settings().endX, 5);
    m.setMode(kInverse);
    m.toggleMove();
    ASSERT_TRUE(m.moving());
    m.setEndPoint(4, 0);
    EXPECT_FLOAT_EQ(m.settings().endX, 5);
}

// A1 = A2 = 0 (tip at (10, 0)) moving to (0, 10): goal A1 = 90, A2 = 0 with resolution 1.
class InverseMove : public ::testing::Test {
  protected:
    // Sets the end point to (0, -10), full stretch straight down, so the goal is A1 = -90 with A2
    // = 0. res is a table index for both joints: the default 15 takes the quarter turn in one
    // step, 0 takes it in 90 steps of one degree.
    ArmModel make(int order, int res = 15) {
        ArmSettings s = fiveAndFive();
        s.mode = kInverse;
        s.moveOrder = static_cast<std::int16_t>(order);
        s.direction = {kShortest, kShortest};
        s.resolution = {static_cast<std::int16_t>(res), static_cast<std::int16_t>(res)};
        s.endX = 0;
        s.endY = -10;
        ArmModel m(s);
        return m;
    }
};

TEST_F(InverseMove, ArrivesOneTickAfterTheLastStepAndStaysThere) {
    ArmModel m = make(kA1First, 0);
    m.toggleMove();
    ASSERT_TRUE(m.moving());
    EXPECT_EQ(m.state().goalA1, -90);
    EXPECT_EQ(m.state().goalA2, 0);
    // Drops the effects of starting, so the sounds and DrawArm entries counted below come from the
    // ticks alone.
    m.takeEffects();
    const int ticks = runMove(m);
    EXPECT_EQ(ticks, 91); // 90 one-degree steps, then the tick that notices
    EXPECT_EQ(m.settings().angle[0], -90);
    EXPECT_EQ(m.settings().angle[1], 0);
    EXPECT_NEAR(m.state().pose.tipY, -10, 1e-4);
    EXPECT_EQ(m.state().startA1, 0); // the start stays for the next move
    const auto fx = m.takeEffects();
    EXPECT_EQ(sounds(fx), std::vector<std::string>{"tada.wav"});
    // One drawing for each step; the tick that notices the arrival plays the sound but does not
    // draw the arm again.
    EXPECT_EQ(count<DrawArm>(fx), 90);
}

TEST_F(InverseMove, MoveAgainStartsFromTheStart) {
    ArmModel m = make(kA1First);
    m.toggleMove();
    runMove(m);
    // The first move left the arm at -90 and kept 0 as its start. Starting again puts the joint
    // back at 0 before any tick runs, so the same move can be watched repeatedly.
    m.toggleMove();
    EXPECT_EQ(m.settings().angle[0], 0);
    EXPECT_TRUE(m.moving());
}

TEST_F(InverseMove, StopKeepsTheArmWhereItIsAndReturnGoesBack) {
    ArmModel m = make(kA1First, 0);
    m.toggleMove();
    // Ten ticks at one degree each leave A1 at -10, part of the way to -90. The next toggleMove()
    // then acts as a stop, because the arm is moving.
    for (int i = 0; i < 10; ++i)
        m.moveTick();
    m.toggleMove();
    EXPECT_FALSE(m.moving());
    EXPECT_EQ(m.settings().angle[0], -10);
    // Uses the recorded start, which stopping did not overwrite with -10.
    m.returnToStart();
    EXPECT_EQ(m.settings().angle[0], 0);
    EXPECT_FLOAT_EQ(m.state().pose.tipX, 10);
}

// The move timer runs exactly while the arm moves: each start and each end of a move asks
// for it once, in that order.
struct TimerCase {
    const char* name;
    ArmSettings settings;
    void (*act)(ArmModel&);
    std::vector<int> periods; // of the fx::Timer effects, ms (0: stopped)
};
void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

// Inverse from A1 = 0 to (0, 10), 90 degrees a step: one step, then the arrival.
ArmSettings oneStepMove() {
    ArmSettings s = fiveAndFive();
    s.mode = kInverse;
    s.resolution = {15, 15};
    s.direction = {kShortest, kShortest};
    s.endX = 0;
    s.endY = 10;
    return s;
}

class MoveTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(MoveTimer, RunsWhileTheArmMoves) {
    const auto& c = GetParam();
    // Effects of construction are deliberately left in the list here, so an empty expectation also
    // shows that building the model asks for no timer.
    ArmModel m(c.settings);
    c.act(m);
    std::vector<int> periods;
    for (const auto& e : m.takeEffects())
        if (const auto* t = std::get_if<fx::Timer>(&e)) periods.push_back(t->periodMs);
    EXPECT_EQ(periods, c.periods);
    // Ties the model's own flag to the last request: moving means the latest period is not 0, and
    // no request at all means the arm never started.
    EXPECT_EQ(m.moving(), !periods.empty() && periods.back() != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTimer,
    ::testing::Values(
        TimerCase{
            "MoveStartsItEveryFiftyMs", oneStepMove(), [](ArmModel& m) { m.toggleMove(); }, {50}},
        TimerCase{"StopStopsIt",
                  oneStepMove(),
                  [](ArmModel& m) {
                      // The first call starts the move and asks for 50 ms; the second finds it
                      // moving and stops it, asking for 0.
                      m.toggleMove();
                      m.toggleMove();
                  },
                  {50, 0}},
        TimerCase{"ArrivalStopsIt",
                  oneStepMove(),
                  [](ArmModel& m) {
                      m.toggleMove();
                      runMove(m);
                  },
                  {50, 0}},
        TimerCase{"ReturnDuringAMoveStopsIt",
                  oneStepMove(),
                  [](ArmModel& m) {
                      m.toggleMove();
                      // This tick already turns A1 to 90, but the arrival is noticed one tick
                      // later, so the move still counts as running when the return comes and the
                      // timer must be stopped.
                      m.moveTick();
                      m.returnToStart();
                  },
                  {50, 0}},
        TimerCase{"ReturnWhenStillLeavesItAlone",
                  oneStepMove(),
                  [](ArmModel& m) { m.returnToStart(); },
                  {}},
        TimerCase{"ForwardModeHasNoMove", fiveAndFive(), [](ArmModel& m) { m.toggleMove(); }, {}},
        TimerCase{"RefusedMoveNeverStartsIt",
                  with([](ArmSettings& s) {
                      s.l1 = 3;
                      s.l2 = 7;
                      s.mode = kInverse;
                      // Nearer to the base than 7 - 3 = 4, so the start is refused before any
                      // timer request.
                      s.endX = 0.5f;
                      s.endY = 0;
                  }),
                  [](ArmModel& m) { m.toggleMove(); },
                  {}},
        TimerCase{"PathPointInTheHoleStopsIt",
                  with([](ArmSettings& s) {
                      // (0, 10) -> (0, -10) in 4 points: (0, 0) cannot be reached.
                      s.l1 = 3;
                      s.l2 = 7;
                      s.mode = kPath;
                      // The points are y = 5, 0, -5 and -10. The first is in reach, so the timer
                      // starts; the second is not, so the same timer has to be stopped during the
                      // run.
                      s.pathSteps = 4;
                      s.direction = {kShortest, kShortest};
                      s.angle = {90, 0};
                      s.endX = 0;
                      s.endY = -10;
                  }),
                  [](ArmModel& m) {
                      m.toggleMove();
                      runMove(m);
                  },
                  {50, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal A1 = 90, A2 = 0 from A1 = 0, A2 = 90, resolution 90: one step each.
TEST(MoveOrder, TogetherTurnsBothJointsInOneTick) {
    ArmSettings s = fiveAndFive();
    s.mode = kInverse;
    s.resolution = {15, 15};
    s.direction = {kShortest, kShortest};
    // Both joints have to turn, A1 from 0 to 90 and A2 from 90 to 0, so the angles after a single
    // tick reveal which joint went first.
    s.angle = {0, 90};
    s.endX = 0;
    s.endY = 10;
    s.moveOrder = kTogether;
    ArmModel together(s);
    together.toggleMove();
    together.moveTick();
    EXPECT_EQ(together.settings().angle, (std::array<std::int16_t, 2>{90, 0}));

    s.moveOrder = kA1First;
    ArmModel a1First(s);
    a1First.toggleMove();
    // The waiting joint stays at 90 until A1 has reached its goal; the second tick then turns A2.
    a1First.moveTick();
    EXPECT_EQ(a1First.settings().angle, (std::array<std::int16_t, 2>{90, 90}));
    a1First.moveTick();
    EXPECT_EQ(a1First.settings().angle, (std::array<std::int16_t, 2>{90, 0}));

    s.moveOrder = kA2First;
    ArmModel a2First(s);
    a2First.toggleMove();
    a2First.moveTick();
    // With A2 first, one tick brings A2 to 0 while A1 has not left 0.
    EXPECT_EQ(a2First.settings().angle, (std::array<std::int16_t, 2>{0, 0}));
}

TEST(TurningRule, ClockwiseGoesTheLongWayRound) {
    ArmSettings s = fiveAndFive();
    s.mode = kInverse;
    s.resolution = {15, 15};
    s.direction = {kClockwise, kShortest};
    s.endX = 0;
    s.endY = 10; // A1 0 -> 90
    ArmModel m(s);
    m.toggleMove();
    // The goal is a single step away the short way, but clockwise lowers the angle, so it takes
    // three: -90, -180, then -270, which is 90 after adding a turn.
    m.moveTick();
    EXPECT_EQ(m.settings().angle[0], -90);
    m.moveTick();
    EXPECT_EQ(m.settings().angle[0], -180); // -180 itself is kept, not wrapped
    m.moveTick();
    EXPECT_EQ(m.settings().angle[0], 90);
    // Lets the arrival tick run, to show that the joint does not circle on past its goal.
    runMove(m);
    EXPECT_EQ(m.settings().angle[0], 90);
}

TEST(PathMove, OneStepGoesStraightToTheEndPointAndStops) {
    ArmSettings s = fiveAndFive();
    s.mode = kPath;
    s.pathSteps = 1;
    s.resolution = {0, 0};
    s.direction = {kShortest, kShortest};
    s.endX = 0;
    s.endY = 10;
    ArmModel m(s);
    m.takeEffects();
    m.toggleMove();
    // With one path step, the first point is already the end point, so the index stands at its
    // last value from the start.
    EXPECT_EQ(m.state().pathIndex, 1);
    EXPECT_FLOAT_EQ(m.state().goalY, 10);
    auto fx = m.takeEffects();
    EXPECT_EQ(count<DrawPathLine>(fx), 1);
    ASSERT_NE(firstOf<DrawPathLine>(fx), nullptr);
    // The line joins the end point (0, 10) and the tip at the start (10, 0), in that order.
    EXPECT_EQ(*firstOf<DrawPathLine>(fx), (DrawPathLine{0, 10, 10, 0}));
    runMove(m);
    EXPECT_FALSE(m.moving());
    EXPECT_EQ(m.settings().angle[0], 90);
    EXPECT_EQ(m.settings().angle[1], 0);
    fx = m.takeEffects();
    EXPECT_EQ(sounds(fx), std::vector<std::string>{"tada.wav"});
    EXPECT_EQ(count<DrawPathLine>(fx), 1); // drawn again when the move ends
}

TEST(PathMove, VisitsEveryPointOfTheLine) {
    ArmSettings s = fiveAndFive();
    s.mode = kPath;
    s.pathSteps = 4;
    s.resolution = {0, 0};
    s.direction = {kShortest, kShortest};
    s.elbow = kShortest;
    s.angle = {0, 90}; // tip at (5, 5)
    s.endX = -3;
    s.endY = 5;
    ArmModel m(s);
    m.toggleMove();
    // toggleMove() has already set the first goal, so the list begins with it; collecting only
    // inside the loop would miss that point.
    std::vector<float> goalsX{m.state().goalX};
    for (int t = 0; t < 2000 && m.moving(); ++t) {
        m.moveTick();
        // A goal stays the same over the many ticks of its leg, so it is recorded only when it
        // differs from the last one.
        if (m.state().goalX != goalsX.back()) goalsX.push_back(m.state().goalX);
    }
    EXPECT_FALSE(m.moving());
    ASSERT_EQ(goalsX.size(), 4u); // the start tip is (5, 5) to single precision
    // The line runs from x = 5 to -3 in four steps of -2, giving 3, 1, -1 and -3; the start itself
    // is not a goal.
    for (size_t i = 0; i < goalsX.size(); ++i)
        EXPECT_NEAR(goalsX[i], 3.0f - 2.0f * static_cast<float>(i), 1e-4);
    EXPECT_EQ(goalsX.back(), -3); // the last point is the end point itself
    EXPECT_EQ(m.state().pathIndex, 4);
    // Joint angles are whole degrees, so the tip stops near the point rather than on it: half a
    // degree at a reach of 10 is already about 0.09.
    EXPECT_NEAR(m.state().pose.tipX, -3, 0.1);
    EXPECT_NEAR(m.state().pose.tipY, 5, 0.1);
}

TEST(PathMove, PointInsideTheHoleStopsTheMoveWithTheRefusal) {
    // L1 = 3, L2 = 7 cannot reach nearer than 4: the line (5, 0) -> (-5, 0) passes (0, 0).
    ArmSettings s;
    s.l1 = 3;
    s.l2 = 7;
    s.mode = kPath;
    s.pathSteps = 2;
    s.resolution = {0, 0};
    s.direction = {kShortest, kShortest};
    s.endX = -5;
    s.endY = 0;
    ArmModel m(s); // tip at (10, 0): the first point is (2.5, 0), unreachable
    m.takeEffects();
    // The first point is worked out as the move starts: 10 + (-5 - 10) / 2 = 2.5, nearer than 4.
    // The refusal therefore comes from this call, without a single tick.
    m.toggleMove();
    EXPECT_FALSE(m.moving());
    auto fx = m.takeEffects();
    EXPECT_EQ(sounds(fx), std::vector<std::string>{"uhoh.wav"});
    EXPECT_EQ(count<fx::ShowMessage>(fx), 1);
}

TEST(PathMove, PointInsideTheHoleMidwayStopsTheMoveWithTheRefusal) {
    // (0, 10) -> (0, -10) in 4 points: (0, 5) is reached, then (0, 0) is refused.
    ArmSettings s;
    s.l1 = 3;
    s.l2 = 7;
    s.mode = kPath;
    s.pathSteps = 4;
    s.resolution = {0, 0};
    s.direction = {kShortest, kShortest};
    s.angle = {90, 0};
    s.endX = 0;
    s.endY = -10;
    ArmModel m(s);
    m.toggleMove();
    ASSERT_TRUE(m.moving());
    // Discards the path line drawn at the start, so the one counted at the end is the redraw that
    // closes the move, which a refusal brings about as well.
    m.takeEffects();
    runMove(m);
    EXPECT_FALSE(m.moving());
    // The index already names the refused second point, while the arm still stands at the first
    // one, near (0, 5).
    EXPECT_EQ(m.state().pathIndex, 2);
    EXPECT_NEAR(m.state().pose.tipY, 5, 0.2);
    const auto fx = m.takeEffects();
    EXPECT_EQ(sounds(fx), std::vector<std::string>{"uhoh.wav"});
    EXPECT_EQ(count<fx::ShowMessage>(fx), 1);
    EXPECT_EQ(count<DrawPathLine>(fx), 1);
}

TEST(EndPointAfterLinkChange, RefusesToStartTheMove) {
    ArmSettings s = fiveAndFive();
    s.mode = kInverse;
    s.endX = 0.5f;
    s.endY = 0;
    ArmModel m(s);
    // With 5 + 5 the arm can fold back to the base and (0.5, 0) is in reach. Changing the links
    // does not recheck the stored end point, so the refusal appears when the move is started.
    m.changeLinks(0, +1); // 6 + 4: nothing nearer than 2 is reachable
    m.takeEffects();
    m.toggleMove();
    EXPECT_FALSE(m.moving());
    EXPECT_EQ(m.settings().angle[0], 0);
    const auto fx = m.takeEffects();
    EXPECT_EQ(sounds(fx), std::vector<std::string>{"uhoh.wav"});
}

} // namespace

// The record behind the exported table: the points the grid's marks show.
TEST(PathRecord, HoldsTheTipPositionsTheGridShows) {
    ArmSettings s = fiveAndFive();
    s.resolution = {15, 15}; // 90 degrees a step
    s.direction = {kShortest, kShortest};
    ArmModel m(s);
    // A new model already holds one record, the arm as it stands: both angles 0 and the tip at
    // (10, 0).
    ASSERT_EQ(m.state().path.size(), 1u);
    EXPECT_EQ(m.state().path[0], (PathPoint{0, 0, 10, 0}));

    m.stepJointUp(0);
    // With A1 = 90 the elbow is at (0, 5); A2 = 90 is measured from the first link, so the second
    // points along -x and the tip is at (-5, 5).
    m.stepJointUp(1);
    ASSERT_EQ(m.state().path.size(), 3u);
    EXPECT_EQ(m.state().path[1].a1, 90);
    EXPECT_EQ(m.state().path[2].a2, 90);
    EXPECT_NEAR(m.state().path[2].x, -5, 1e-4);
    EXPECT_NEAR(m.state().path[2].y, 5, 1e-4);

    m.clearPath(); // Clear Path leaves only the arm as it stands
    ASSERT_EQ(m.state().path.size(), 1u);
    EXPECT_EQ(m.state().path[0].a1, 90);

    // Must come before setEndPoint(), which is ignored in Forward mode.
    m.setMode(kInverse);
    m.setEndPoint(10, 0); // the marker moves, the arm does not
    EXPECT_EQ(m.state().path.size(), 1u);
    m.toggleMove(); // the move starts from the start configuration on a fresh grid
    ASSERT_EQ(m.state().path.size(), 1u);
    runMove(m);
    // A reference into the model's state, so it is read before any further command changes the
    // record.
    const auto& path = m.state().path;
    ASSERT_EQ(path.size(), 3u); // A1 first: 90/90, then 0/90, then 0/0
    EXPECT_EQ(path.back().a1, 0);
    EXPECT_EQ(path.back().a2, 0);
    EXPECT_NEAR(path.back().x, 10, 1e-4);
}
