// Where the arm's joints put its tip, which points it can reach, and the joint angles
// the inverse problem gives.
#include "sims/robotics/arm_kinematics.h"
#include "sims/robotics/arm_settings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

using namespace qx;

// Angles are whole degrees, and a2 is measured from the first link, not from the x axis. The
// second link therefore points along a1 + a2.
struct PoseCase {
    const char* name;
    int a1, a2, l1, l2;
    float elbowX, elbowY, tipX, tipY;
};
void PrintTo(const PoseCase& c, std::ostream* os) {
    *os << c.name;
}

class ForwardKinematics : public ::testing::TestWithParam<PoseCase> {};

TEST_P(ForwardKinematics, PlacesElbowAndTip) {
    const auto& c = GetParam();
    const ArmPose p = forwardKinematics(c.a1, c.a2, c.l1, c.l2);
    // The tolerance leaves room for pi taken as 3.14159: over a reach of 10 the shortened value
    // shifts the tip by a few hundred-thousandths at most.
    EXPECT_NEAR(p.elbowX, c.elbowX, 1e-4);
    EXPECT_NEAR(p.elbowY, c.elbowY, 1e-4);
    EXPECT_NEAR(p.tipX, c.tipX, 1e-4);
    EXPECT_NEAR(p.tipY, c.tipY, 1e-4);
}

// In the last row the elbow is at 5 cos 150 = -4.33 and 5 sin 150 = 2.5. The second link points
// along 150 + 120 = 270 degrees, straight down, so the tip has the same x and y = 2.5 - 5 = -2.5.
INSTANTIATE_TEST_SUITE_P(Cases, ForwardKinematics,
                         ::testing::Values(PoseCase{"StraightAlongX", 0, 0, 5, 5, 5, 0, 10, 0},
                                           PoseCase{"StraightUp", 90, 0, 5, 5, 0, 5, 0, 10},
                                           PoseCase{"ElbowBentBack", 0, 180, 3, 7, 3, 0, -4, 0},
                                           PoseCase{"SumOfAnglesPastHalfTurn", 150, 120, 5, 5,
                                                    -4.330127f, 2.5f, -4.330127f, -2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForwardKinematics, UsesTheArmsValueOfPi) {
    // cos(90 degrees) is not quite zero when pi is 3.14159 (kLegacyPi).
    const ArmPose p = forwardKinematics(90, 0, 5, 5);
    // The elbow's x is about 6.6e-6 here, far below the tolerance of the table above, so the
    // choice of pi needs this test of its own.
    EXPECT_NE(p.elbowX, 0.0f);
    EXPECT_NEAR(p.elbowX, 5 * std::cos(qx::kLegacyPi / 2), 1e-9);
}

// The order is y before x, as in atan2.
struct AngleCase {
    const char* name;
    double y, x, expected;
};
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.name;
}

class AngleOf : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleOf, GivesTheQuadrantAngle) {
    const auto& c = GetParam();
    EXPECT_NEAR(angleOf(c.y, c.x), c.expected, 1e-12);
}

// A plain atan2 would fail these rows, because its half turn differs from kLegacyPi by more than
// the 1e-12 allowed. atan(y / x) alone covers only the right half plane, so the left half adds
// half a turn when y is not negative and takes one off when it is. The origin and the y axis have
// to avoid dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleOf,
    ::testing::Values(AngleCase{"PositiveXAxis", 0, 3, 0},
                      AngleCase{"NegativeXAxis", 0, -3, qx::kLegacyPi},
                      AngleCase{"Origin", 0, 0, 0},
                      AngleCase{"PositiveYAxis", 2, 0, qx::kLegacyPi / 2},
                      AngleCase{"NegativeYAxis", -2, 0, -qx::kLegacyPi / 2},
                      AngleCase{"SecondQuadrant", 1, -1, std::atan(-1.0) + qx::kLegacyPi},
                      AngleCase{"ThirdQuadrant", -1, -1, std::atan(1.0) - qx::kLegacyPi}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReachCase {
    const char* name;
    float x, y;
    bool reachable;
};
void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

// Unequal links leave a hole in the middle: with 3 and 7 the tip can come no nearer than 7 - 3 = 4
// and go no farther than 10.
class ReachWithShortFirstLink : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachWithShortFirstLink, AcceptsExactlyTheRing) {
    const auto& c = GetParam();
    SolveRules r;
    r.l1 = 3;
    r.l2 = 7;
    EXPECT_EQ(solveInverse(c.x, c.y, r).has_value(), c.reachable);
}

// Both edges count as reachable. (2, 2) is about 2.8 from the base and (8, 8) about 11.3, one on
// each side of the ring. Each comparison with NaN is false, so a check that only rejected
// distances too small or too large would let it through.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReachWithShortFirstLink,
    ::testing::Values(ReachCase{"Origin", 0, 0, false}, ReachCase{"InsideInnerRing", 2, 2, false},
                      ReachCase{"BeyondOuterRing", 8, 8, false},
                      ReachCase{"OuterEdge", 10, 0, true}, ReachCase{"InnerEdge", 4, 0, true},
                      ReachCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveInverse, StraightUpGivesNinetyAndZero) {
    SolveRules r; // L1 = L2 = 5, resolutions 1, elbow "A2 > 0"
    const auto g = solveInverse(0, 10, r);
    // An empty result must end the test here, before g is dereferenced.
    ASSERT_TRUE(g);
    EXPECT_DOUBLE_EQ(g->theta2, 0);
    // The thetas are radians before rounding; a1 and a2 are the whole-degree goals made from them.
    EXPECT_NEAR(g->theta1, qx::kLegacyPi / 2, 1e-12);
    EXPECT_EQ(g->a1, 90);
    EXPECT_EQ(g->a2, 0);
}

// The first three numbers are the rule and the joint's present angle, the last two the goals
// expected. kShortest is used both as an elbow rule and as a direction, so its column decides what
// it means.
struct ElbowCase {
    const char* name;
    int elbow, elbowDirection, currentA2;
    int a1, a2;
};
void PrintTo(const ElbowCase& c, std::ostream* os) {
    *os << c.name;
}

class ElbowRules : public ::testing::TestWithParam<ElbowCase> {};

// (5, 5) with L1 = L2 = 5: the elbow is at (0, 5) with A2 = -90 or at (5, 0) with A2 = 90.
TEST_P(ElbowRules, PickTheElbowSolution) {
    const auto& c = GetParam();
    SolveRules r;
    r.elbow = c.elbow;
    r.elbowDirection = c.elbowDirection;
    // The present angle is what the shortest-turn rules measure from.
    r.a2 = c.currentA2;
    const auto g = solveInverse(5, 5, r);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->a1, c.a1);
    EXPECT_EQ(g->a2, c.a2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElbowRules,
    ::testing::Values(ElbowCase{"ElbowUp", kElbowUp, kShortest, 0, 0, 90},
                      ElbowCase{"ElbowDown", kElbowDown, kShortest, 0, 90, -90},
                      // From A2 = 60: +30 to 90, -150 to -90; the nearer is 90.
                      ElbowCase{"ShortestTurnNearerUp", kShortest, kShortest, 60, 0, 90},
                      ElbowCase{"ShortestTurnNearerDown", kShortest, kShortest, -60, 90, -90},
                      // Counter-clockwise takes the smaller signed distance, clockwise the
                      // larger: from 60, d(90) = 30, d(-90) = -150.
                      ElbowCase{"ShortestCounterClockwise", kShortest, kCounterClockwise, 60, 90,
                                -90},
                      ElbowCase{"ShortestClockwise", kShortest, kClockwise, 60, 0, 90},
                      // Equal distances (from 180: -90 and 90 both 90 away) go to A2 < 0.
                      ElbowCase{"ShortestTieGoesDown", kShortest, kShortest, 180, 90, -90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveInverse, RoundsGoalsToTheJointGrid) {
    SolveRules r;
    r.res1 = 90;
    r.res2 = 45;
    // (5, 5): A1 = 0, A2 = 90 already on both grids; (7, 1) is not.
    const auto g = solveInverse(7, 1, r);
    // (7, 1) is as far from the base as (5, 5), both 50 when squared, so A2 is again 90. A1 comes
    // to atan(1/7) - 45, about -36.9 degrees, and needs the rounding. The remainders show only
    // that the goals lie on the grid, not that the nearest step was taken.
    ASSERT_TRUE(g);
    EXPECT_EQ(g->a1 % 90, 0);
    EXPECT_EQ(g->a2 % 45, 0);
}

} // namespace
