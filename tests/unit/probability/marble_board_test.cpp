// The marble board: the lattice, the six-tick fall, landing and stacking, the Theory
// column, pausing with a marble in flight or resting in its bin, and the batch of 32.
#include "scripted_random.h"
#include "sims/probability/marble_board.h"
#include "sims/probability/marble_geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qx {
namespace {

using test::ScriptedRandom;

struct MarbleCall {
    std::string what; // draw, erase, board, boing, ding, wait
    float col = 0, row = 0;
};

// Everything the board asked the page to draw and play, in order.
class RecordingMarbleView {
  public:
    std::vector<MarbleCall> calls;
    void record(std::vector<MarbleEffect> effects) {
        for (const MarbleEffect& e : effects)
            std::visit(Overloaded{[&](const fx::PlaySound& p) {
                                      calls.push_back({p.file == kDingSound ? "ding" : "boing"});
                                  },
                                  [&](const DrawMarble& m) {
                                      calls.push_back({"draw", m.col, m.row});
                                  },
                                  [&](const EraseMarble& m) {
                                      calls.push_back({"erase", m.col, m.row});
                                  },
                                  [&](const DrawBoard&) { calls.push_back({"board"}); },
                                  [&](const RunEnded&) { ++ended; }},
                       e);
    }
    int ended = 0; // batches that ended by themselves
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls)
            n += c.what == what;
        return n;
    }
};

class MarbleBoardTest : public ::testing::Test {
  protected:
    // The page's commands: the board's, then its effects recorded.
    void tick() {
        board.tick();
        view.record(board.takeEffects());
    }
    void toggle() {
        board.toggle();
        view.record(board.takeEffects());
    }
    void clear() {
        board.clear();
        view.record(board.takeEffects());
    }
    // Drops marbles until `landed` have landed (ticks are counted).
    int dropUntil(int landed) {
        int ticks = 0;
        if (!board.running()) toggle();
        while (board.marbleCount() < landed && ticks < 10000) {
            tick();
            ++ticks;
        }
        return ticks;
    }
    ScriptedRandom random;
    RecordingMarbleView view;
    MarbleBoard board{random};
};

TEST(MarbleGeometry, LatticeUnitsPegsAndWallsFollowTheBoardSize) {
    const MarbleGeometry g(4095, 5775);
    EXPECT_EQ(g.hu(), 315);
    EXPECT_EQ(g.vu(), 199);
    const auto pegs = g.pegs();
    ASSERT_EQ(pegs.size(), 15u);
    EXPECT_DOUBLE_EQ(pegs[0].x, 2048); // round(6.5 x 315) = 2047.5 -> 2048
    EXPECT_DOUBLE_EQ(pegs[0].y, 498);  // round(2.5 x 199) = 497.5 -> 498
    EXPECT_DOUBLE_EQ(pegs[14].x, 2048 + 4 * 315);
    EXPECT_DOUBLE_EQ(pegs[10].x, 2048 - 4 * 315);
    EXPECT_DOUBLE_EQ(pegs[10].y, 498 + 4 * 199);
    EXPECT_EQ(g.lines().size(), 4u + 7u + 1u);
    EXPECT_DOUBLE_EQ(g.binLabel(0).x, 1.5 * 315);
}

TEST_F(MarbleBoardTest, AMarbleTakesSixTicksFromTheTopToItsBin) {
    random.push({0.3f});                         // colour
    random.push({0.2f, 0.7f, 0.7f, 0.2f, 0.7f}); // right, left, left, right, left
    toggle();
    EXPECT_FLOAT_EQ(board.marbleRow(), 0.5f);
    const std::vector<float> rows = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
    const std::vector<float> cols = {6.5f, 7.5f, 6.5f, 5.5f, 6.5f};
    for (size_t i = 0; i < rows.size(); ++i) {
        tick();
        EXPECT_FLOAT_EQ(board.marbleRow(), rows[i]) << "tick " << i + 1;
        EXPECT_FLOAT_EQ(board.marbleCol(), cols[i]) << "tick " << i + 1;
        EXPECT_EQ(board.marbleCount(), 0);
    }
    view.calls.clear();
    tick(); // row 6.5, col 5.5: bin 2, where it rests for the landing pause
    EXPECT_TRUE(board.landing());
    EXPECT_EQ(board.marbleCount(), 0);
    tick(); // counted; the next marble sets off in the same tick
    EXPECT_FALSE(board.landing());
    EXPECT_EQ(board.marbleCount(), 1);
    EXPECT_EQ(board.binCount(2), 1);
    EXPECT_EQ(board.binText(2), "1");
    EXPECT_FLOAT_EQ(board.marbleRow(), 1.5f);
    // Boing and the step into the bin; a tick later ding, the marble stacks at row 26.5,
    // a new one starts at the top and takes its first step.
    std::vector<std::string> order;
    for (const auto& c : view.calls)
        order.push_back(c.what);
    EXPECT_EQ(order, (std::vector<std::string>{"boing", "erase", "draw", "ding", "erase", "draw",
                                               "draw", "boing", "erase", "draw"}));
    EXPECT_FLOAT_EQ(view.calls[5].row, 26.5f);
    EXPECT_FLOAT_EQ(view.calls[5].col, 5.5f);
    EXPECT_FLOAT_EQ(view.calls[6].row, 0.5f);
}

TEST_F(MarbleBoardTest, CaptionStartsWithSmallForAndReadsTotalsForAfterALanding) {
    EXPECT_EQ(board.caption(), "Totals for 0 Marbles");
    dropUntil(1);
    EXPECT_EQ(board.caption(), "Totals For 1 Marbles");
    toggle();
    clear();
    EXPECT_EQ(board.caption(), "Totals for 0 Marbles");
}

struct TheoryRow {
    const char* name;
    int marbles;
    std::vector<std::string> theory;
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const TheoryRow& row, std::ostream* os) { *os << row.name; }
};

class MarbleTheoryColumn : public MarbleBoardTest,
                           public ::testing::WithParamInterface<TheoryRow> {};

TEST_P(MarbleTheoryColumn, RoundsTheBinomialShareHalfToEven) {
    dropUntil(GetParam().marbles);
    std::vector<std::string> theory;
    int landed = 0;
    for (int b = 0; b < 6; ++b) {
        theory.push_back(board.theoryText(b));
        landed += board.binCount(b);
    }
    EXPECT_EQ(theory, GetParam().theory);
    EXPECT_EQ(landed, GetParam().marbles);
}

INSTANTIATE_TEST_SUITE_P(Marbles, MarbleTheoryColumn,
                         ::testing::Values(TheoryRow{"one", 1, {"0", "0", "0", "0", "0", "0"}},
                                           TheoryRow{"three", 3, {"0", "0", "1", "1", "0", "0"}},
                                           TheoryRow{
                                               "wholeBatch", 32, {"1", "5", "10", "10", "5", "1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarbleBoardTest, TheThirtySecondMarbleEndsTheBatchAndDropClearsIt) {
    const int ticks = dropUntil(32);
    // Six steps a marble; the last landing is counted one tick after it reaches its bin
    // (the others in the tick their follower sets off).
    EXPECT_EQ(ticks, 32 * 6 + 1);
    EXPECT_FALSE(board.running());
    EXPECT_TRUE(board.batchDone());
    EXPECT_EQ(view.calls.back().what, "erase"); // the new marble at the top is taken away
    EXPECT_FLOAT_EQ(view.calls.back().row, 0.5f);
    toggle();
    EXPECT_EQ(board.marbleCount(), 0);
    EXPECT_FALSE(board.batchDone());
    EXPECT_EQ(board.caption(), "Totals for 0 Marbles");
}

TEST_F(MarbleBoardTest, PausingInFlightRemovesTheMarbleWithoutCountingIt) {
    dropUntil(2); // the third marble set off in the same tick: row 1.5
    tick();       // a marble at row 2.5
    view.calls.clear();
    toggle();
    EXPECT_FALSE(board.running());
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0].what, "erase");
    EXPECT_FLOAT_EQ(view.calls[0].row, 2.5f);
    EXPECT_EQ(board.marbleCount(), 2);
    tick(); // idle: nothing moves
    EXPECT_EQ(view.calls.size(), 1u);
    toggle(); // a fresh marble at the top, the batch goes on
    EXPECT_FLOAT_EQ(board.marbleRow(), 0.5f);
    EXPECT_EQ(board.marbleCount(), 2);
    EXPECT_EQ(view.count("board"), 0);
}

TEST_F(MarbleBoardTest, PausingDuringTheLandingPauseCountsTheMarbleFirst) {
    toggle();
    for (int i = 0; i < 6; ++i)
        tick();
    ASSERT_TRUE(board.landing());
    toggle();
    EXPECT_FALSE(board.running());
    EXPECT_FALSE(board.landing());
    EXPECT_EQ(board.marbleCount(), 1);
    EXPECT_EQ(view.calls.back().what, "erase"); // the marble that had set off at the top
    EXPECT_FLOAT_EQ(view.calls.back().row, 0.5f);
}

} // namespace
} // namespace qx
