// The parameter rows: loading in either unit system, reading a box, the key filter and
// the values kept in the rows' copy of the settings.
#include "sims/waterwheel/wheel_parameters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qx::WheelParameters;
using qx::WheelSettings;

class WheelRows : public ::testing::Test {
  protected:
    // These values lie inside the limits of both unit systems, which the switch to US and back
    // relies on: a stick of 100 cm is 39.37 in, within 4 to 120.
    static WheelSettings twelveHigh() {
        return {.units = 1,
                .cans = 4,
                .stickLength = 100,
                .stickMass = 200,
                .canDiameter = 10,
                .canHeight = 12,
                .canMass = 50,
                .emptyTime = 10,
                .fillTime = 20,
                .friction = 0.1f};
    }
    // What the rows keep, metric.
    const WheelSettings& kept() const { return rows.settings(); }
    WheelParameters rows{twelveHigh()};
};

TEST_F(WheelRows, NineCansAreSixCans) {
    rows.loadRows();
    rows.leaveRow(0, "9");
    EXPECT_EQ(rows.text(0), "6");
    EXPECT_EQ(kept().cans, 6);
}

// 10 cm is 3.937 in and shows as 3.9. Loading must not write that rounding back, or merely opening
// the rows would change the settings; only leaving the row reads the text and converts it.
TEST_F(WheelRows, UsInchesShownRoundedStoreWhatWasShownOnlyWhenLeft) {
    auto us = twelveHigh();
    us.units = 0;
    rows = WheelParameters(us);
    rows.loadRows();
    EXPECT_EQ(rows.caption(3), "D Can (in)");
    EXPECT_EQ(rows.text(3), "3.9");
    EXPECT_NEAR(kept().canDiameter, 10.0, 1e-4); // 2.54 x 3.937
    rows.leaveRow(3, rows.text(3));
    EXPECT_NEAR(kept().canDiameter, 9.906, 1e-4); // 2.54 x 3.9
}

// The switch has to convert the kept numbers, not the shown text: 100 cm is 39.37 in, and reading
// a rounded 39.4 back would give 100.076 cm, far outside the tolerances.
TEST_F(WheelRows, UsAndBackLeavesTheMetricValues) {
    rows.chooseUnits(0);
    EXPECT_EQ(rows.caption(2), "M Stick (oz)");
    rows.chooseUnits(1);
    EXPECT_EQ(rows.caption(2), "M Stick (g)");
    EXPECT_EQ(kept().cans, 4);
    EXPECT_NEAR(kept().stickLength, 100, 1e-4);
    EXPECT_NEAR(kept().stickMass, 200, 1e-4);
    EXPECT_NEAR(kept().canDiameter, 10, 1e-5);
    EXPECT_NEAR(kept().canHeight, 12, 1e-5);
    EXPECT_NEAR(kept().canMass, 50, 1e-4);
    EXPECT_FLOAT_EQ(kept().emptyTime, 10);
    EXPECT_FLOAT_EQ(kept().fillTime, 20);
    EXPECT_FLOAT_EQ(kept().friction, 0.1f);
}

// 5 cm is 1.97 in and rises to 4 in, which is 10.16 cm; 5000 g is 176.4 oz and falls to 80 oz.
TEST_F(WheelRows, UsLimitsPullLengthsAndMassesButNotTheOtherRows) {
    auto us = twelveHigh();
    us.units = 0;
    us.stickLength = 5; // cm, below 4 in
    us.canMass = 5000;  // g, above 80 oz
    us.fillTime = 0;    // left for the box to pull in when it is left
    rows = WheelParameters(us);
    rows.loadRows();
    EXPECT_EQ(rows.text(1), "4.0");
    EXPECT_NEAR(kept().stickLength, 10.16, 1e-4);
    EXPECT_EQ(rows.text(5), "80.0");
    // Floats near 2268 lie about 2.4e-4 apart, so the 1e-4 used for the smaller values would be
    // too tight here.
    EXPECT_NEAR(kept().canMass, 80 * 1000 / 35.28, 1e-2);
    EXPECT_FLOAT_EQ(kept().fillTime, 0);
}

// Rows count from 0 in the order of the settings fields after the units: 0 is the cans, 1 the
// stick length, and so on to 8, the friction.
struct EntryCase {
    const char* name;
    int row;
    const char* typed;
    const char* shown;
    float stored; // metric
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failure prints the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

// WheelRows already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class EnteringAValue : public WheelRows, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EnteringAValue, ReadsTheLeadingNumberClampsAndStores) {
    const auto& c = GetParam();
    rows.loadRows();
    rows.leaveRow(c.row, c.typed);
    EXPECT_EQ(rows.text(c.row), c.shown);
    EXPECT_NEAR(qx::wheelParameter(kept(), c.row), c.stored, 1e-4);
}

// The shown text has one decimal, but none for the cans and three for the friction. A half goes to
// the even neighbour: 2.5 cans give 2, where rounding halves up would give 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, EnteringAValue,
    ::testing::Values(EntryCase{"zeroFillTimeIsTheMinimum", 7, "0", "0.1", 0.1f},
                      EntryCase{"noNumberIsTheMinimum", 6, "", "0.1", 0.1f},
                      EntryCase{"aSecondPeriodEndsTheNumber", 4, "12.5.7", "12.5", 12.5f},
                      EntryCase{"tooLongAStick", 1, "9999", "300.0", 300},
                      EntryCase{"lightCanIsThirtyGrams", 5, "2", "30.0", 30},
                      EntryCase{"frictionWithThreePlaces", 8, ".25", "0.250", 0.25f},
                      EntryCase{"frictionAboveOne", 8, "3", "1.000", 1},
                      EntryCase{"halfCanRoundsToEven", 0, "2.5", "2", 2},
                      EntryCase{"threeAndAHalfCansRoundUp", 0, "3.5", "4", 4}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitsCase {
    const char* name;
    int row;
    int units;
    const char* text;
};

void PrintTo(const LimitsCase& c, std::ostream* os) {
    *os << c.name;
}

class LimitsLabel : public WheelRows, public ::testing::WithParamInterface<LimitsCase> {};

TEST_P(LimitsLabel, WritesThePlainNumbers) {
    const auto& c = GetParam();
    rows.chooseUnits(c.units);
    EXPECT_EQ(rows.limitsText(c.row), c.text);
}

// A fraction below one is written without its leading zero, as in .5, while a plain zero stays 0.
INSTANTIATE_TEST_SUITE_P(Rows, LimitsLabel,
                         ::testing::Values(LimitsCase{"cans", 0, 1, "(2-6)"},
                                           LimitsCase{"metricStickMass", 2, 1, "(30-2300)"},
                                           LimitsCase{"usStickLength", 1, 0, "(4-120)"},
                                           LimitsCase{"usCanDiameter", 3, 0, "(.5-40)"},
                                           LimitsCase{"emptyTime", 6, 1, "(.1-1000)"},
                                           LimitsCase{"friction", 8, 0, "(0-1)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tab is not the box's to take: it goes on along the dialog's controls, Units, OK and Help
// included, while Enter cycles the rows.
TEST(WheelKeys, DigitsPeriodAndBackspaceOnlyEnterMovesOn) {
    using qx::WheelKey;
    for (char32_t k : {U'0', U'7', U'9', U'.', U'\b'})
        EXPECT_EQ(qx::wheelKeyAction(k), WheelKey::Accept) << static_cast<int>(k);
    for (char32_t k : {U'\r', U'\n'})
        EXPECT_EQ(qx::wheelKeyAction(k), WheelKey::NextRow);
    // Accept and Discard would both pass here: the check only rules out that Tab moves to the next
    // row.
    EXPECT_NE(qx::wheelKeyAction(U'\t'), WheelKey::NextRow);
    for (char32_t k : {U'-', U'e', U'a', U' ', U',', U'\u00e9'})
        EXPECT_EQ(qx::wheelKeyAction(k), WheelKey::Discard) << static_cast<int>(k);
    EXPECT_EQ(qx::wheelNextRow(0), 1);
    EXPECT_EQ(qx::wheelNextRow(8), 0);
}

} // namespace
