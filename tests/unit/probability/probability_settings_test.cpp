// The stored Probability choices: every one pulled into its scroll bar's range on load,
// and written back as they stand.
#include "settings_store.h"
#include "sims/probability/probability_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qx {
namespace {

// The same stored number goes into all five choices, and a row gives what each of the two ranges
// makes of it. 77 shows the difference: it is cut to 5 for the pieces but stands as 77 per run.
struct StoredRow {
    const char* name;
    std::int16_t stored;
    std::int16_t pieces; // coins and dice, 1..5
    std::int16_t perRun; // flips, rolls and toothpicks, 1..500
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const StoredRow& row, std::ostream* os) { *os << row.name; }
};

class StoredChoices : public ::testing::TestWithParam<StoredRow> {};

TEST_P(StoredChoices, ArePulledIntoRange) {
    const StoredRow& row = GetParam();
    SettingsStore store;
    // The section is filled through the raw keys, not through saveSettings, so values that a
    // running program would not keep can reach the loader.
    store["probability"]["probCoins"] = store["probability"]["probDice"] = row.stored;
    store["probability"]["probFlips"] = store["probability"]["probRolls"] =
        store["probability"]["probToothpicks"] = row.stored;
    const ProbabilitySettings s =
        qx::loadSettings<qx::ProbabilitySettings>(store.section("probability"));
    EXPECT_EQ(s.coins, row.pieces);
    EXPECT_EQ(s.dice, row.pieces);
    EXPECT_EQ(s.flips, row.perRun);
    EXPECT_EQ(s.rolls, row.perRun);
    EXPECT_EQ(s.toothpicks, row.perRun);
}

// The outer rows are the ends of a 16-bit integer. A loader that did arithmetic on the value in 16
// bits before limiting it could wrap there.
INSTANTIATE_TEST_SUITE_P(Settings, StoredChoices,
                         ::testing::Values(StoredRow{"zero", 0, 1, 1},
                                           StoredRow{"negative", -32768, 1, 1},
                                           StoredRow{"inRange", 3, 3, 3},
                                           StoredRow{"aboveFive", 77, 5, 77},
                                           StoredRow{"tooLarge", 32767, 5, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProbabilitySettings, SaveWritesEveryChoiceBack) {
    SettingsStore store;
    // The values are given by position: coins, flips, dice, rolls, toothpicks. All five differ, so
    // two keys swapped while saving would be caught, and all are in range, so loading has nothing
    // to pull in.
    const ProbabilitySettings s{4, 250, 2, 17, 499};
    saveSettings(s, store["probability"]);
    EXPECT_EQ(store["probability"]["probCoins"], 4);
    EXPECT_EQ(store["probability"]["probFlips"], 250);
    EXPECT_EQ(store["probability"]["probDice"], 2);
    EXPECT_EQ(store["probability"]["probRolls"], 17);
    EXPECT_EQ(store["probability"]["probToothpicks"], 499);
    // Closes the circle for one choice: 499 lies just under the upper limit and must come back as
    // it was.
    EXPECT_EQ(qx::loadSettings<qx::ProbabilitySettings>(store.section("probability")).toothpicks,
              499);
}

} // namespace
} // namespace qx
