// Stored values pulled into range when the window opens, and saved back unchanged.
#include "settings_store.h"
#include "sims/robotics/arm_settings.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

using namespace qx;

// A full set of values the loader leaves alone: the lengths add up to 10, each angle lies on its
// joint's grid and the end point is within 10 either way. Keep it so when changing a number, or
// the round trip fails and the spoiled rows no longer differ from it in one respect only. Each
// call returns a fresh store that a test may alter.
qx::SettingsStore goodStore() {
    qx::SettingsStore st;
    st["robotics"]["robotMode"] = 2;
    st["robotics"]["robotAngle1"] = 45;
    st["robotics"]["robotAngle2"] = -90;
    st["robotics"]["robotResolution1"] = 13;
    st["robotics"]["robotResolution2"] = 15;
    st["robotics"]["robotL1"] = 4;
    st["robotics"]["robotL2"] = 6;
    st["robotics"]["robotMoveOrder"] = 1;
    st["robotics"]["robotDirection1"] = 1;
    st["robotics"]["robotDirection2"] = 2;
    st["robotics"]["robotElbow"] = 1;
    st["robotics"]["robotEndX"] = 3.5f;
    st["robotics"]["robotEndY"] = -2.1f;
    st["robotics"]["robotPathSteps"] = 12;
    return st;
}

TEST(ArmSettings, InRangeValuesRoundTrip) {
    auto st = goodStore();
    qx::SettingsStore out;
    // The output store starts empty, so comparing the whole of it also catches a key that was not
    // written or one written under another name.
    saveSettings(qx::loadSettings<qx::ArmSettings>(st.section("robotics")), out["robotics"]);
    EXPECT_EQ(out, st);
}

// Plain function pointers are enough, as the lambdas capture nothing. spoil changes the stored
// keys before loading and check looks at what came out.
struct PullCase {
    const char* name;
    void (*spoil)(qx::SettingsStore&);
    void (*check)(const ArmSettings&);
};
void PrintTo(const PullCase& c, std::ostream* os) {
    *os << c.name;
}

class OutOfRange : public ::testing::TestWithParam<PullCase> {};

// Keys that spoil does not touch keep their good values, and some rows depend on that: the angle
// rows use the resolutions set in goodStore.
TEST_P(OutOfRange, IsPulledIn) {
    auto st = goodStore();
    GetParam().spoil(st);
    GetParam().check(qx::loadSettings<qx::ArmSettings>(st.section("robotics")));
}

// At namespace scope, so the lambdas can use it without a capture and still convert to function
// pointers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each row breaks one setting or a group that belongs together. Out-of-range numbers go to the
// nearer end of the range, not back to a default: mode 7 becomes kPath.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfRange,
    ::testing::Values(PullCase{"Mode", [](auto& st) { st["robotics"]["robotMode"] = 7; },
                               [](const ArmSettings& s) { EXPECT_EQ(s.mode, kPath); }},
                      PullCase{"Resolution",
                               [](auto& st) {
                                   // The range is 0 to 15, tried from both sides.
                                   st["robotics"]["robotResolution1"] = -3;
                                   st["robotics"]["robotResolution2"] = 99;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.resolution[0], 0);
                                   EXPECT_EQ(s.resolution[1], 15);
                               }},
                      PullCase{"AngleBeyondHalfTurn",
                               [](auto& st) {
                                   // The angles are limited, not wrapped: 400 becomes 180, where
                                   // taking off a full turn would have given 40.
                                   st["robotics"]["robotAngle1"] = 400;
                                   st["robotics"]["robotAngle2"] = -999;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.angle[0],
                                             180); // 45 degrees a step: 180 is on the grid
                                   EXPECT_EQ(s.angle[1], -180);
                               }},
                      PullCase{"AngleOffTheJointGrid",
                               [](auto& st) {
                                   // Inside the half turn but between steps: 50 goes to 45, the
                                   // nearest multiple of 45, and the second joint's 100 goes to 90
                                   // on its own grid.
                                   st["robotics"]["robotAngle1"] = 50;
                                   st["robotics"]["robotAngle2"] = 100;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.angle[0], 45);
                                   EXPECT_EQ(s.angle[1], 90);
                               }},
                      PullCase{"LengthsNotSummingToTen",
                               [](auto& st) {
                                   // L1 decides and L2 is what remains of 10, so the stored 3 for
                                   // L2 is overruled and becomes 7.
                                   st["robotics"]["robotL1"] = 3;
                                   st["robotics"]["robotL2"] = 3;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.l1, 3);
                                   EXPECT_EQ(s.l2, 7);
                               }},
                      PullCase{"LengthZero",
                               [](auto& st) {
                                   // L1 is pulled in first and L2 worked out from the result: 0
                                   // becomes 1, then 10 - 1 = 9. The other order would leave L2 at
                                   // 10.
                                   st["robotics"]["robotL1"] = 0;
                                   st["robotics"]["robotL2"] = 0;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.l1, 1);
                                   EXPECT_EQ(s.l2, 9);
                               }},
                      PullCase{"LengthTooLong", [](auto& st) { st["robotics"]["robotL1"] = 12; },
                               [](const ArmSettings& s) {
                                   // 12 is cut to 9 so that the second link keeps a length of at
                                   // least 1, whatever was stored for it.
                                   EXPECT_EQ(s.l1, 9);
                                   EXPECT_EQ(s.l2, 1);
                               }},
                      PullCase{"Rules",
                               [](auto& st) {
                                   // Values below the range take the lowest choice and values
                                   // above it the highest. The two directions are spoiled on
                                   // opposite sides, so both ends of their range are covered.
                                   st["robotics"]["robotMoveOrder"] = -1;
                                   st["robotics"]["robotDirection1"] = 3;
                                   st["robotics"]["robotDirection2"] = -2;
                                   st["robotics"]["robotElbow"] = 5;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.moveOrder, kA1First);
                                   EXPECT_EQ(s.direction[0], kShortest);
                                   EXPECT_EQ(s.direction[1], kCounterClockwise);
                                   EXPECT_EQ(s.elbow, kShortest);
                               }},
                      PullCase{"EndPointNaNAndFarAway",
                               [](auto& st) {
                                   // NaN needs care: it compares false with both limits, so
                                   // std::clamp would hand it back unchanged. Here it must end up
                                   // at the lower limit, -10, while 1e9 is cut to the upper one.
                                   st["robotics"]["robotEndX"] = kNaN;
                                   st["robotics"]["robotEndY"] = 1e9f;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.endX, -10);
                                   EXPECT_EQ(s.endY, 10);
                               }},
                      PullCase{"PathSteps", [](auto& st) { st["robotics"]["robotPathSteps"] = 0; },
                               [](const ArmSettings& s) { EXPECT_EQ(s.pathSteps, 1); }},
                      PullCase{"PathStepsTooMany",
                               [](auto& st) { st["robotics"]["robotPathSteps"] = 51; },
                               [](const ArmSettings& s) { EXPECT_EQ(s.pathSteps, 50); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
