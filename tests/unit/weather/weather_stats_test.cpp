// Weather statistics: the leading-number conversion, NiceAxis, the trends and the
// empty-data rules of the summary labels.
#include "sims/weather/weather_stats.h"

#include <array>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using qx::AxisRange;
using qx::DayRecords;

// The first pair is the span of the data, the second the axis ends expected for it.
struct AxisCase {
    const char* name;
    float low, high;
    float axisLow, axisHigh;
};
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class NiceAxisRows : public ::testing::TestWithParam<AxisCase> {};

TEST_P(NiceAxisRows, PicksTheRange) {
    const AxisCase& c = GetParam();
    const AxisRange r = qx::niceAxis(4, c.low, c.high);
    // A tolerance is used because ends in tenths, such as 29.4, have no exact float value.
    EXPECT_NEAR(r.low, c.axisLow, 1e-4f);
    EXPECT_NEAR(r.high, c.axisHigh, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Examples, NiceAxisRows,
                         ::testing::Values(AxisCase{"temperatureFallback", 30, 70, 30, 70},
                                           AxisCase{"pressureFallback", 25, 30, 25, 30},
                                           AxisCase{"oneAndAQuarter", 0, 1.25f, 0, 1.4f},
                                           AxisCase{"twoPointThree", 0, 2.3f, 0, 2.5f},
                                           AxisCase{"rescaledOnce", 12, 95, 0, 100},
                                           AxisCase{"belowZero", -5, 40, -10, 40},
                                           AxisCase{"aroundZero", -20, 15, -20, 20},
                                           AxisCase{"wholeInches", 28.1f, 30.9f, 28, 31},
                                           AxisCase{"tenthsOfInches", 29.5f, 30.4f, 29.4f, 30.4f},
                                           AxisCase{"twoPressures", 29.8f, 30.2f, 29.8f, 30.2f},
                                           AxisCase{"mildTemperatures", 50, 72, 50, 75},
                                           AxisCase{"wideTemperatures", 45, 88, 40, 90},
                                           AxisCase{"equalEndsWidenDown", 10, 10, 9, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NiceAxis, EndsOnARangeNoTableGivesInsteadOfLooping) {
    // These are the limits at which leadingNumber saturates, so a table with absurd entries can
    // produce this span. The call has to return, and with finite ends.
    const AxisRange r = qx::niceAxis(4, -1e30f, 1e30f);
    EXPECT_TRUE(std::isfinite(r.low) && std::isfinite(r.high));
}

struct NumberCase {
    const char* name;
    const char* text;
    float value;
};
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}
class LeadingNumberRows : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberRows, ReadsTheNumberAtTheStart) {
    EXPECT_FLOAT_EQ(qx::leadingNumber(GetParam().text), GetParam().value);
}

// Blanks before the number are skipped, and reading stops at the first character that cannot
// continue it: a second point, or a minus after a digit. Text without any digits gives 0, so
// "warm" and an empty cell read the same. A number too large is held at 1e30 and does not become
// infinity, which would spoil later sums.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberRows,
    ::testing::Values(NumberCase{"plain", "72", 72}, NumberCase{"negative", "-5", -5},
                      NumberCase{"blanksFirst", "  30.25", 30.25f},
                      NumberCase{"secondPointEnds", "1.2.3", 1.2f},
                      NumberCase{"minusAfterDigitsEnds", "7-3", 7},
                      NumberCase{"letters", "warm", 0}, NumberCase{"empty", "", 0},
                      NumberCase{"minusAlone", "-", 0}, NumberCase{"pointFirst", ".5", 0.5f},
                      NumberCase{"hugeSaturates", "9999999999999999999999999999999999999999",
                                 1e30f}),
    [](const auto& info) { return std::string(info.param.name); });

// The program takes the user's locale (the toolkit sets it at start); where the decimal
// mark is a comma, "29.8" must still read as 29.8, not 29.
// scripts/test makes the German locale (decimal comma) this reads under (scripts/deps).
TEST(LeadingNumber, ReadsAPointWhateverTheLocale) {
    // A null name only asks for the current setting. The answer is copied because the returned
    // buffer may be overwritten by the next setlocale call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    // The same locale is spelled differently from system to system, so the names are tried in turn
    // until one is accepted. A refused name leaves the current locale unchanged.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    // Nothing has to be restored before skipping, since no setlocale call succeeded on this path.
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/test makes one)";
    // Copied while the comma locale is in force; the buffer behind localeconv may change once the
    // old locale is back.
    const std::string point = std::localeconv()->decimal_point;
    const float pressure = qx::leadingNumber("29.8");
    const float prec = qx::leadingNumber("0.25");
    // The old locale returns before the first check, because a failed ASSERT leaves the function
    // at once and the tests after it would then run with a decimal comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // Confirms that the locale really used a comma; otherwise the two readings below would prove
    // nothing.
    ASSERT_EQ(point, ",") << comma;
    EXPECT_FLOAT_EQ(pressure, 29.8f) << comma;
    EXPECT_FLOAT_EQ(prec, 0.25f) << comma;
}

// Four hundred digits go beyond even a double, whose largest value is about 1.8e308, and the last
// text lies below its smallest. The first two stop at the limit with their sign kept; the tiny one
// becomes 0.
TEST(LeadingNumber, AVeryLongNumberSaturatesOrVanishes) {
    EXPECT_FLOAT_EQ(qx::leadingNumber(std::string(400, '9')), 1e30f);
    EXPECT_FLOAT_EQ(qx::leadingNumber("-" + std::string(400, '9')), -1e30f);
    EXPECT_FLOAT_EQ(qx::leadingNumber("0." + std::string(400, '0') + "1"), 0);
}

// A table with the given (day, field, text) cells filled.
struct Cell {
    // Both count from 1, as on the screen.
    int day, field;
    const char* text;
};
// Day and field are lowered by one to index the table, so {1, 2, "70"} fills r[0][1], the high of
// day 1. Days must be 1 to 60 and fields 1 to 6, as nothing here checks them. Cells not named stay
// empty.
DayRecords table(std::initializer_list<Cell> cells) {
    DayRecords r;
    for (const Cell& c : cells)
        r[static_cast<std::size_t>(c.day - 1)][static_cast<std::size_t>(c.field - 1)] = c.text;
    return r;
}

TEST(WeatherSummary, EmptyTableShowsFallbackAxesAndDashes) {
    // The labels of the plot before are handed in because the trend labels carry over when no new
    // trend can be worked out.
    qx::WeatherSummary previous;
    previous.lblHT = "+2.0";
    previous.lblLT = "-1.0";
    const qx::WeatherSummary s = qx::summariseWeather(DayRecords{}, previous);
    // Without readings the axes take fixed ranges: 30 to 70 for temperature, 25 to 30 for pressure
    // and a top of 1.0 for precipitation.
    EXPECT_EQ(s.lblTempH, "70");
    EXPECT_EQ(s.lblTempL, "30");
    EXPECT_EQ(s.lblPressH, "30");
    EXPECT_EQ(s.lblPressL, "25");
    EXPECT_EQ(s.lblPrecH, "1.0");
    for (const std::string* v : {&s.lblTHH, &s.lblTAH, &s.lblTLH, &s.lblTHL, &s.lblTAL, &s.lblTLL,
                                 &s.lblPresH, &s.lblPresL})
        EXPECT_EQ(*v, "---");
    // Precipitation differs from the other columns: an empty table means no rain, so it shows 0.00
    // and not dashes.
    EXPECT_EQ(s.lblPH, "0.00");
    EXPECT_EQ(s.lblPT, "0.00");
    EXPECT_EQ(s.lblHT, "+2.0");
    EXPECT_EQ(s.lblLT, "-1.0");
    EXPECT_TRUE(s.highs.empty() && s.lows.empty() && s.pressures.empty());
    EXPECT_TRUE(s.precipitation.empty());
    EXPECT_FALSE(s.highTrend || s.lowTrend);
}

// The highs rise by 2 per entry, which over 59 steps is 118, more than the label shows, so it
// reads "> 60". The lows rise by 1 and give +59.0, still within the limit.
TEST(WeatherSummary, SteepRiseShowsAboveSixty) {
    const auto s = qx::summariseWeather(table(
        {{1, 2, "70"}, {2, 2, "72"}, {3, 2, "74"}, {1, 3, "50"}, {2, 3, "51"}, {3, 3, "52"}}));
    EXPECT_EQ(s.lblHT, "> 60");
    EXPECT_EQ(s.lblLT, "+59.0");
    EXPECT_EQ(s.lblTHH, "74");
    EXPECT_EQ(s.lblTAH, "72");
    EXPECT_EQ(s.lblTLL, "50");
    EXPECT_EQ(s.highs.size(), 3u);
}

// Days 1 and 10 count as the first and second entry, so the rise from 70 to 71 is 1 per step and
// 59 in all. Measured in days it would be 1/9 per step, about 6.6. The line therefore runs from 70
// to 70 + 59 = 129, and a flat trend keeps its plus sign.
TEST(WeatherSummary, TrendCountsEntriesNotDays) {
    const auto s =
        qx::summariseWeather(table({{1, 2, "70"}, {10, 2, "71"}, {1, 3, "50"}, {10, 3, "50"}}));
    EXPECT_EQ(s.lblHT, "+59.0");
    ASSERT_TRUE(s.highTrend);
    EXPECT_FLOAT_EQ(s.highTrend->start, 70);
    EXPECT_FLOAT_EQ(s.highTrend->end, 129);
    EXPECT_EQ(s.lblLT, "+0.0");
}

TEST(WeatherSummary, FallingByOneADayShowsMinusFiftyNine) {
    DayRecords r;
    for (int d = 1; d <= 10; ++d) {
        // Index 1 is the high and index 2 the low. The highs go from 79 on day 1 to 70 on day 10,
        // a fall of 1 per entry, and 59 steps make -59.0.
        r[static_cast<std::size_t>(d - 1)][1] = std::to_string(80 - d);
        r[static_cast<std::size_t>(d - 1)][2] = "40";
    }
    EXPECT_EQ(qx::summariseWeather(r).lblHT, "-59.0");
}

// A line needs two points, so a single high draws no trend and the earlier label stays. The high
// itself still counts as data here because, with the low of 50, the temperatures span a range.
TEST(WeatherSummary, OneHighKeepsTheTrendLabel) {
    qx::WeatherSummary previous;
    previous.lblHT = "+1.5";
    const auto s = qx::summariseWeather(table({{4, 2, "70"}, {4, 3, "50"}}), previous);
    EXPECT_EQ(s.lblHT, "+1.5");
    EXPECT_FALSE(s.highTrend);
    EXPECT_EQ(s.lblTHH, "70");
}

TEST(WeatherSummary, PrecipitationWithoutAHighIsNotCounted) {
    const auto s = qx::summariseWeather(
        table({{1, 4, "0.25"}, {2, 2, "70"}, {2, 4, "0.1"}, {3, 2, "71"}, {3, 4, "0.05"}}));
    EXPECT_EQ(s.lblPH, "0.25");
    EXPECT_EQ(s.lblPT, "0.15");
    ASSERT_EQ(s.precipitation.size(), 2u);
    EXPECT_EQ(s.precipitation[0].day, 2);
    EXPECT_EQ(s.lblPrecH, "0.3");
}

TEST(WeatherSummary, OnlyNegativePrecipitationIsNoData) {
    // All the days are filled, because a table of blank cells gives 0.00 and not dashes. Index 3
    // is the precipitation field.
    DayRecords r;
    for (auto& day : r)
        day[3] = "-1";
    const auto s = qx::summariseWeather(r);
    EXPECT_EQ(s.lblPH, "---");
    EXPECT_EQ(s.lblPT, "---");
    EXPECT_EQ(s.precAxis.high, 1.0f);
}

// One reading has no span to draw, so it is treated as if there were none: dashes and no points,
// even though 30.1 is a valid value.
TEST(WeatherSummary, SinglePressureIsNoData) {
    const auto s = qx::summariseWeather(table({{3, 5, "30.1"}}));
    EXPECT_EQ(s.lblPresH, "---");
    EXPECT_EQ(s.lblPresL, "---");
    EXPECT_TRUE(s.pressures.empty());
}

// In inches the extremes carry two decimals and the axis ends one; this narrow span of 0.4 needs
// the tenths.
TEST(WeatherSummary, TwoPressuresSetExtremesAndTenthsOnTheAxis) {
    const auto s = qx::summariseWeather(table({{1, 5, "29.8"}, {2, 5, "30.2"}}));
    EXPECT_EQ(s.lblPresH, "30.20");
    EXPECT_EQ(s.lblPresL, "29.80");
    EXPECT_EQ(s.lblPressH, "30.2");
    EXPECT_EQ(s.lblPressL, "29.8");
    EXPECT_EQ(s.pressures.size(), 2u);
}

// Readings of this size drop one decimal in each place: 1020.0 for the extreme, 1020 on the axis.
// The lower end is rounded down from 1002.5 to 1000.
TEST(WeatherSummary, MillibarsUseWholeNumbers) {
    const auto s = qx::summariseWeather(table({{1, 5, "1002.5"}, {2, 5, "1020"}}));
    EXPECT_EQ(s.lblPresH, "1020.0");
    EXPECT_EQ(s.lblPressH, "1020");
    EXPECT_EQ(s.lblPressL, "1000");
}

// One axis serves both columns, so its span is 50 to 72, which niceAxis widens to 50 to 75.
TEST(WeatherSummary, TemperatureAxisFromLowestLowToHighestHigh) {
    const auto s = qx::summariseWeather(table({{1, 2, "72"}, {1, 3, "50"}}));
    EXPECT_EQ(s.lblTempH, "75");
    EXPECT_EQ(s.lblTempL, "50");
}

// A column without a single value has no data, whatever the other column holds; the
// other stands alone when its values span a range.
struct ColumnCase {
    const char* name;
    DayRecords records;
    std::array<const char*, 6> shown; // lblTHH, lblTAH, lblTLH, lblTHL, lblTAL, lblTLL
    const char* axisTop;
    const char* axisBottom;
    // The number of points expected in each column; a column shown with dashes draws none.
    std::size_t highs, lows; // points drawn
};
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}
class TemperatureColumnRows : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(TemperatureColumnRows, ShowOnlyWhatTheirOwnValuesSay) {
    const ColumnCase& c = GetParam();
    const auto s = qx::summariseWeather(c.records);
    // The order must match that of ColumnCase::shown, since the two are compared by index.
    const std::array<std::string, 6> shown = {s.lblTHH, s.lblTAH, s.lblTLH,
                                              s.lblTHL, s.lblTAL, s.lblTLL};
    // One side is a std::string, so the texts are compared and not the pointers.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], c.shown[i]) << "label " << i;
    EXPECT_EQ(s.lblTempH, c.axisTop);
    EXPECT_EQ(s.lblTempL, c.axisBottom);
    EXPECT_EQ(s.highs.size(), c.highs);
    EXPECT_EQ(s.lows.size(), c.lows);
}

// A lone value spans nothing, so a single 5000 or 40 gives dashes and the 30 to 70 axis. Two
// different values in one column are enough: lows of -5 and 3 average -1 and get an axis from -6
// to 4. With one high and one low, 72 and 50 make the span together, and each column shows its one
// value as highest, average and lowest.
INSTANTIATE_TEST_SUITE_P(Tables, TemperatureColumnRows,
                         ::testing::Values(ColumnCase{"oneHighOf5000",
                                                      table({{1, 2, "5000"}}),
                                                      {"---", "---", "---", "---", "---", "---"},
                                                      "70",
                                                      "30",
                                                      0,
                                                      0},
                                           ColumnCase{"highsAbove1000Alone",
                                                      table({{1, 2, "5000"}, {2, 2, "5100"}}),
                                                      {"5100", "5050", "5000", "---", "---", "---"},
                                                      "5100",
                                                      "5000",
                                                      2,
                                                      0},
                                           ColumnCase{"highsAlone",
                                                      table({{1, 2, "70"}, {3, 2, "74"}}),
                                                      {"74", "72", "70", "---", "---", "---"},
                                                      "74",
                                                      "70",
                                                      2,
                                                      0},
                                           ColumnCase{"lowsAlone",
                                                      table({{1, 3, "-5"}, {2, 3, "3"}}),
                                                      {"---", "---", "---", "3", "-1", "-5"},
                                                      "4",
                                                      "-6",
                                                      0,
                                                      2},
                                           ColumnCase{"oneLowAlone",
                                                      table({{1, 3, "40"}}),
                                                      {"---", "---", "---", "---", "---", "---"},
                                                      "70",
                                                      "30",
                                                      0,
                                                      0},
                                           ColumnCase{"bothColumns",
                                                      table({{1, 2, "72"}, {1, 3, "50"}}),
                                                      {"72", "72", "72", "50", "50", "50"},
                                                      "75",
                                                      "50",
                                                      1,
                                                      1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pressures in millibars lie above 1000: the lowest is a reading, never a start value.
TEST(WeatherSummary, MillibarReadingsAloneSetTheExtremes) {
    // Both readings are above 1000, so a search for the lowest that began at 1000 would wrongly
    // keep that number; 1013.0 shows it did not.
    const auto two = qx::summariseWeather(table({{1, 5, "1013"}, {2, 5, "1020"}}));
    EXPECT_EQ(two.lblPresH, "1020.0");
    EXPECT_EQ(two.lblPresL, "1013.0");
    const auto one = qx::summariseWeather(table({{1, 5, "1013"}}));
    EXPECT_EQ(one.lblPresH, "---");
    EXPECT_EQ(one.lblPresL, "---");
    EXPECT_TRUE(one.pressures.empty());
}

TEST(WeatherSummary, HighEqualToLowIsNoData) {
    // Both columns have a value, but highest and lowest are the same 60, so the shared axis has no
    // span and the temperatures count as missing.
    const auto s = qx::summariseWeather(table({{1, 2, "60"}, {1, 3, "60"}}));
    EXPECT_EQ(s.lblTHH, "---");
    EXPECT_TRUE(s.highs.empty());
}

} // namespace
