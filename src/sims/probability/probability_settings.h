// The Probability window's stored choices: how many coins and dice, and how many
// tosses, rolls and toothpicks one run makes.
#pragma once

#include "settings_fields.h"

#include <cstdint>

namespace qx {

struct ProbabilitySettings {
    static constexpr int kMaxPieces = 5;   // coins or dice tossed together, at most
    static constexpr int kMaxPerRun = 500; // tosses, rolls or toothpicks per run, at most

    std::int16_t coins = 1;      // probCoins, coins tossed together, 1..5
    std::int16_t flips = 1;      // probFlips, tosses per run, 1..500
    std::int16_t dice = 1;       // probDice, dice rolled together, 1..5
    std::int16_t rolls = 1;      // probRolls, rolls per run, 1..500
    std::int16_t toothpicks = 1; // probToothpicks, toothpicks per run, 1..500

    // Every stored value pulled into its scroll bar's range.
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(17, "probToothpicks", s.toothpicks, within(1, kMaxPerRun));
        f.field(18, "probCoins", s.coins, within(1, kMaxPieces));
        f.field(18, "probFlips", s.flips, within(1, kMaxPerRun));
        f.field(19, "probDice", s.dice, within(1, kMaxPieces));
        f.field(19, "probRolls", s.rolls, within(1, kMaxPerRun));
    }
};

} // namespace qx
