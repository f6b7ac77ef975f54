// Reading the Probability choices from the settings store and writing them back.
#include "sims/probability/probability_settings.h"

#include "clamp.h"
#include "settings_store.h"

namespace qx {

ProbabilitySettings ProbabilitySettings::load(const SettingsStore& store) {
    ProbabilitySettings s;
    s.coins = clampIndex(store.probCoins, 1, kMaxPieces);
    s.flips = clampIndex(store.probFlips, 1, kMaxPerRun);
    s.dice = clampIndex(store.probDice, 1, kMaxPieces);
    s.rolls = clampIndex(store.probRolls, 1, kMaxPerRun);
    s.toothpicks = clampIndex(store.probToothpicks, 1, kMaxPerRun);
    return s;
}

void ProbabilitySettings::save(SettingsStore& store) const {
    store.probCoins = coins;
    store.probFlips = flips;
    store.probDice = dice;
    store.probRolls = rolls;
    store.probToothpicks = toothpicks;
}

} // namespace qx
