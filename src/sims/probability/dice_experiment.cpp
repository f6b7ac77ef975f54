// Rolls, tallies and the convolution table of the dice page.
#include "sims/probability/dice_experiment.h"

#include "clamp.h"
#include "format.h"
#include "random_source.h"

#include <array>

namespace qx {
namespace {

using WaysTable =
    std::array<std::array<int, DiceExperiment::kMaxTotalValue + 1>, DiceExperiment::kMaxDice + 1>;

// Counts the ways n dice reach each total by adding one die to the table of n - 1
// (face 1 shifts the row by one, faces 2 to 6 by two to six). Whole numbers throughout,
// so the expected counts can be rounded exactly.
WaysTable buildWays() {
    WaysTable t{};
    for (int s = 1; s <= 6; ++s)
        t[1][static_cast<size_t>(s)] = 1;
    for (int n = 2; n <= DiceExperiment::kMaxDice; ++n) {
        auto& row = t[static_cast<size_t>(n)];
        const auto& prev = t[static_cast<size_t>(n - 1)];
        for (int face = 1; face <= 6; ++face)
            for (int k = n - 1; k <= 6 * (n - 1); ++k)
                row[static_cast<size_t>(k + face)] += prev[static_cast<size_t>(k)];
    }
    return t;
}

int sixToThe(int n) {
    int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 6;
    return p;
}

} // namespace

std::string diceRollsText(int rolls) {
    return formatMask(rolls, "####0");
}

std::string diceTotalText(int total) {
    return total == 0 ? std::string("0") : formatMask(total, "##");
}

DiceExperiment::DiceExperiment(RandomSource& random) : TallyExperiment(random) {
    state_.faces.fill(1);
    clear();
}

int DiceExperiment::diceWays(int n, int s) {
    static const WaysTable table = buildWays();
    if (n < 1 || n > kMaxDice || s < 1 || s > kMaxTotalValue) return 0;
    return table[static_cast<size_t>(n)][static_cast<size_t>(s)];
}

float DiceExperiment::diceTheory(int n, int s) {
    if (n < 1 || n > kMaxDice) return 0;
    return static_cast<float>(diceWays(n, s)) / static_cast<float>(sixToThe(n));
}

int DiceExperiment::reportSplit(int n) {
    static constexpr int kSplit[kMaxDice + 1] = {0, 3, 7, 10, 14, 17};
    return kSplit[clampInto(n, 1, kMaxDice)];
}

void DiceExperiment::trial() {
    const int n = state_.pieces;
    int total = 0;
    for (int i = 1; i <= n; ++i) {
        const int face = randomBelow(random_, 6) + 1;
        total += face;
        state_.faces[static_cast<size_t>(slotLayout(n, i))] = face;
    }
    state_.lastTotal = total;
    tally_.add(total);
}

void DiceExperiment::randomFaces() {
    for (int& f : state_.faces)
        f = randomBelow(random_, 6) + 1;
    publish();
}

void DiceExperiment::resetOutcomes() {
    const int n = state_.pieces;
    std::vector<int> ways;
    for (int s = n; s <= 6 * n; ++s)
        ways.push_back(diceWays(n, s));
    tally_.reset(n, 6 * n, std::move(ways), sixToThe(n));
    state_.lastTotal = 0;
    // One die: the axis goes to 0.36, not 0.2, so the flat theory line sits low.
    const float pmax = n == 1 ? 0.3f : tally_.largestChance();
    setPlotRange(state_, static_cast<float>(n - 1), static_cast<float>(6 * n + 1), pmax);
    for (int s = n; s <= 6 * n; s += n)
        state_.axisLabels.emplace_back(s, numberText(s));
}

std::string DiceExperiment::rollsText() const {
    return diceRollsText(run_.total());
}

std::string DiceExperiment::totalText() const {
    return diceTotalText(state_.lastTotal);
}

} // namespace qx
