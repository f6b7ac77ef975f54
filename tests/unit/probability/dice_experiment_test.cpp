// The dice page's model: the convolution table, the plot's axes, and the run control.
#include "scripted_random.h"
#include "sims/probability/dice_experiment.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qx {
namespace {

using test::ScriptedRandom;

// The list starts at total 2, hence the index s - 2: a total of 7 reads entry 5, giving 6/36.
// Totals just outside 2 to 12 must give exactly zero.
TEST(DiceTheory, TwoDiceCountOneToSixToOneIn36ths) {
    const std::vector<int> ways = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
    for (int s = 2; s <= 12; ++s)
        EXPECT_FLOAT_EQ(DiceExperiment::diceTheory(2, s),
                        static_cast<float>(ways[static_cast<size_t>(s - 2)]) / 36.0f)
            << "total " << s;
    EXPECT_EQ(DiceExperiment::diceTheory(2, 1), 0.0f);
    EXPECT_EQ(DiceExperiment::diceTheory(2, 13), 0.0f);
}

// Totals of five dice run from 5 to 30 and are symmetric about 17.5, so 17 and 18 share the peak
// of 780 ways out of 6^5 = 7776. The extremes have one way each, all ones or all sixes.
TEST(DiceTheory, FiveDicePeakAtSeventeenAndEighteen) {
    EXPECT_EQ(DiceExperiment::diceTheory(5, 17), DiceExperiment::diceTheory(5, 18));
    EXPECT_FLOAT_EQ(DiceExperiment::diceTheory(5, 17), 780.0f / 7776.0f);
    EXPECT_FLOAT_EQ(DiceExperiment::diceTheory(5, 5), 1.0f / 7776.0f);
    EXPECT_FLOAT_EQ(DiceExperiment::diceTheory(5, 30), 1.0f / 7776.0f);
    EXPECT_EQ(DiceExperiment::diceTheory(5, 4), 0.0f);
}

TEST(DiceTheory, EveryRowSumsToOne) {
    for (int n = 1; n <= 5; ++n) {
        double sum = 0;
        // The range 1 to 30 covers every dice count, because totals a smaller set cannot reach add
        // zero. The tolerance allows for the float rounding of each term.
        for (int s = 1; s <= 30; ++s)
            sum += DiceExperiment::diceTheory(n, s);
        EXPECT_NEAR(sum, 1.0, 1e-6) << n << " dice";
    }
}

// Each row is chosen so that the expected count ends in exactly one half. Two dice make 6 in 5
// ways, so 90 rolls give 5 x 90 / 36 = 12.5, rounded to 12; three dice make 6 in 10 ways, so 162
// rolls give 10 x 162 / 216 = 7.5, rounded to 8.
struct TieRow {
    const char* name;
    int dice;
    int rolls;
    int total;
    int expected; // ways x rolls / 6^n is an exact half: the even neighbour
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const TieRow& row, std::ostream* os) { *os << row.name; }
};

class TheoryTies : public ::testing::TestWithParam<TieRow> {};

// In single precision such products land just above or below the half and rounded the
// wrong way (13 for 12.5, 7 for 7.5); whole numbers round them exactly.
TEST_P(TheoryTies, RoundToTheEvenNeighbour) {
    const TieRow& row = GetParam();
    ScriptedRandom random;
    DiceExperiment dice(random);
    dice.setDiceCount(row.dice);
    for (int i = 0; i < row.rolls; ++i)
        dice.rollOnce();
    // The tie exists only at this exact number of rolls, so the test stops here if some were not
    // counted.
    ASSERT_EQ(dice.totalRolls(), row.rolls);
    EXPECT_EQ(dice.theoryCount(row.total), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Dice, TheoryTies,
                         ::testing::Values(TieRow{"twoDice90RollsTotal6", 2, 90, 6, 12},    // 12.5
                                           TieRow{"twoDice90RollsTotal8", 2, 90, 8, 12},    // 12.5
                                           TieRow{"threeDice162RollsTotal6", 3, 162, 6, 8}, // 7.5
                                           TieRow{"threeDice162RollsTotal15", 3, 162, 15, 8}, // 7.5
                                           TieRow{"oneDie3RollsTotal1", 1, 3, 1, 0}),         // 0.5
                         [](const auto& info) { return std::string(info.param.name); });

// From two dice up, the top is 1.2 times the peak probability, such as 1.2 x 6/36 = 0.2. One die
// has 0.36 instead, where that rule would give 0.2.
struct AxisRow {
    const char* name;
    int dice;
    float top;                       // top of the vertical axis
    // Six labels per row, at the multiples of the dice count from n to 6n. Each has a leading
    // space, two-digit numbers included.
    std::vector<std::string> labels; // the numbers under the plot
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const AxisRow& row, std::ostream* os) { *os << row.name; }
};

class DiceAxes : public ::testing::TestWithParam<AxisRow> {};

TEST_P(DiceAxes, TopAndNumbersFollowTheDiceCount) {
    const AxisRow& row = GetParam();
    ScriptedRandom random;
    DiceExperiment dice(random);
    dice.setDiceCount(row.dice);
    // The expected tops are written to at most five decimals, so they are compared with a
    // tolerance; the left and right edges are small whole numbers and must match exactly.
    EXPECT_NEAR(dice.plotTop(), row.top, 1e-4);
    // The axis leaves one unit free on each side of the possible totals: two dice reach from 2 to
    // 12, so the plot runs from 1 to 13.
    EXPECT_EQ(dice.plotLeft(), row.dice - 1.0f);
    EXPECT_EQ(dice.plotRight(), 6.0f * row.dice + 1);
    std::vector<std::string> labels;
    for (const auto& [s, text] : dice.axisLabels())
        labels.push_back(text);
    EXPECT_EQ(labels, row.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Dice, DiceAxes,
    ::testing::Values(AxisRow{"one", 1, 0.36f, {" 1", " 2", " 3", " 4", " 5", " 6"}},
                      AxisRow{"two", 2, 0.2f, {" 2", " 4", " 6", " 8", " 10", " 12"}},
                      AxisRow{"three", 3, 0.15f, {" 3", " 6", " 9", " 12", " 15", " 18"}},
                      AxisRow{"four", 4, 0.13519f, {" 4", " 8", " 12", " 16", " 20", " 24"}},
                      AxisRow{"five", 5, 0.12037f, {" 5", " 10", " 15", " 20", " 25", " 30"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiceExperiment, OneDieTheoryCurveIsFlat) {
    ScriptedRandom random;
    DiceExperiment dice(random);
    dice.setDiceCount(1);
    const auto curve = dice.theoryCurve();
    // One point for each total from 1 to 6, all equally likely.
    ASSERT_EQ(curve.size(), 6u);
    for (const auto& p : curve)
        EXPECT_FLOAT_EQ(p.y, 1.0f / 6.0f);
}

TEST(DiceExperiment, RollShowsFacesAtTheirPlacesAndCountsTheTotal) {
    // Faces 1, 6 and 4 (0.999 must still give six).
    ScriptedRandom random{0.0f, 0.99999994f, 0.55f};
    // A draw picks the sixth of the unit range it falls in: 0.55 x 6 = 3.3 lies in the fourth, so
    // the face is 4. The second draw is the largest float below one and must not spill over to a
    // seventh face.
    DiceExperiment dice(random);
    dice.setDiceCount(3);
    dice.rollOnce();
    EXPECT_EQ(dice.face(0), 1);
    EXPECT_EQ(dice.face(2), 6);
    EXPECT_EQ(dice.face(4), 4);
    // Three dice lie at places 0, 2 and 4, so place 1 stays empty.
    EXPECT_TRUE(dice.placeUsed(2));
    EXPECT_FALSE(dice.placeUsed(1));
    EXPECT_EQ(dice.totalText(), "11");
    EXPECT_EQ(dice.rollsText(), "1");
    EXPECT_EQ(dice.totalCount(11), 1);
    // The curve has a point for every possible total, 3 to 18, even though only 11 has been
    // rolled.
    EXPECT_EQ(dice.observedCurve().size(), 16u);
}

TEST(DiceExperiment, RunOfOneRollRollsOnceAndStops) {
    ScriptedRandom random;
    DiceExperiment dice(random);
    dice.setDiceCount(2);
    dice.setRollCount(1);
    dice.toggleRun();
    // The tick that makes the last roll still returns true although the run is over afterwards, so
    // its result tells whether a roll was made, and running() tells whether more will follow.
    EXPECT_TRUE(dice.tick());
    EXPECT_FALSE(dice.running());
    EXPECT_EQ(dice.totalRolls(), 1);
}

TEST(DiceExperiment, ChangingDiceClearsButChangingRollsKeepsTotals) {
    ScriptedRandom random;
    DiceExperiment dice(random);
    dice.setDiceCount(2);
    for (int i = 0; i < 5; ++i)
        dice.rollOnce();
    dice.setRollCount(40);
    EXPECT_EQ(dice.totalRolls(), 5);
    dice.setDiceCount(3);
    EXPECT_EQ(dice.totalRolls(), 0);
    EXPECT_EQ(dice.rollsText(), "0");
    EXPECT_EQ(dice.totalText(), "0");
    // Scans every total that up to five dice can reach, so counts left over from the two-dice
    // rolls would show as well.
    for (int s = 0; s <= 30; ++s)
        EXPECT_EQ(dice.totalCount(s), 0);
}

TEST(DiceExperiment, AtTheCapARunningExperimentStopsWithoutRolling) {
    ScriptedRandom random;
    DiceExperiment dice(random);
    dice.setDiceCount(1);
    for (int i = 0; i < DiceExperiment::kMaxTotal; ++i)
        dice.rollOnce();
    // The total is already at the cap, so the tick returns false, makes no roll and leaves the run
    // switched off.
    dice.toggleRun();
    EXPECT_FALSE(dice.tick());
    EXPECT_FALSE(dice.running());
    EXPECT_EQ(dice.totalRolls(), 10000);
}

TEST(DiceExperiment, ReportSplitsTheTotalsIntoTwoBlocks) {
    // These are the midpoints of the totals, 3.5 x n, rounded down: five dice give 17.5, hence 17.
    const std::vector<int> split = {3, 7, 10, 14, 17};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(DiceExperiment::reportSplit(n), split[static_cast<size_t>(n - 1)]);
}

} // namespace
} // namespace qx
