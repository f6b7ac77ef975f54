// Building and simulating: the palette rules, removals at a click, toggling lamps and
// switches, Stop's repairs, Clear, and what the stored board keeps.
#include "settings_store.h"
#include "sims/circuits/circuits_model.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// A board as the settings file holds it, positions 1..9.
void storeBoard(qx::SettingsStore& store, const qx::circuit::Grid& board) {
    // A Grid has an unused element 0, so the loop starts at 1 and position k goes under the key
    // ending in k.
    for (int k = 1; k <= qx::circuit::kPositions; ++k)
        store["circuits"]["circuitGrid" + std::to_string(k)] = board[static_cast<std::size_t>(k)];
}

using namespace qx;
using namespace qx::circuit;

// Board points inside each position's box.
double centreX(int k) {
    return posX[static_cast<std::size_t>(k)] + 24.5;
}
double centreY(int k) {
    return posY[static_cast<std::size_t>(k)] + 20.5;
}

// Starts from an explicitly empty board, so no test depends on what loading gives for a key that
// isn't there. Clicks go through board coordinates, which puts the hit test in every path.
class Building : public ::testing::Test {
  protected:
    Building() {
        for (int k = 1; k <= kPositions; ++k)
            store["circuits"]["circuitGrid" + std::to_string(k)] = kEmpty;
    }
    void click(int k) { model().clickBoard(centreX(k), centreY(k)); }
    // A click on an empty position opens the palette and the choice fills it. On an occupied
    // position the same click first removes the element, so this also replaces one.
    void place(int k, int button) {
        click(k);
        model().chooseElement(button);
    }
    // The model is made at the first call, from the store as it is then. Later changes to the
    // store don't reach it.
    CircuitsModel& model() {
        if (!model_)
            model_.emplace(qx::loadSettings<qx::CircuitsSettings>(store.section("circuits")));
        return *model_;
    }
    // Taking the effects empties the model's queue, so each call returns only the sounds since the
    // last one. An effect of another kind makes std::get throw, which fails the test.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& e : model().takeEffects())
            out.push_back(std::get<fx::PlaySound>(e).file);
        return out;
    }
    SettingsStore store;
    std::optional<CircuitsModel> model_;
};

TEST_F(Building, PaletteButtonsPlaceElementsInTheOrientationOfThePosition) {
    place(1, kButtonBatteryA);
    place(3, kButtonBatteryB);
    place(2, kButtonBatteryA); // refused: two batteries already
    place(4, kButtonLamp);
    place(6, kButtonSwitch);
    place(8, kButtonWire);
    // Element 0 belongs to no position and stays 0, which is not the code for an empty one.
    const Grid want{0,      kBatteryUp,  kEmpty, kBatteryDown, kLamp,
                    kEmpty, kOpenSwitch, kEmpty, kWire,        kEmpty};
    EXPECT_EQ(model().state().grid, want);
    EXPECT_EQ(model().settings().circuitGrid, want) << "the board to keep changes with every edit";
    EXPECT_EQ(model().state().batteryCount, 2);
    EXPECT_FALSE(model().state().paletteVisible);
}

// Button A gives a battery pointing up at position 1 but down at position 2, and button B is
// reversed in the same way. The palette is drawn to match: not upright for position 6, upright for
// 5.
TEST_F(Building, TopPositionsTakeBatteriesTheOtherWayRound) {
    place(2, kButtonBatteryA);
    place(4, kButtonBatteryB);
    EXPECT_EQ(model().state().grid[2], kBatteryDown);
    EXPECT_EQ(model().state().grid[4], kBatteryUp);
    click(6);
    EXPECT_FALSE(model().state().paletteUpright);
    click(5);
    EXPECT_TRUE(model().state().paletteUpright);
}

TEST_F(Building, ClickingAnOccupiedPositionRemovesItsElementAtOnce) {
    place(3, kButtonLamp);
    // In build mode this one click both clears the position and opens the palette for a new
    // element, so hiding the palette afterwards leaves the position empty.
    click(3);
    EXPECT_EQ(model().state().grid[3], kEmpty);
    EXPECT_EQ(model().settings().circuitGrid[3], kEmpty);
    EXPECT_EQ(model().state().lampCount, 0);
    EXPECT_TRUE(model().state().paletteVisible);
    model().hidePalette(); // Delete leaves it empty
    EXPECT_EQ(model().state().grid[3], kEmpty);
    EXPECT_FALSE(model().state().paletteVisible);
}

// The limit of two counts batteries in either direction, so two from button A also disable button
// B. Lamps and wires are not affected, and removing one battery enables both buttons again.
TEST_F(Building, TwoBatteriesDisableBothBatteryButtonsUntilOneIsRemoved) {
    place(1, kButtonBatteryA);
    place(2, kButtonBatteryA);
    click(5);
    const auto& enabled = model().state().buttonEnabled;
    EXPECT_FALSE(enabled[kButtonBatteryA]);
    EXPECT_FALSE(enabled[kButtonBatteryB]);
    EXPECT_TRUE(enabled[kButtonLamp]);
    EXPECT_TRUE(enabled[kButtonWire]);
    click(1); // removes a battery
    EXPECT_TRUE(model().state().buttonEnabled[kButtonBatteryA]);
    EXPECT_TRUE(model().state().buttonEnabled[kButtonBatteryB]);
}

// The sixth lamp is refused and its position stays empty. Each kind has its own count, so five
// lamps leave the switch button enabled.
TEST_F(Building, FiveLampsAndFiveSwitchesAreTheLimits) {
    for (int k = 1; k <= 5; ++k)
        place(k, kButtonLamp);
    place(6, kButtonLamp);
    EXPECT_EQ(model().state().grid[6], kEmpty);
    EXPECT_FALSE(model().state().buttonEnabled[kButtonLamp]);
    EXPECT_TRUE(model().state().buttonEnabled[kButtonSwitch]);
}

TEST_F(Building, AHitDingsAndAMissDoesNothing) {
    model().clickBoard(centreX(1), centreY(1));
    // This also empties the queue, so the later check sees only what the two misses did.
    EXPECT_EQ(sounds(), std::vector<std::string>{"ding.wav"});
    model().hidePalette();
    model().clickBoard(posX[1], centreY(1)); // on the box edge: outside
    model().clickBoard(318, 118);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(model().state().paletteVisible);
}

TEST_F(Building, ClearEmptiesEveryPosition) {
    place(1, kButtonBatteryA);
    place(3, kButtonLamp);
    model().clearCircuit();
    for (int k = 1; k <= kPositions; ++k)
        EXPECT_EQ(model().settings().circuitGrid[static_cast<std::size_t>(k)], kEmpty);
    EXPECT_EQ(model().state().batteryCount + model().state().lampCount, 0);
}

// A battery, an open switch and a lamp form one loop that is already being simulated. Here a click
// operates an element and no longer edits the board.
class Simulating : public Building {
  protected:
    void SetUp() override {
        place(1, kButtonBatteryA);
        place(2, kButtonSwitch);
        place(3, kButtonLamp);
        model().simulate();
        // Discards the sounds of building and starting, so a test finds only those of its own
        // clicks.
        sounds();
    }
};

TEST_F(Simulating, ClosingTheSwitchLightsTheLamp) {
    EXPECT_EQ(model().state().voltText[0], "0.00 V");
    click(2);
    EXPECT_EQ(model().state().grid[2], kClosedSwitch);
    EXPECT_EQ(model().state().voltText[0], "1.50 V");
    EXPECT_EQ(model().state().voltText[1], "1.50 V");
    EXPECT_EQ(model().state().solution.shade[3], 222);
    EXPECT_TRUE(model().state().solution.marked[2]);
}

// The first click closes the switch, since no lamp is lit before that. A burnt lamp interrupts the
// current just as an open switch does, and a second click on it restores the same shade.
TEST_F(Simulating, BurningOutTheLampDarkensItAndRepairingItLightsItAgain) {
    click(2);
    click(3);
    EXPECT_EQ(model().state().grid[3], kBurntLamp);
    EXPECT_EQ(model().state().solution.shade[3], 0);
    EXPECT_EQ(model().state().voltText[1], "0.00 V");
    click(3);
    EXPECT_EQ(model().state().solution.shade[3], 222);
}

TEST_F(Simulating, ABatteryWireOrEmptyPositionOnlySaysUhOh) {
    click(1);
    click(5);
    // The hit sound comes before the refusal, once for each click.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"ding.wav", "uhoh.wav", "ding.wav", "uhoh.wav"}));
    EXPECT_EQ(model().state().grid[1], kBatteryUp);
    EXPECT_EQ(model().state().grid[5], kEmpty);
    EXPECT_FALSE(model().state().paletteVisible);
}

// The "uh-oh" of a click that changes nothing has its words on the board until the next
// click, and Stop takes them away.
TEST_F(Simulating, AClickThatChangesNothingIsSeenUntilTheNextClick) {
    EXPECT_FALSE(model().state().refusalNoticeVisible);
    click(1); // the battery
    EXPECT_TRUE(model().state().refusalNoticeVisible);
    click(3); // the lamp burns out
    EXPECT_FALSE(model().state().refusalNoticeVisible);
    click(5); // nothing there
    EXPECT_TRUE(model().state().refusalNoticeVisible);
    ASSERT_TRUE(model().stop());
    EXPECT_FALSE(model().state().refusalNoticeVisible);
}

// Stop puts back the closed switch and the burnt lamp, in the kept settings too, so a saved board
// is ready to build on. Its result tells whether it ended a simulation; the second call finds none
// and returns false.
TEST_F(Simulating, StopRepairsLampsAndReopensSwitches) {
    click(2);
    click(3);
    EXPECT_TRUE(model().stop());
    EXPECT_TRUE(model().state().buildMode());
    EXPECT_EQ(model().settings().circuitGrid[2], kOpenSwitch);
    EXPECT_EQ(model().settings().circuitGrid[3], kLamp);
    EXPECT_FALSE(model().stop()) << "in build mode Exit closes the window";
}

TEST_F(Simulating, AClickHidesTheShortCircuitNotice) {
    ASSERT_TRUE(model().stop());
    place(3, kButtonWire); // the lamp goes, a wire replaces it
    place(2, kButtonWire);
    // With the lamp replaced, the loop holds just a battery and two wires, which is a short
    // circuit.
    model().simulate();
    EXPECT_TRUE(model().state().shortNoticeVisible);
    // The point lies in no position's box, so even a click that hits nothing takes the notice
    // away.
    model().clickBoard(318, 118);
    EXPECT_FALSE(model().state().shortNoticeVisible);
}

TEST(StoredBoard, CodesOutsideTheTableAreEmptyAndBurntLampsStayUntilStop) {
    SettingsStore store;
    // The codes 9 and -5 and the two 16-bit limits all load as empty, and so does 0. The 7 at
    // index 0 is never stored.
    storeBoard(store, {7, 1, 9, -2, 3, 0, -5, 4, 32767, -32768});
    const auto s = qx::loadSettings<qx::CircuitsSettings>(store.section("circuits"));
    // Index 0 is no board position and is not stored.
    const Grid want{0, 1, kEmpty, -2, 3, kEmpty, kEmpty, 4, kEmpty, kEmpty};
    EXPECT_EQ(s.circuitGrid, want);
    CircuitsModel model(s);
    // The burnt lamp, code -2, still counts as a lamp, so it uses up one of the five allowed.
    EXPECT_EQ(model.state().lampCount, 1);
    EXPECT_EQ(model.state().switchCount, 1);
    EXPECT_EQ(model.state().grid[3], kBurntLamp);
}

// Placing elements stops at two batteries, but a stored board can hold nine. The equations then
// have no usable solution, and the model must show zeros and set the singular flag.
TEST(StoredBoard, MoreBatteriesThanNodesSolveToNothingWithoutFailing) {
    SettingsStore store;
    storeBoard(store, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    CircuitsModel model(qx::loadSettings<qx::CircuitsSettings>(store.section("circuits")));
    model.simulate();
    for (const auto& t : model.state().voltText)
        EXPECT_EQ(t, "0.00 V");
    EXPECT_TRUE(model.state().solution.singular);
}

} // namespace
