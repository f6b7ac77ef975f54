// The worked boards: currents, branch voltage texts, lamp shades, marks and the
// short-circuit rule, each solved the way Simulate solves it.
#include "settings_store.h"
#include "sims/circuits/circuits_model.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A board as the settings file holds it, positions 1..9.
void storeBoard(qx::SettingsStore& store, const qx::circuit::Grid& board) {
    // Index 0 is skipped because it is no board position.
    for (int k = 1; k <= qx::circuit::kPositions; ++k)
        store["circuits"]["circuitGrid" + std::to_string(k)] = board[static_cast<std::size_t>(k)];
}

using namespace qx;
using namespace qx::circuit;

// One board and everything its simulation must show. An empty list of shades checks nothing by
// itself, while an empty list of marks states that no position carries current.
struct BoardCase {
    const char* name;
    std::vector<std::pair<int, int>> elements; // (position, code); the rest stays empty
    std::array<const char*, 5> voltTexts;
    std::vector<std::pair<int, float>> currents; // (position, amps) checked to 1 %
    std::vector<std::pair<int, int>> shades;     // (position, grey)
    std::vector<int> marked;                     // positions carrying current
    std::vector<int> railMarked;                 // bottom-rail pieces carrying current
    bool shortCircuit;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

Grid boardOf(const std::vector<std::pair<int, int>>& elements) {
    // Positions not named in the list must hold the code for empty, so it is filled in before the
    // elements are set.
    Grid g{};
    for (int k = 1; k <= kPositions; ++k)
        g[static_cast<std::size_t>(k)] = kEmpty;
    for (auto [k, code] : elements)
        g[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(code);
    return g;
}

class SimulatingABoard : public ::testing::TestWithParam<BoardCase> {};

TEST_P(SimulatingABoard, ShowsTheWorkedResult) {
    const BoardCase& c = GetParam();
    // The board goes through the settings store, so the codes take the same way into the model as
    // a saved board.
    SettingsStore store;
    storeBoard(store, boardOf(c.elements));
    CircuitsModel model(qx::loadSettings<qx::CircuitsSettings>(store.section("circuits")));
    model.simulate();
    const CircuitsState& s = model.state();
    const CircuitSolution& sol = s.solution;

    for (std::size_t j = 0; j < 5; ++j)
        EXPECT_EQ(s.voltText[j], c.voltTexts[j]) << "branch " << j + 1;
    // Only the size of a current is compared, because its sign depends on the direction counted as
    // positive. The tolerance grows with the value: 0.015 A at 1.5 A, 75 A at 7500 A.
    for (auto [k, amps] : c.currents)
        EXPECT_NEAR(std::fabs(sol.current[static_cast<std::size_t>(k)]), amps, 0.01 * amps)
            << "position " << k;
    for (auto [k, grey] : c.shades)
        EXPECT_EQ(sol.shade[static_cast<std::size_t>(k)], grey) << "position " << k;
    // Every position is checked, not just the listed ones, so a stray mark fails as well. A
    // position without a mark must also have shade 0.
    for (int k = 1; k <= kPositions; ++k) {
        const bool expected = std::find(c.marked.begin(), c.marked.end(), k) != c.marked.end();
        EXPECT_EQ(sol.marked[static_cast<std::size_t>(k)], expected) << "position " << k;
        if (!expected) {
            EXPECT_EQ(sol.shade[static_cast<std::size_t>(k)], 0) << "position " << k;
        }
    }
    for (int j = 1; j <= 4; ++j) {
        const bool expected =
            std::find(c.railMarked.begin(), c.railMarked.end(), j) != c.railMarked.end();
        EXPECT_EQ(sol.railMarked[static_cast<std::size_t>(j)], expected) << "rail piece " << j;
    }
    EXPECT_EQ(sol.shortCircuit, c.shortCircuit);
    EXPECT_EQ(s.shortNoticeVisible, c.shortCircuit);
    const auto effects = model.takeEffects();
    // Other kinds of effect may be in the queue, and get_if passes over them without throwing.
    const bool uhoh = std::any_of(effects.begin(), effects.end(), [](const auto& e) {
        const auto* sound = std::get_if<fx::PlaySound>(&e);
        return sound && sound->file == CircuitsModel::kUhOhSound;
    });
    // The sound is required for a short circuit and forbidden without one, just like the notice
    // above.
    EXPECT_EQ(uhoh, c.shortCircuit);
}

const char* const Z = "0.00 V";

// The numbers fit a lamp of about 1 ohm and a wire of 0.0001 ohm. One battery gives 1.5 / 1.0001 =
// 1.4999 A through a wire and a lamp, but 1.5 / 0.0002 = 7500 A through two wires, with 0.75 V
// left across the second. Batteries in series give 3 V and 3 A. In the parallel case the lamp's
// 1.5 A is the sum of 0.1 A from one battery and 1.4 A from the other. The shade rises with
// current: 205 at 0.75 A, 222 at 1.5 A, 255 at 3 A.
INSTANTIATE_TEST_SUITE_P(
    WorkedBoards, SimulatingABoard,
    ::testing::Values(
        BoardCase{"aBatteryAWireAndALampLightTheLamp",
                  {{1, 1}, {2, 4}, {3, 2}},
                  {"1.50 V", "1.50 V", Z, Z, Z},
                  {{3, 1.4999f}, {2, 1.4999f}, {1, 1.4999f}},
                  {{3, 222}},
                  {1, 2, 3},
                  {1},
                  false},
        BoardCase{"aReversedBatteryShowsNegativeVoltsAndTheSameLight",
                  {{1, -1}, {2, 4}, {3, 2}},
                  {"-1.50 V", "-1.50 V", Z, Z, Z},
                  {{3, 1.4999f}},
                  {{3, 222}},
                  {1, 2, 3},
                  {1},
                  false},
        BoardCase{"twoBatteriesInSeriesAddTheirVoltage",
                  {{1, 1}, {2, -1}, {3, 2}},
                  {"1.50 V", "3.00 V", Z, Z, Z},
                  {{3, 3.0f}},
                  {{3, 255}},
                  {1, 2, 3},
                  {1},
                  false},
        BoardCase{"aLampFreeLoopIsAShortCircuit",
                  {{1, 1}, {2, 4}, {3, 4}},
                  {"1.50 V", "0.75 V", Z, Z, Z},
                  {{2, 7500.0f}, {3, 7500.0f}, {1, 7500.0f}},
                  {},
                  {1, 2, 3},
                  {1},
                  true},
        BoardCase{"anOpenSwitchStopsEveryCurrent",
                  {{1, 1}, {2, -3}, {3, 2}},
                  {Z, Z, Z, Z, Z},
                  {},
                  {},
                  {},
                  {},
                  false},
        BoardCase{"twoBatteriesInParallelDriveASmallCurrentRoundTheirLoop",
                  {{1, 1}, {2, 4}, {3, 1}, {4, 4}, {5, 2}},
                  {"1.50 V", "1.50 V", "1.50 V", Z, Z},
                  {{2, 0.1f}, {1, 0.1f}, {5, 1.5f}, {3, 1.4f}},
                  {{5, 222}},
                  {1, 2, 3, 4, 5},
                  {1, 2},
                  false},
        BoardCase{"twoLampsShareOneBattery",
                  {{1, 2}, {2, -1}, {3, 2}},
                  {"-0.75 V", "0.75 V", Z, Z, Z},
                  {{1, 0.75f}, {3, 0.75f}},
                  {{1, 205}, {3, 205}},
                  {1, 2, 3},
                  {1},
                  false},
        BoardCase{"anEmptyBoardCarriesNothing", {}, {Z, Z, Z, Z, Z}, {}, {}, {}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A short circuit changes the rule for marks. The worked boards mark a wire at 0.1 A, but here the
// current has to pass 10 A.
TEST(ShortCircuit, LeavesLampsDarkAndMarksOnlyTheConductorsOverTenAmps) {
    // The lamp at 5 would carry 1.5 A through the wire at 4 beside the short loop.
    SettingsStore store;
    storeBoard(store, boardOf({{1, 1}, {2, 4}, {3, 4}, {4, 4}, {5, 2}}));
    CircuitsModel model(qx::loadSettings<qx::CircuitsSettings>(store.section("circuits")));
    model.simulate();
    const CircuitSolution& sol = model.state().solution;
    // The checks below only make sense once the short circuit is detected, so the test stops here
    // if it isn't.
    ASSERT_TRUE(sol.shortCircuit);
    // The wire at 4 and the lamp at 5 lie one after the other and carry the same current, so both
    // stay unmarked, while the wires at 2 and 3 belong to the short loop itself.
    EXPECT_FALSE(sol.marked[5]);
    EXPECT_EQ(sol.shade[5], 0);
    EXPECT_FALSE(sol.marked[4]) << "the lamp's wire carries under 10 A";
    EXPECT_TRUE(sol.marked[2]);
    EXPECT_TRUE(sol.marked[3]);
}

} // namespace
