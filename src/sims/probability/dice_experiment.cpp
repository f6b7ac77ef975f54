// Rolls, tallies and the convolution table of the dice page.
#include "sims/probability/dice_experiment.h"

#include "format.h"
#include "random_source.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

using TheoryTable =
    std::array<std::array<float, DiceExperiment::kMaxTotalValue + 1>, DiceExperiment::kMaxDice + 1>;

// Counts the ways n dice reach each total by adding one die to the table of n - 1
// (face 1 shifts the row by one, faces 2 to 6 by two to six), then divides by 6^n.
TheoryTable buildTheory() {
    TheoryTable t{};
    for (int s = 1; s <= 6; ++s)
        t[1][static_cast<size_t>(s)] = 1;
    for (int n = 2; n <= DiceExperiment::kMaxDice; ++n) {
        auto& row = t[static_cast<size_t>(n)];
        const auto& prev = t[static_cast<size_t>(n - 1)];
        for (int k = n - 1; k <= 6 * (n - 1); ++k)
            row[static_cast<size_t>(k + 1)] = prev[static_cast<size_t>(k)];
        for (int j = 1; j <= 5; ++j)
            for (int k = n - 1; k <= 6 * (n - 1); ++k)
                row[static_cast<size_t>(k + j + 1)] += prev[static_cast<size_t>(k)];
    }
    for (int n = 1; n <= DiceExperiment::kMaxDice; ++n) {
        const auto ways = static_cast<float>(std::pow(6.0, n));
        for (int s = 1; s <= DiceExperiment::kMaxTotalValue; ++s)
            t[static_cast<size_t>(n)][static_cast<size_t>(s)] /= ways;
    }
    return t;
}

} // namespace

DiceExperiment::DiceExperiment(RandomSource& random) : random_(random) {
    faces_.fill(1);
    clear();
}

float DiceExperiment::diceTheory(int n, int s) {
    static const TheoryTable table = buildTheory();
    if (n < 1 || n > kMaxDice || s < 1 || s > kMaxTotalValue) return 0;
    return table[static_cast<size_t>(n)][static_cast<size_t>(s)];
}

int DiceExperiment::reportSplit(int n) {
    static constexpr int kSplit[kMaxDice + 1] = {0, 3, 7, 10, 14, 17};
    return kSplit[std::clamp(n, 1, kMaxDice)];
}

void DiceExperiment::setDiceCount(int n) {
    dice_ = static_cast<std::int16_t>(std::clamp(n, 1, kMaxDice));
    clear();
}

void DiceExperiment::setRollCount(int rolls) {
    rolls_ = static_cast<std::int16_t>(std::clamp(rolls, 1, kMaxRolls));
}

void DiceExperiment::toggleRun() {
    running_ = !running_;
    if (running_) diceRunRolls_ = 0;
}

bool DiceExperiment::tick() {
    if (!running_) return false;
    if (diceTotalRolls_ >= kMaxTotal) {
        toggleRun();
        return false;
    }
    ++diceRunRolls_;
    rollOnce();
    if (diceRunRolls_ >= rolls_) toggleRun();
    return true;
}

void DiceExperiment::rollOnce() {
    if (diceTotalRolls_ >= kMaxTotal) return;
    ++diceTotalRolls_;
    int total = 0;
    for (int i = 1; i <= dice_; ++i) {
        const int face = randomBelow(random_, 6) + 1;
        total += face;
        faces_[static_cast<size_t>(slotLayout(dice_, i))] = static_cast<std::int16_t>(face);
    }
    totalText_ = formatMask(total, "##");
    ++totalCount_[static_cast<size_t>(total)];
}

void DiceExperiment::randomFaces() {
    for (auto& f : faces_)
        f = static_cast<std::int16_t>(randomBelow(random_, 6) + 1);
}

void DiceExperiment::clear() {
    diceTotalRolls_ = 0;
    diceRunRolls_ = 0;
    totalText_ = "0";
    totalCount_.fill(0);
}

int DiceExperiment::totalCount(int s) const {
    return s < 0 || s > kMaxTotalValue ? 0 : totalCount_[static_cast<size_t>(s)];
}

int DiceExperiment::theoryCount(int s) const {
    const float expected = diceTheory(dice_, s) * static_cast<float>(diceTotalRolls_);
    return static_cast<int>(roundHalfEven(expected));
}

bool DiceExperiment::placeUsed(int place) const {
    for (int i = 1; i <= dice_; ++i)
        if (slotLayout(dice_, i) == place) return true;
    return false;
}

std::string DiceExperiment::rollsText() const {
    return formatMask(diceTotalRolls_, "####0");
}

std::string DiceExperiment::totalText() const {
    return totalText_;
}

float DiceExperiment::plotTop() const {
    float pmax = 0;
    for (int s = dice_; s <= 6 * dice_; ++s)
        pmax = std::max(pmax, diceTheory(dice_, s));
    if (dice_ == 1) pmax = 0.3f;
    return 1.2f * pmax;
}

std::vector<std::pair<int, std::string>> DiceExperiment::axisLabels() const {
    std::vector<std::pair<int, std::string>> labels;
    for (int s = dice_; s <= 6 * dice_; s += dice_)
        labels.emplace_back(s, numberText(s));
    return labels;
}

std::vector<PlotPoint> DiceExperiment::theoryCurve() const {
    std::vector<PlotPoint> curve;
    for (int s = dice_; s <= 6 * dice_; ++s)
        curve.push_back({static_cast<float>(s), diceTheory(dice_, s)});
    return curve;
}

std::vector<PlotPoint> DiceExperiment::observedCurve() const {
    std::vector<PlotPoint> curve;
    if (diceTotalRolls_ == 0) return curve;
    for (int s = dice_; s <= 6 * dice_; ++s)
        curve.push_back({static_cast<float>(s),
                         static_cast<float>(totalCount(s)) / static_cast<float>(diceTotalRolls_)});
    return curve;
}

} // namespace qx
