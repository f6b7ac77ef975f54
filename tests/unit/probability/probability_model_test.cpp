// The Probability window's model: the experiments set up from the stored choices, the
// choices kept as the experiments took them, each page's timer started and stopped by
// its experiment's run, and the effects handed to the page they belong to.
#include "scripted_random.h"
#include "sims/probability/probability_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace qx {
namespace {

using test::ScriptedRandom;
using Id = ProbabilityPageId;

// Each value differs from the others and lies inside its range, so a model that mixed two of them
// up or pulled one in would show. The run lengths matter too: two flips is a run that outlasts one
// tick and ends on the second, which the timer tests below rely on.
ProbabilitySettings choices() {
    return {.coins = 3, .flips = 2, .dice = 4, .rolls = 7, .toothpicks = 20};
}

// The tests drive the model by its own calls and judge it by the effects it queues. The model
// starts with effects already waiting, so a test that checks an exact list drains them first.
class ProbabilityModelTest : public ::testing::Test {
  protected:
    ProbabilityModelTest() { random.fallback = 0.25f; }
    // The effects since the last call, of one type.
    template <class E> std::vector<E> taken() {
        // Taking the effects empties the queue, and those of other types are dropped here. Asking
        // for one type and then another therefore loses the second; a test that needs several
        // types, or their order, calls takeEffects() itself.
        std::vector<E> out;
        for (const ProbabilityEffect& e : model.takeEffects())
            if (const E* one = std::get_if<E>(&e)) out.push_back(*one);
        return out;
    }
    // Must stay declared before the model: members are built in order of declaration, and the
    // model draws its opening dice faces from this source while it is being built.
    ScriptedRandom random{0.0f, 0.2f, 0.4f, 0.6f, 0.99f}; // the dice faces at opening
    ProbabilityModel model{choices(), random};
};

TEST_F(ProbabilityModelTest, OpensEveryExperimentWithTheStoredChoices) {
    EXPECT_EQ(model.coins().coins(), 3);
    EXPECT_EQ(model.coins().flips(), 2);
    EXPECT_EQ(model.dice().dice(), 4);
    EXPECT_EQ(model.dice().rolls(), 7);
    EXPECT_EQ(model.toothpicks().pickCount(), 20);
    // The dice show random faces, drawn at opening and nothing else.
    EXPECT_EQ(random.drawn, 5);
    // A face is the whole part of six times the draw, plus one: 0.2 gives 1.2 and so face 2, 0.99
    // gives 5.94 and so face 6. All five places have a face although only four dice are chosen.
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(model.dice().face(place), std::vector<int>({1, 2, 3, 4, 6})[place]) << place;
    const ProbabilitySettings& s = model.settings();
    EXPECT_EQ(s.coins, 3);
    EXPECT_EQ(s.rolls, 7);
    EXPECT_EQ(s.toothpicks, 20);
    EXPECT_EQ(model.state().run, RunState::Ready);
    // The plots are scaled for their pieces; no timer runs.
    EXPECT_TRUE(taken<PageTimer>().empty());
}

// One number serves both ranges: as it stands for the pieces, and times 100 for the flips, rolls
// and toothpicks. Asking 9 thus tries 9 pieces, kept as 5, and 900 per run, kept as 500.
struct ChoiceRow {
    const char* name;
    int asked;
    std::int16_t kept; // the experiment's range: 1..5 pieces, 1..500 per run
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const ChoiceRow& row, std::ostream* os) { *os << row.name; }
};

// Builds its own model in the test body rather than using the fixture above, since the dice faces
// play no part here.
class ChoicesKept : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(ChoicesKept, AsTheExperimentsTookThem) {
    const ChoiceRow& row = GetParam();
    ScriptedRandom random;
    ProbabilityModel model(choices(), random);
    model.setPieceCount(Id::Coins, row.asked);
    model.setPerRun(Id::Coins, row.asked * 100);
    model.setPieceCount(Id::Dice, row.asked);
    model.setPerRun(Id::Dice, row.asked * 100);
    model.setPickCount(row.asked * 100);
    // The expected value is worked out from the row: 2 gives 200, 0 gives 1 and 9 gives 500. The
    // cast comes before the clamp, so a new row must keep asked times 100 within 16 bits, which
    // means at most 327.
    const std::int16_t perRun =
        std::clamp<std::int16_t>(static_cast<std::int16_t>(row.asked * 100), 1, 500);
    const ProbabilitySettings& s = model.settings();
    EXPECT_EQ(s.coins, row.kept);
    EXPECT_EQ(s.dice, row.kept);
    EXPECT_EQ(s.flips, perRun);
    EXPECT_EQ(s.rolls, perRun);
    EXPECT_EQ(s.toothpicks, perRun);
    // The settings and the experiments are checked apart, because a choice stored as asked while
    // the experiment pulled it in would leave the two disagreeing.
    EXPECT_EQ(model.coins().coins(), row.kept);
    EXPECT_EQ(model.toothpicks().pickCount(), perRun);
}

INSTANTIATE_TEST_SUITE_P(Choices, ChoicesKept,
                         ::testing::Values(ChoiceRow{"inRange", 2, 2}, ChoiceRow{"zero", 0, 1},
                                           ChoiceRow{"tooMany", 9, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TimerRow {
    const char* name;
    Id page;
    int periodMs;
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const TimerRow& row, std::ostream* os) { *os << row.name; }
};

// WithParamInterface adds the parameter to a fixture that is already a Test. TestWithParam would
// bring in a second Test base and make the class ambiguous.
class PageTimers : public ProbabilityModelTest, public ::testing::WithParamInterface<TimerRow> {};

TEST_P(PageTimers, StartWithTheRunAndStopWithIt) {
    const TimerRow& row = GetParam();
    // The toothpicks get a board before their run starts; for the other pages the call does no
    // harm, so one body serves all four rows.
    model.setToothpickBoard(341, 365);
    // Drops what opening and the new board size queued, leaving only the effects of the toggle to
    // compare.
    model.takeEffects();
    model.toggleRun(row.page);
    EXPECT_EQ(taken<PageTimer>(), (std::vector<PageTimer>{{row.page, fx::Timer{row.periodMs}}}));
    EXPECT_EQ(model.state().run, RunState::Running);
    // One tick must not finish the run, or the next toggle would start a new one instead of
    // stopping this one. Two flips are just enough for the coins.
    model.tick(row.page);
    EXPECT_TRUE(taken<PageTimer>().empty()); // still running
    model.toggleRun(row.page);
    // A default Timer is the order to stop; a running one carries its period.
    EXPECT_EQ(taken<PageTimer>(), (std::vector<PageTimer>{{row.page, fx::Timer{}}}));
    EXPECT_EQ(model.state().run, RunState::Ready);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTimers,
                         ::testing::Values(TimerRow{"coins", Id::Coins, 100},
                                           TimerRow{"marbles", Id::Marbles, 100},
                                           TimerRow{"dice", Id::Dice, 100},
                                           TimerRow{"toothpicks", Id::Toothpicks, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProbabilityModelTest, ARunThatEndsByItselfStopsItsTimerAndSaysSo) {
    model.toggleRun(Id::Coins); // two flips a run
    model.tick(Id::Coins);
    // Clears away the start of the timer and the effects of the first flip, so that only the
    // closing tick is compared.
    model.takeEffects();
    model.tick(Id::Coins);
    const std::vector<ProbabilityEffect> effects = model.takeEffects();
    // The order counts: the last flip is drawn and the end announced before the timer stops. The
    // redraw carries false here, while the one after a clear carries true.
    const std::vector<ProbabilityEffect> expected = {
        PlotRedraw{Id::Coins, false}, PageRunEnded{Id::Coins}, PageTimer{Id::Coins, fx::Timer{}}};
    EXPECT_EQ(effects, expected);
}

TEST_F(ProbabilityModelTest, AnotherPagesRunGoesOnWhileOneStops) {
    model.toggleRun(Id::Coins);
    model.toggleRun(Id::Dice);
    model.toggleRun(Id::Coins);
    model.takeEffects();
    EXPECT_FALSE(model.running(Id::Coins));
    EXPECT_TRUE(model.running(Id::Dice));
    // The shared state stays Running as long as one page runs, so it cannot tell which page that
    // is; running() answers for a single page.
    EXPECT_EQ(model.state().run, RunState::Running);
    model.tick(Id::Coins); // a stray tick of a stopped page does nothing
    EXPECT_EQ(model.coins().totalFlips(), 0);
    EXPECT_TRUE(model.takeEffects().empty());
}

TEST_F(ProbabilityModelTest, ANewNumberOfPiecesDuringARunStopsItsTimer) {
    model.toggleRun(Id::Dice);
    model.takeEffects();
    model.setPieceCount(Id::Dice, 2); // clears, which ends the run
    const std::vector<ProbabilityEffect> effects = model.takeEffects();
    // A run cut short by a clear stops its timer but sends no PageRunEnded, unlike a run that used
    // up its flips.
    const std::vector<ProbabilityEffect> expected = {PlotRedraw{Id::Dice, true},
                                                     PageTimer{Id::Dice, fx::Timer{}}};
    EXPECT_EQ(effects, expected);
}

TEST_F(ProbabilityModelTest, MarbleSoundsAreTheWindowsAndItsDrawingTheBoards) {
    model.takeEffects();
    model.toggleRun(Id::Marbles);
    model.tick(Id::Marbles);
    const std::vector<ProbabilityEffect> effects = model.takeEffects();
    // An assertion rather than an expectation, since the lines below index up to effects[4] and a
    // shorter list would be read past its end.
    ASSERT_EQ(effects.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<DrawMarble>(effects[0])); // at the top
    EXPECT_EQ(effects[1], (ProbabilityEffect{PageTimer{Id::Marbles, fx::Timer{100}}}));
    // The sound travels as a plain fx effect with no page id, whereas the timer names its page.
    EXPECT_EQ(effects[2],
              (ProbabilityEffect{fx::PlaySound{kBoingSound, fx::SoundMode::Asynchronous}}));
    EXPECT_TRUE(std::holds_alternative<EraseMarble>(effects[3]));
    EXPECT_TRUE(std::holds_alternative<DrawMarble>(effects[4]));
}

TEST_F(ProbabilityModelTest, TheToothpickBoardFollowsItsSizeAndKeepsTheCounts) {
    model.setToothpickBoard(341, 365);
    model.toggleRun(Id::Toothpicks);
    // Three ticks of a run of twenty drop three toothpicks and leave the run unfinished.
    for (int i = 0; i < 3; ++i)
        model.tick(Id::Toothpicks);
    model.takeEffects();
    model.setToothpickBoard(400, 700);
    EXPECT_EQ(model.toothpicks().spacing(), 100);
    EXPECT_EQ(model.toothpicks().width(), 400);
    EXPECT_EQ(model.toothpicks().lineY(5), 600);
    EXPECT_EQ(model.toothpicks().drops(), 3);
    // Exactly one clear comes from the resize, as the earlier effects were drained just before it.
    // The board is wiped while the count of drops stays at 3.
    EXPECT_EQ(taken<ClearBoard>().size(), 1u);
}

} // namespace
} // namespace qx
