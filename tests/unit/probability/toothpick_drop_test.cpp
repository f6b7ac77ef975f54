// The toothpick drop: line spacing, the touch-counts-as-cross rule, the 2D/C label and
// the cap of 10,000 drops.
#include "scripted_random.h"
#include "sims/probability/toothpick_drop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace qx {
namespace {

using test::ScriptedRandom;

constexpr int kWidth = 341, kHeight = 365; // d = round(365 / 7) = 52

TEST(ToothpickDrop, SixLinesAreOneSpacingApart) {
    ScriptedRandom random;
    const ToothpickDrop drop(random, kWidth, kHeight);
    EXPECT_EQ(drop.spacing(), 52);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(drop.lineY(i), 52 * (i + 1));
}

struct HorizontalRow {
    const char* name;
    float centreDraw; // the draw that places the centre height
    int centreY;      // round(26 + draw x 312)
    bool crosses;
    int linesRedrawn;
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const HorizontalRow& row, std::ostream* os) { *os << row.name; }
};

class HorizontalToothpick : public ::testing::TestWithParam<HorizontalRow> {};

TEST_P(HorizontalToothpick, CrossesOnlyWhenItLiesOnALine) {
    const HorizontalRow& row = GetParam();
    // Centre x, centre y, angle 0 (draw 0.5), colour.
    ScriptedRandom random{0.5f, row.centreDraw, 0.5f, 0.0f};
    ToothpickDrop drop(random, kWidth, kHeight);
    const Toothpick t = drop.dropOne();
    EXPECT_DOUBLE_EQ(t.y1, row.centreY);
    EXPECT_DOUBLE_EQ(t.y2, row.centreY);
    EXPECT_NEAR(t.x2 - t.x1, 52, 1e-3);
    EXPECT_EQ(t.crossed, row.crosses);
    EXPECT_EQ(t.linesRedrawn, row.linesRedrawn);
    EXPECT_EQ(t.colour, 9);
    EXPECT_EQ(drop.crosses(), row.crosses ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Toothpicks, HorizontalToothpick,
    ::testing::Values(HorizontalRow{"onFirstLine", 26.0f / 312, 52, true, 1},
                      HorizontalRow{"justBelowFirstLine", 27.0f / 312, 53, false, 6},
                      HorizontalRow{"onThirdLine", 130.0f / 312, 156, true, 3},
                      HorizontalRow{"betweenLines", 150.0f / 312, 176, false, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToothpickDrop, AnEndTouchingALineCountsAsACrossing) {
    // Upright (angle pi/2), centre 26 below the first line: the upper end is on line 2.
    ScriptedRandom random{0.5f, 52.0f / 312, 0.25f, 0.99f};
    ToothpickDrop drop(random, kWidth, kHeight);
    const Toothpick t = drop.dropOne();
    EXPECT_DOUBLE_EQ(t.y1, 52);
    EXPECT_DOUBLE_EQ(t.y2, 104);
    EXPECT_TRUE(t.crossed);
    EXPECT_EQ(t.colour, 14);
}

TEST(ToothpickDrop, PiLabelShowsTwoDropsPerCrossingOrZeroOrNothing) {
    ScriptedRandom random{0.5f, 26.0f / 312, 0.5f, 0.0f, 0.5f, 150.0f / 312, 0.5f, 0.0f};
    ToothpickDrop drop(random, kWidth, kHeight);
    EXPECT_EQ(drop.piText(), "");
    drop.dropOne(); // crosses
    EXPECT_EQ(drop.dropsText(), "1");
    EXPECT_EQ(drop.hitsText(), "1");
    EXPECT_EQ(drop.piText(), "2.0000000");
    drop.dropOne(); // misses
    EXPECT_EQ(drop.piText(), "4.0000000");
    drop.clear();
    EXPECT_EQ(drop.dropsText(), "0");
    EXPECT_EQ(drop.hitsText(), "0");
    EXPECT_EQ(drop.piText(), "");
    random.push({0.5f, 150.0f / 312, 0.5f, 0.0f});
    drop.dropOne();
    EXPECT_EQ(drop.piText(), "0");
}

TEST(ToothpickDrop, RunDropsItsGroupThenStopsAndTheCapHoldsAt10000) {
    ScriptedRandom random;
    ToothpickDrop drop(random, kWidth, kHeight);
    drop.setPickCount(500);
    for (int run = 0; run < 20; ++run) {
        drop.toggle();
        while (drop.running())
            drop.tick();
    }
    EXPECT_EQ(drop.drops(), 10000);
    drop.toggle();
    EXPECT_FALSE(drop.tick());
    EXPECT_FALSE(drop.running());
    EXPECT_EQ(drop.drops(), 10000);
    EXPECT_EQ(drop.dropsText(), "10000");
    // 20000 / C still fits; the estimate lands near pi.
    EXPECT_NEAR(std::stod(drop.piText()), 3.14159, 0.15);
}

// A toothpick as long as the spacing crosses with chance 2/pi, so 2D/C must centre on pi:
// many seeded runs of 10,000 drops, their mean within three standard errors of it.
// Crossings tested on heights rounded to whole pixels sat near 3.06, far below.
TEST(ToothpickDrop, LongRunsEstimatePiWithoutBias) {
    SeededRandom random(20240601);
    constexpr int kRuns = 400;
    double sum = 0, sumSquares = 0;
    for (int run = 0; run < kRuns; ++run) {
        ToothpickDrop drop(random, kWidth, kHeight);
        while (drop.drops() < ToothpickDrop::kMaxTotal)
            drop.dropOne();
        const double estimate = 2.0 * drop.drops() / drop.crosses();
        sum += estimate;
        sumSquares += estimate * estimate;
    }
    const double mean = sum / kRuns;
    const double spread = std::sqrt((sumSquares - kRuns * mean * mean) / (kRuns - 1));
    const double standardError = spread / std::sqrt(double(kRuns));
    EXPECT_LT(std::abs(mean - std::numbers::pi), 3 * standardError)
        << "mean " << mean << ", standard error " << standardError;
}

TEST(ToothpickDrop, TheRecordKeepsEveryDropUntilCleared) {
    ScriptedRandom random{0.5f, 0.25f, 0.5f, 0.0f, 0.5f, 150.0f / 312, 0.5f, 0.0f};
    ToothpickDrop drop(random, kWidth, kHeight);
    drop.dropOne(); // on the second line
    drop.dropOne(); // between lines
    ASSERT_EQ(drop.record().size(), 2u);
    EXPECT_TRUE(drop.record()[0].crossed);
    EXPECT_DOUBLE_EQ(drop.record()[0].y1, 104);
    EXPECT_FALSE(drop.record()[1].crossed);
    drop.clear();
    EXPECT_TRUE(drop.record().empty());
}

TEST(ToothpickDrop, PickCountIsPulledIntoRange) {
    ScriptedRandom random;
    ToothpickDrop drop(random, kWidth, kHeight);
    drop.setPickCount(0);
    EXPECT_EQ(drop.pickCount(), 1);
    drop.setPickCount(999);
    EXPECT_EQ(drop.pickCount(), 500);
}

} // namespace
} // namespace qx
