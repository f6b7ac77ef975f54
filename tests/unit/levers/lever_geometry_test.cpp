// Classification, tilt limits and the rotation of template points.
#include "settings_store.h"
#include "sims/levers/lever_geometry.h"
#include "sims/levers/lever_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Checks the lever geometry and the loading of lever settings against fixed numbers, with no bench
// model involved. Tables give the class for pairs of offsets and the tilt limits for several
// fulcrum positions; single tests cover rotation, template points, degree truncation and settings.
// Offsets count from the fulcrum, negative to its left. Angles from the library are in radians, so
// the tests divide by kDeg to get degrees and multiply by it to go back.
constexpr float kDeg = qx::kLegacyPiSingle / 180;

struct ClassCase {
    const char* name;
    float effortPos, loadPos;
    int leverClass;
};

class Classification : public testing::TestWithParam<ClassCase> {};

TEST_P(Classification, FollowsFromTheOffsets) {
    const ClassCase& c = GetParam();
    EXPECT_EQ(qx::classifyLever(c.effortPos, c.loadPos), c.leverClass);
}

// An offset of 0 lies on neither side, so it never makes a first-class lever here. After that only
// distance counts, and the effort must be strictly farther for class 2: 4 and 4 give 3.
INSTANTIATE_TEST_SUITE_P(Offsets, Classification,
                         testing::Values(ClassCase{"OppositeSides", -5, 5, 1},
                                         ClassCase{"OppositeSidesMirrored", 3, -1, 1},
                                         ClassCase{"EffortFartherRight", 10, 5, 2},
                                         ClassCase{"EffortFartherLeft", -4, -1, 2},
                                         ClassCase{"EffortNearer", 5, 10, 3},
                                         ClassCase{"EqualDistances", 4, 4, 3},
                                         ClassCase{"EffortAtTheFulcrum", 0, 6, 3},
                                         ClassCase{"LoadAtTheFulcrumEffortAway", 6, 0, 2},
                                         ClassCase{"BothAtTheFulcrum", 0, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Classification, Names) {
    EXPECT_STREQ(qx::leverClassName(1), "1st");
    EXPECT_STREQ(qx::leverClassName(2), "2nd");
    EXPECT_STREQ(qx::leverClassName(3), "3rd");
}

struct LimitCase {
    const char* name;
    float fulcrum;
    float minDegrees, maxDegrees;
};

class TiltLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(TiltLimits, FromTheArmLengths) {
    const LimitCase& c = GetParam();
    const qx::TiltLimits l = qx::tiltLimits(c.fulcrum);
    EXPECT_NEAR(l.min / kDeg, c.minDegrees, 0.05);
    EXPECT_NEAR(l.max / kDeg, c.maxDegrees, 0.05);
}

// A positive angle lowers the left end, so the maximum follows from the left arm and the minimum
// from the right. The figures fit asin(0.833 / arm) capped at 11 degrees: arm 5 gives 9.59, while
// arm 0.9 would give about 68.
INSTANTIATE_TEST_SUITE_P(
    Fulcrum, TiltLimits,
    testing::Values(LimitCase{"AtTheLeftEnd", 0, -4.78f, 11},
                    LimitCase{"InTheMiddle", 5, -9.59f, 9.59f},
                    LimitCase{"AtTheRightEnd", 10, -11, 4.78f},
                    // An arm just over the clearance would allow a steep drop: capped.
                    LimitCase{"ShortArmCapped", 0.9f, -5.25f, 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rotation, TurnsAboutThePivotWithTheVerticalFactorAndEvenHalves) {
    // Level: only the 5/6 factor acts; 61.5 and 56.5 round to the even neighbour.
    EXPECT_EQ(qx::rotatePoint({100, 61}, 160, 0), (qx::LeverPoint{100, 62}));
    // 64 - 9 x 5/6 = 56.5. Rounding halves up would give 57 here, whereas 61.5 becomes 62 under
    // either rule.
    EXPECT_EQ(qx::rotatePoint({100, 55}, 160, 0), (qx::LeverPoint{100, 56}));
    // Beam's right top corner, 0.1 rad: x 160 + 119c - 5s, y 64 + (-119s - 5c) 5/6.
    EXPECT_EQ(qx::rotatePoint({279, 59}, 160, 0.1f), (qx::LeverPoint{278, 50}));
    // A positive angle lowers the left side.
    EXPECT_GT(qx::rotatePoint({40, 59}, 160, 0.1f).y, 64);
}

TEST(Shapes, TemplatePointsFollowTheLoadAndEffort) {
    // The arguments are fulcrum, effort offset and load offset. The results fit 40 + 24 x
    // position: the load at 5 + 5 lands on 280.
    const qx::LeverXs xs = qx::leverXs(5, -5, 5);
    EXPECT_FLOAT_EQ(xs.fulcrumX, 160);
    EXPECT_FLOAT_EQ(xs.loadX, 280);
    EXPECT_FLOAT_EQ(xs.effortX, 40);
    const qx::LeverPoints s = qx::shapeTemplate(xs);
    EXPECT_EQ(s[4], (qx::LeverPoint{279, 63}));
    EXPECT_EQ(s[5], (qx::LeverPoint{264, 32}));
    EXPECT_EQ(s[8], (qx::LeverPoint{295, 58}));
    EXPECT_EQ(s[9], (qx::LeverPoint{38, 58}));
    EXPECT_EQ(s[12], (qx::LeverPoint{40, 35}));
    EXPECT_EQ(s[16], (qx::LeverPoint{42, 35}));
    EXPECT_EQ(s[19], (qx::LeverPoint{40, 58}));
}

// Rounding down would turn -1.99 into -2. Truncation makes everything between -1 and 1 degree
// count as 0.
TEST(WholeDegrees, TruncatesTowardZero) {
    EXPECT_EQ(qx::wholeDegrees(1.99f * kDeg), 1);
    EXPECT_EQ(qx::wholeDegrees(-1.99f * kDeg), -1);
    EXPECT_EQ(qx::wholeDegrees(0.99f * kDeg), 0);
}

TEST(LeverSettings, LoadPullsIntoRangeKeepingEffortAndLoadOnTheBeam) {
    qx::SettingsStore store;
    // The offset limits follow from the fulcrum after it is pulled to 10: they run from -10 to 0,
    // so -20 becomes -10. The unclamped 12 would have let -12 through. NaN takes the lower limit.
    store["levers"]["leverFulcrum"] = 12;
    store["levers"]["leverEffortPos"] = -20;
    store["levers"]["leverLoadPos"] = std::numeric_limits<float>::quiet_NaN();
    store["levers"]["leverLoad"] = 500;
    const qx::LeverSettings s = qx::loadSettings<qx::LeverSettings>(store.section("levers"));
    EXPECT_EQ(s.fulcrum, 10);
    EXPECT_EQ(s.effortPos, -10);
    EXPECT_EQ(s.loadPos, -10);
    EXPECT_EQ(s.loadWeight, 200);

    store["levers"]["leverFulcrum"] = std::numeric_limits<float>::quiet_NaN();
    store["levers"]["leverEffortPos"] = 3.5f;
    store["levers"]["leverLoadPos"] = 12;
    store["levers"]["leverLoad"] = -1;
    const qx::LeverSettings t = qx::loadSettings<qx::LeverSettings>(store.section("levers"));
    EXPECT_EQ(t.fulcrum, 0);
    EXPECT_EQ(t.effortPos, 3.5f);
    EXPECT_EQ(t.loadPos, 10);
    EXPECT_EQ(t.loadWeight, 0);

    // A fresh store, so the values read back can only come from this save.
    qx::SettingsStore out;
    saveSettings(t, out["levers"]);
    EXPECT_EQ(qx::loadSettings<qx::LeverSettings>(out.section("levers")), t);
}

} // namespace
