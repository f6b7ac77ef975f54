// Stored values pulled into range when the window opens, and saved back unchanged.
#include "settings_store.h"
#include "sims/robotics/arm_settings.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

using namespace qx;

qx::SettingsStore goodStore() {
    qx::SettingsStore st;
    st.robotMode = 2;
    st.robotAngle = {45, -90};
    st.robotResolution = {13, 15};
    st.robotL1 = 4;
    st.robotL2 = 6;
    st.robotMoveOrder = 1;
    st.robotDirection = {1, 2};
    st.robotElbow = 1;
    st.robotEndX = 3.5f;
    st.robotEndY = -2.1f;
    st.robotPathSteps = 12;
    return st;
}

TEST(ArmSettings, InRangeValuesRoundTrip) {
    const auto st = goodStore();
    qx::SettingsStore out;
    ArmSettings::load(st).save(out);
    EXPECT_EQ(out, st);
}

struct PullCase {
    const char* name;
    void (*spoil)(qx::SettingsStore&);
    void (*check)(const ArmSettings&);
};
void PrintTo(const PullCase& c, std::ostream* os) {
    *os << c.name;
}

class OutOfRange : public ::testing::TestWithParam<PullCase> {};

TEST_P(OutOfRange, IsPulledIn) {
    auto st = goodStore();
    GetParam().spoil(st);
    GetParam().check(ArmSettings::load(st));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfRange,
    ::testing::Values(PullCase{"Mode", [](auto& st) { st.robotMode = 7; },
                               [](const ArmSettings& s) { EXPECT_EQ(s.mode, kPath); }},
                      PullCase{"Resolution",
                               [](auto& st) {
                                   st.robotResolution = {-3, 99};
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.resolution[0], 0);
                                   EXPECT_EQ(s.resolution[1], 15);
                               }},
                      PullCase{"AngleBeyondHalfTurn",
                               [](auto& st) {
                                   st.robotAngle = {400, -999};
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.angle[0],
                                             180); // 45 degrees a step: 180 is on the grid
                                   EXPECT_EQ(s.angle[1], -180);
                               }},
                      PullCase{"AngleOffTheJointGrid",
                               [](auto& st) {
                                   st.robotAngle = {50, 100};
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.angle[0], 45);
                                   EXPECT_EQ(s.angle[1], 90);
                               }},
                      PullCase{"LengthsNotSummingToTen",
                               [](auto& st) {
                                   st.robotL1 = 3;
                                   st.robotL2 = 3;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.l1, 3);
                                   EXPECT_EQ(s.l2, 7);
                               }},
                      PullCase{"LengthZero",
                               [](auto& st) {
                                   st.robotL1 = 0;
                                   st.robotL2 = 0;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.l1, 1);
                                   EXPECT_EQ(s.l2, 9);
                               }},
                      PullCase{"LengthTooLong", [](auto& st) { st.robotL1 = 12; },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.l1, 9);
                                   EXPECT_EQ(s.l2, 1);
                               }},
                      PullCase{"Rules",
                               [](auto& st) {
                                   st.robotMoveOrder = -1;
                                   st.robotDirection = {3, -2};
                                   st.robotElbow = 5;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.moveOrder, kA1First);
                                   EXPECT_EQ(s.direction[0], kShortest);
                                   EXPECT_EQ(s.direction[1], kCounterClockwise);
                                   EXPECT_EQ(s.elbow, kShortest);
                               }},
                      PullCase{"EndPointNaNAndFarAway",
                               [](auto& st) {
                                   st.robotEndX = kNaN;
                                   st.robotEndY = 1e9f;
                               },
                               [](const ArmSettings& s) {
                                   EXPECT_EQ(s.endX, -10);
                                   EXPECT_EQ(s.endY, 10);
                               }},
                      PullCase{"PathSteps", [](auto& st) { st.robotPathSteps = 0; },
                               [](const ArmSettings& s) { EXPECT_EQ(s.pathSteps, 1); }},
                      PullCase{"PathStepsTooMany", [](auto& st) { st.robotPathSteps = 51; },
                               [](const ArmSettings& s) { EXPECT_EQ(s.pathSteps, 50); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
