// The coin page's model: the binomial table, the rounded Theory column, the run that
// ends itself, the cap, and which changes keep or clear the totals.
#include "scripted_random.h"
#include "sims/probability/coin_experiment.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qx {
namespace {

using test::ScriptedRandom;

// Piece numbers count from 1 and the returned places from 0, across five places. Each layout
// mirrors about place 2: three pieces sit at 0, 2 and 4, and two sit at 1 and 3, leaving the
// middle empty.
TEST(SlotLayout, PlacesPiecesSymmetricallyAndRejectsOtherIndices) {
    const std::vector<std::vector<int>> expected = {
        {2}, {1, 3}, {0, 2, 4}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};
    for (int n = 1; n <= 5; ++n)
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(slotLayout(n, i),
                      expected[static_cast<size_t>(n - 1)][static_cast<size_t>(i - 1)])
                << "n=" << n << " i=" << i;
    // Three ways to be out of range, each answered with -1: a piece number past the count, a count
    // below one and a count above five.
    EXPECT_EQ(slotLayout(3, 4), -1);
    EXPECT_EQ(slotLayout(0, 1), -1);
    EXPECT_EQ(slotLayout(6, 1), -1);
}

// One row per coin count. The ways list needs coins + 1 entries, since the test indexes it by
// number of heads from 0 to coins.
struct TheoryRow {
    const char* name;
    int coins;
    std::vector<int> ways; // C(n, k)
    // For two to five coins this is 1.2 times the largest probability, such as 1.2 x 3/8 = 0.45
    // for three. One coin does not fit that pattern: its top is 0.96, where 1.2 x 1/2 would give
    // 0.6.
    float plotTop;         // top of the vertical axis
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const TheoryRow& row, std::ostream* os) { *os << row.name; }
};

class CoinTheoryTable : public ::testing::TestWithParam<TheoryRow> {};

TEST_P(CoinTheoryTable, HoldsExactBinomialProbabilitiesAndAxisTop) {
    const TheoryRow& row = GetParam();
    // All 2^n outcomes are equally likely. Dividing a small whole number by a power of two is
    // exact in a float (10/32 = 0.3125), so the loop can compare with EXPECT_EQ and needs no
    // tolerance.
    const float denominator = static_cast<float>(1 << row.coins);
    for (int k = 0; k <= row.coins; ++k)
        EXPECT_EQ(CoinExperiment::coinTheory(row.coins, k),
                  static_cast<float>(row.ways[static_cast<size_t>(k)]) / denominator)
            << "k=" << k;
    // More heads than coins is impossible, and the table must answer zero for it.
    EXPECT_EQ(CoinExperiment::coinTheory(row.coins, row.coins + 1), 0.0f);
    ScriptedRandom random;
    CoinExperiment coins(random);
    coins.setCoinCount(row.coins);
    EXPECT_FLOAT_EQ(coins.plotTop(), row.plotTop);
}

INSTANTIATE_TEST_SUITE_P(Coins, CoinTheoryTable,
                         ::testing::Values(TheoryRow{"one", 1, {1, 1}, 0.96f},
                                           TheoryRow{"two", 2, {1, 2, 1}, 0.6f},
                                           TheoryRow{"three", 3, {1, 3, 3, 1}, 0.45f},
                                           TheoryRow{"four", 4, {1, 4, 6, 4, 1}, 0.45f},
                                           TheoryRow{"five", 5, {1, 5, 10, 10, 5, 1}, 0.375f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One coin gives just two points, at zero and one heads, both at 1/2. With no toss made yet, the
// observed curve has no points at all instead of a row of zeros.
TEST(CoinExperiment, OneCoinTheoryCurveIsFlatAtOneHalf) {
    ScriptedRandom random;
    CoinExperiment coins(random);
    coins.setCoinCount(1);
    const auto curve = coins.theoryCurve();
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_EQ(curve[0].x, 0.0f);
    EXPECT_EQ(curve[1].x, 1.0f);
    EXPECT_EQ(curve[0].y, 0.5f);
    EXPECT_EQ(curve[1].y, 0.5f);
    EXPECT_TRUE(coins.observedCurve().empty());
}

// The unrounded value is tosses x 1/2. One toss gives 0.5, which rounding half up would show as 1;
// three give 1.5, which truncation would show as 1. Together the two rows pin down rounding to
// even.
struct RoundingRow {
    const char* name;
    int tosses;
    std::string theory; // both Theory labels, one coin
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const RoundingRow& row, std::ostream* os) { *os << row.name; }
};

class OneCoinTheoryLabels : public ::testing::TestWithParam<RoundingRow> {};

TEST_P(OneCoinTheoryLabels, RoundHalfToEven) {
    ScriptedRandom random;
    CoinExperiment coins(random);
    coins.setCoinCount(1);
    // No draws are scripted because Theory depends on the number of tosses, not on which faces
    // came up.
    for (int i = 0; i < GetParam().tosses; ++i)
        coins.flipOnce();
    EXPECT_EQ(coins.theoryText(0), GetParam().theory);
    EXPECT_EQ(coins.theoryText(1), GetParam().theory);
}

INSTANTIATE_TEST_SUITE_P(Coins, OneCoinTheoryLabels,
                         ::testing::Values(RoundingRow{"halfRoundsToZero", 1, "0"},
                                           RoundingRow{"oneAndAHalfRoundsToTwo", 3, "2"},
                                           RoundingRow{"exactTwo", 4, "2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoinExperiment, ThreeCoinsShowActualAndTheoryAfterOneAndTwoTosses) {
    // First toss: heads, heads, tails; second: tails, heads, tails.
    ScriptedRandom random{0.1f, 0.2f, 0.9f, 0.7f, 0.3f, 0.6f};
    // Each toss uses three draws, one per coin in order. In this script the draws up to 0.3 are
    // heads and those from 0.6 are tails.
    CoinExperiment coins(random);
    coins.setCoinCount(3);
    coins.flipOnce();
    EXPECT_EQ(coins.frameCaption(), "Totals For 1 Flips");
    // Indexed by number of heads: the first toss had two, so only entry 2 is counted. Theory still
    // reads 0 everywhere, as 1/8 and 3/8 of one toss both round down.
    const std::vector<std::string> actual1 = {"0", "0", "1", "0"};
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(coins.actualText(k), actual1[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(coins.theoryText(k), "0") << k;
    }
    // Faces are asked for by place, not by coin number: three coins occupy places 0, 2 and 4.
    EXPECT_EQ(coins.face(0), CoinFace::Heads);
    EXPECT_EQ(coins.face(2), CoinFace::Heads);
    EXPECT_EQ(coins.face(4), CoinFace::Tails);

    coins.flipOnce();
    const std::vector<std::string> actual2 = {"0", "1", "1", "0"};
    // Two tosses give 2 x 1/8 = 0.25, rounded to 0, at the ends and 2 x 3/8 = 0.75, rounded to 1,
    // in the middle.
    const std::vector<std::string> theory2 = {"0", "1", "1", "0"};
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(coins.actualText(k), actual2[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(coins.theoryText(k), theory2[static_cast<size_t>(k)]) << k;
    }
    const auto observed = coins.observedCurve();
    ASSERT_EQ(observed.size(), 4u);
    // The observed curve plots shares of the tosses, not counts: one toss out of two is 0.5.
    EXPECT_EQ(observed[1].y, 0.5f);
    EXPECT_EQ(observed[2].y, 0.5f);
}

TEST(CoinExperiment, RunOf500TossesStopsItselfAndTotalsCarryOver) {
    ScriptedRandom random;
    CoinExperiment coins(random);
    coins.setCoinCount(2);
    coins.setFlipCount(500);
    coins.toggleRun();
    int ticks = 0;
    // The limit of 1000 keeps a run that never ends from hanging the test; the count below then
    // fails instead.
    while (coins.running() && ticks < 1000) {
        coins.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 500);
    EXPECT_EQ(coins.totalFlips(), 500);
    EXPECT_FALSE(coins.tick()); // idle ticks do nothing
    // A second run starts its own count from zero while the grand total goes on from 500, so the
    // two counters part here.
    coins.toggleRun();
    coins.tick();
    EXPECT_EQ(coins.runFlips(), 1);
    EXPECT_EQ(coins.totalFlips(), 501);
}

TEST(CoinExperiment, ChangingCoinsClearsButChangingFlipsKeepsTotals) {
    ScriptedRandom random;
    CoinExperiment coins(random);
    coins.setCoinCount(3);
    for (int i = 0; i < 7; ++i)
        coins.flipOnce();
    // The flip count only sets the length of a run, so the seven tosses stay valid. A new coin
    // count changes what each total means, so everything is cleared.
    coins.setFlipCount(20);
    EXPECT_EQ(coins.totalFlips(), 7);
    EXPECT_EQ(coins.frameCaption(), "Totals For 7 Flips");
    coins.setCoinCount(4);
    EXPECT_EQ(coins.totalFlips(), 0);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(coins.headsCount(k), 0);
        EXPECT_EQ(coins.actualText(k), "0");
    }
    EXPECT_EQ(coins.frameCaption(), "Totals For 0 Flips");
}

// The setters clamp instead of rejecting: 9 coins become 5, -3 flips become 1 and 32000 flips
// become 500.
TEST(CoinExperiment, OutOfRangeCountsArePulledIntoRange) {
    ScriptedRandom random;
    CoinExperiment coins(random);
    coins.setCoinCount(9);
    coins.setFlipCount(-3);
    EXPECT_EQ(coins.coins(), 5);
    EXPECT_EQ(coins.flips(), 1);
    coins.setFlipCount(32000);
    EXPECT_EQ(coins.flips(), 500);
}

TEST(CoinExperiment, AtTheCapARunningExperimentStopsWithoutTossing) {
    ScriptedRandom random;
    CoinExperiment coins(random);
    coins.setCoinCount(1);
    // Single flips count towards the same cap as runs, so the total can be filled without starting
    // a run.
    for (int i = 0; i < CoinExperiment::kMaxTotal; ++i)
        coins.flipOnce();
    ASSERT_EQ(coins.totalFlips(), 10000);
    coins.toggleRun();
    EXPECT_FALSE(coins.tick());
    EXPECT_FALSE(coins.running());
    EXPECT_EQ(coins.totalFlips(), 10000);
    // Each toss lands in exactly one heads count, so the two must add up to the total.
    EXPECT_EQ(coins.headsCount(0) + coins.headsCount(1), 10000);
    EXPECT_EQ(coins.theoryText(0), "5000");
}

} // namespace
} // namespace qx
