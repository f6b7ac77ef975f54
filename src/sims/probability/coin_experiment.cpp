// Tosses, tallies and the binomial prediction of the coin page.
#include "sims/probability/coin_experiment.h"

#include "clamp.h"
#include "format.h"
#include "random_source.h"
#include "sims/probability/count_caption.h"

#include <algorithm>

namespace qx {
namespace {

// C(n, k): the ways k of n coins show heads, out of 2^n.
constexpr int kWays[CoinExperiment::kMaxCoins + 1][CoinExperiment::kMaxCoins + 1] = {
    {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0},
    {1, 3, 3, 1, 0, 0}, {1, 4, 6, 4, 1, 0}, {1, 5, 10, 10, 5, 1},
};

} // namespace

std::string tallyActualText(int count) {
    return count == 0 ? std::string("0") : formatMask(count, "####");
}

std::string coinFrameCaption(int total) {
    return fillCount(kCoinFrameCaption, total);
}

CoinExperiment::CoinExperiment(RandomSource& random) : TallyExperiment(random) {
    state_.faces.fill(static_cast<int>(CoinFace::Heads));
    clear();
}

float CoinExperiment::coinTheory(int n, int k) {
    if (n < 1 || n > kMaxCoins || k < 0 || k > n) return 0;
    // C(n, k) / 2^n: small enough that every entry is exact in single precision.
    return static_cast<float>(kWays[n][k]) / static_cast<float>(1 << n);
}

void CoinExperiment::trial() {
    const int n = state_.pieces;
    int heads = 0;
    for (int i = 1; i <= n; ++i) {
        const bool isHeads = random_.next() < 0.5f;
        if (isHeads) ++heads;
        state_.faces[static_cast<size_t>(slotLayout(n, i))] = isHeads ? 1 : 0;
    }
    tally_.add(heads);
}

void CoinExperiment::resetOutcomes() {
    const int n = state_.pieces;
    tally_.reset(0, n, std::vector<int>(kWays[n], kWays[n] + n + 1), 1 << n);
    // One coin: the axis goes to 0.96, not 0.6, so the flat theory line sits mid-plot.
    const float pmax = n == 1 ? 0.8f : tally_.largestChance();
    setPlotRange(state_, -0.5f, static_cast<float>(n) + 0.5f, pmax);
    for (int k = 0; k <= n; ++k)
        state_.axisLabels.emplace_back(k, std::string(1, static_cast<char>('0' + k)));
}

CoinFace CoinExperiment::face(int place) const {
    return static_cast<CoinFace>(state_.faces.at(static_cast<size_t>(place)));
}

std::string CoinExperiment::frameCaption() const {
    return coinFrameCaption(run_.total());
}

std::string CoinExperiment::actualText(int k) const {
    return k < 0 || k > state_.pieces ? std::string() : tallyActualText(tally_.count(k));
}

std::string CoinExperiment::theoryText(int k) const {
    return formatMask(theoryCount(k), "###0");
}

} // namespace qx
