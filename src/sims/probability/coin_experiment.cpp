// Tosses, tallies and the binomial prediction of the coin page.
#include "sims/probability/coin_experiment.h"

#include "format.h"
#include "random_source.h"

#include <algorithm>

namespace qx {

CoinExperiment::CoinExperiment(RandomSource& random) : random_(random) {
    faces_.fill(CoinFace::Heads);
    clear();
}

float CoinExperiment::coinTheory(int n, int k) {
    // C(n, k) / 2^n: small enough that every entry is exact in single precision.
    static constexpr float kTable[kMaxCoins + 1][kMaxCoins + 1] = {
        {0, 0, 0, 0, 0, 0},
        {1.f / 2, 1.f / 2, 0, 0, 0, 0},
        {1.f / 4, 2.f / 4, 1.f / 4, 0, 0, 0},
        {1.f / 8, 3.f / 8, 3.f / 8, 1.f / 8, 0, 0},
        {1.f / 16, 4.f / 16, 6.f / 16, 4.f / 16, 1.f / 16, 0},
        {1.f / 32, 5.f / 32, 10.f / 32, 10.f / 32, 5.f / 32, 1.f / 32},
    };
    if (n < 1 || n > kMaxCoins || k < 0 || k > n) return 0;
    return kTable[n][k];
}

void CoinExperiment::setCoinCount(int n) {
    coins_ = static_cast<std::int16_t>(std::clamp(n, 1, kMaxCoins));
    clear();
}

void CoinExperiment::setFlipCount(int flips) {
    flips_ = static_cast<std::int16_t>(std::clamp(flips, 1, kMaxFlips));
}

void CoinExperiment::toggleRun() {
    running_ = !running_;
    if (running_) coinRunFlips_ = 0;
}

bool CoinExperiment::tick() {
    if (!running_) return false;
    if (coinTotalFlips_ >= kMaxTotal) {
        toggleRun();
        return false;
    }
    ++coinRunFlips_;
    flipOnce();
    if (coinRunFlips_ >= flips_) toggleRun();
    return true;
}

void CoinExperiment::flipOnce() {
    if (coinTotalFlips_ >= kMaxTotal) return;
    ++coinTotalFlips_;
    int heads = 0;
    for (int i = 1; i <= coins_; ++i) {
        const bool isHeads = random_.next() < 0.5f;
        if (isHeads) ++heads;
        faces_[static_cast<size_t>(slotLayout(coins_, i))] =
            isHeads ? CoinFace::Heads : CoinFace::Tails;
    }
    auto& count = headsCount_[static_cast<size_t>(heads)];
    ++count;
    actualText_[static_cast<size_t>(heads)] = formatMask(count, "####");
}

void CoinExperiment::clear() {
    coinTotalFlips_ = 0;
    coinRunFlips_ = 0;
    headsCount_.fill(0);
    actualText_.fill("0");
}

int CoinExperiment::headsCount(int k) const {
    return k < 0 || k > kMaxCoins ? 0 : headsCount_[static_cast<size_t>(k)];
}

int CoinExperiment::theoryCount(int k) const {
    const float expected = coinTheory(coins_, k) * static_cast<float>(coinTotalFlips_);
    return static_cast<int>(roundHalfEven(expected));
}

bool CoinExperiment::placeUsed(int place) const {
    for (int i = 1; i <= coins_; ++i)
        if (slotLayout(coins_, i) == place) return true;
    return false;
}

std::string CoinExperiment::frameCaption() const {
    return "Totals For" + numberText(static_cast<int>(coinTotalFlips_)) + " Flips";
}

std::string CoinExperiment::actualText(int k) const {
    return k < 0 || k > kMaxCoins ? std::string() : actualText_[static_cast<size_t>(k)];
}

std::string CoinExperiment::theoryText(int k) const {
    return formatMask(theoryCount(k), "###0");
}

float CoinExperiment::plotTop() const {
    float pmax = 0;
    for (int k = 0; k <= coins_; ++k)
        pmax = std::max(pmax, coinTheory(coins_, k));
    if (coins_ == 1) pmax = 0.8f;
    return 1.2f * pmax;
}

std::vector<PlotPoint> CoinExperiment::theoryCurve() const {
    std::vector<PlotPoint> curve;
    for (int k = 0; k <= coins_; ++k)
        curve.push_back({static_cast<float>(k), coinTheory(coins_, k)});
    return curve;
}

std::vector<PlotPoint> CoinExperiment::observedCurve() const {
    std::vector<PlotPoint> curve;
    if (coinTotalFlips_ == 0) return curve;
    for (int k = 0; k <= coins_; ++k)
        curve.push_back({static_cast<float>(k),
                         static_cast<float>(headsCount(k)) / static_cast<float>(coinTotalFlips_)});
    return curve;
}

} // namespace qx
