// The parameter rows: loading in either unit system, reading a box, the key filter and
// the values written into the settings store.
#include "sims/waterwheel/wheel_parameters.h"

#include "settings_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qx::WheelParameters;

class WheelRows : public ::testing::Test {
  protected:
    WheelRows() {
        store.wheelUnits = 1;
        store.wheelCans = 4;
        store.wheelStickLength = 100;
        store.wheelStickMass = 200;
        store.wheelCanDiameter = 10;
        store.wheelCanHeight = 12;
        store.wheelCanMass = 50;
        store.wheelEmptyTime = 10;
        store.wheelFillTime = 20;
        store.wheelFriction = 0.1f;
    }
    qx::SettingsStore store;
    WheelParameters rows{store};
};

TEST_F(WheelRows, NineCansAreSixCans) {
    rows.loadRows();
    rows.leaveRow(0, "9");
    EXPECT_EQ(rows.text(0), "6");
    EXPECT_EQ(store.wheelCans, 6);
}

TEST_F(WheelRows, UsInchesShownRoundedStoreWhatWasShownOnlyWhenLeft) {
    store.wheelUnits = 0;
    rows.loadRows();
    EXPECT_EQ(rows.caption(3), "D Can (in)");
    EXPECT_EQ(rows.text(3), "3.9");
    EXPECT_NEAR(store.wheelCanDiameter, 10.0, 1e-4); // 2.54 x 3.937
    rows.leaveRow(3, rows.text(3));
    EXPECT_NEAR(store.wheelCanDiameter, 9.906, 1e-4); // 2.54 x 3.9
}

TEST_F(WheelRows, UsAndBackLeavesTheMetricValues) {
    rows.chooseUnits(0);
    EXPECT_EQ(rows.caption(2), "M Stick (oz)");
    rows.chooseUnits(1);
    EXPECT_EQ(rows.caption(2), "M Stick (g)");
    EXPECT_EQ(store.wheelCans, 4);
    EXPECT_NEAR(store.wheelStickLength, 100, 1e-4);
    EXPECT_NEAR(store.wheelStickMass, 200, 1e-4);
    EXPECT_NEAR(store.wheelCanDiameter, 10, 1e-5);
    EXPECT_NEAR(store.wheelCanHeight, 12, 1e-5);
    EXPECT_NEAR(store.wheelCanMass, 50, 1e-4);
    EXPECT_FLOAT_EQ(store.wheelEmptyTime, 10);
    EXPECT_FLOAT_EQ(store.wheelFillTime, 20);
    EXPECT_FLOAT_EQ(store.wheelFriction, 0.1f);
}

TEST_F(WheelRows, UsLimitsPullLengthsAndMassesButNotTheOtherRows) {
    store.wheelUnits = 0;
    store.wheelStickLength = 5; // cm, below 4 in
    store.wheelCanMass = 5000;  // g, above 80 oz
    store.wheelFillTime = 0;    // left for the box to pull in when it is left
    rows.loadRows();
    EXPECT_EQ(rows.text(1), "4.0");
    EXPECT_NEAR(store.wheelStickLength, 10.16, 1e-4);
    EXPECT_EQ(rows.text(5), "80.0");
    EXPECT_NEAR(store.wheelCanMass, 80 * 1000 / 35.28, 1e-2);
    EXPECT_FLOAT_EQ(store.wheelFillTime, 0);
}

struct EntryCase {
    const char* name;
    int row;
    const char* typed;
    const char* shown;
    float stored; // metric
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class EnteringAValue : public WheelRows, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EnteringAValue, ReadsTheLeadingNumberClampsAndStores) {
    const auto& c = GetParam();
    rows.loadRows();
    rows.leaveRow(c.row, c.typed);
    EXPECT_EQ(rows.text(c.row), c.shown);
    EXPECT_NEAR(qx::wheelField(store, c.row), c.stored, 1e-4);
}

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

INSTANTIATE_TEST_SUITE_P(Rows, LimitsLabel,
                         ::testing::Values(LimitsCase{"cans", 0, 1, "(2-6)"},
                                           LimitsCase{"metricStickMass", 2, 1, "(30-2300)"},
                                           LimitsCase{"usStickLength", 1, 0, "(4-120)"},
                                           LimitsCase{"usCanDiameter", 3, 0, "(.5-40)"},
                                           LimitsCase{"emptyTime", 6, 1, "(.1-1000)"},
                                           LimitsCase{"friction", 8, 0, "(0-1)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelKeys, DigitsPeriodAndBackspaceOnlyEnterAndTabMoveOn) {
    using qx::WheelKey;
    for (char32_t k : {U'0', U'7', U'9', U'.', U'\b'})
        EXPECT_EQ(qx::wheelKeyAction(k), WheelKey::Accept) << static_cast<int>(k);
    for (char32_t k : {U'\r', U'\t'})
        EXPECT_EQ(qx::wheelKeyAction(k), WheelKey::NextRow);
    for (char32_t k : {U'-', U'e', U'a', U' ', U',', U'\u00e9'})
        EXPECT_EQ(qx::wheelKeyAction(k), WheelKey::Discard) << static_cast<int>(k);
    EXPECT_EQ(qx::wheelNextRow(0), 1);
    EXPECT_EQ(qx::wheelNextRow(8), 0);
}

} // namespace
