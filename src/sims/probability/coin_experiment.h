// The coin-flip experiment: n fair coins tossed together, a tally of how many tosses
// showed each number of heads, the counts the binomial distribution predicts, and the
// run control (a run of a chosen number of tosses, paused or ended early by the user).
#pragma once

#include "sims/probability/tally_experiment.h"
#include "translatable.h"

#include <string>
#include <vector>

namespace qx {

class RandomSource;

enum class CoinFace { Tails = 0, Heads = 1 };

class CoinExperiment final : public TallyExperiment<TallyState> {
  public:
    static constexpr int kMaxCoins = kMaxPieces;
    static constexpr int kMaxFlips = kMaxPerRun; // tosses per run, at most

    explicit CoinExperiment(RandomSource& random);

    // Exact binomial probability of k heads with n fair coins (n 1..5, k 0..n), else 0.
    static float coinTheory(int n, int k);

    // The number of coins (pulled into 1..5); clears the totals.
    void setCoinCount(int n) { setPieceCount(n); }
    // Tosses per run (pulled into 1..500); the totals stay.
    void setFlipCount(int flips) { setPerRun(flips); }
    // One toss of all coins outside a run; nothing at the cap.
    void flipOnce() { single(); }

    int coins() const { return state_.pieces; }
    int flips() const { return state_.perRun; }
    int totalFlips() const { return run_.total(); }
    int runFlips() const { return run_.done(); }
    int headsCount(int k) const { return tally_.count(k); }
    // round(C(n, k) x total / 2^n), ties to even.
    int theoryCount(int k) const { return tally_.theoryCount(k); }
    CoinFace face(int place) const;

    // Read-outs as the page shows them.
    std::string frameCaption() const;    // "Totals For 7 Flips"
    std::string actualText(int k) const; // lblHA(k)
    std::string theoryText(int k) const; // lblHT(k)
    float plotTop() const { return state_.plotTop; }
    std::vector<PlotPoint> theoryCurve() const { return tally_.theoryCurve(); }
    std::vector<PlotPoint> observedCurve() const { return tally_.observedCurve(); }

  private:
    void trial() override;
    void resetOutcomes() override;
};

// The text of an Actual cell: "0" until that outcome first comes up, then "####".
std::string tallyActualText(int count);
// The coin frame's caption, "%1" standing for the tosses so far; the page shows it
// translated.
inline constexpr const char* kCoinFrameCaption = QX_TR_NOOP("qx::CoinPage", "Totals For %1 Flips");
// "Totals For 7 Flips" for the coin frame.
std::string coinFrameCaption(int total);

} // namespace qx
