// The coin-flip experiment: n fair coins tossed together, a tally of how many tosses
// showed each number of heads, the counts the binomial distribution predicts, and the
// run control (a run of a chosen number of tosses, paused or ended early by the user).
#pragma once

#include "sims/probability/slot_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx {

class RandomSource;

enum class CoinFace { Heads, Tails };

class CoinExperiment {
  public:
    static constexpr int kMaxCoins = 5;
    static constexpr int kMaxFlips = 500;     // tosses per run, at most
    static constexpr int kMaxTotal = 10000;   // tosses counted until cleared, at most
    static constexpr int kTickPeriodMs = 100; // one toss per tick

    explicit CoinExperiment(RandomSource& random);

    // Exact binomial probability of k heads with n fair coins (n 1..5, k 0..n), else 0.
    static float coinTheory(int n, int k);

    // The number of coins (pulled into 1..5); clears the totals.
    void setCoinCount(int n);
    // Tosses per run (pulled into 1..500); the totals stay.
    void setFlipCount(int flips);
    // Idle -> running (a new run of `flips()` tosses) or running -> idle.
    void toggleRun();
    // One timer tick: one toss, and the run ends itself after its last toss or at the
    // cap. True when a toss was made.
    bool tick();
    // One toss of all coins; the caller keeps the total below the cap.
    void flipOnce();
    // Back to no tosses at all.
    void clear();

    int coins() const { return coins_; }
    int flips() const { return flips_; }
    bool running() const { return running_; }
    int totalFlips() const { return coinTotalFlips_; }
    int runFlips() const { return coinRunFlips_; }
    int headsCount(int k) const;
    // round(coinTheory x total), ties to even.
    int theoryCount(int k) const;
    // Whether display place p (0..4) holds a coin, and the face it shows.
    bool placeUsed(int place) const;
    CoinFace face(int place) const { return faces_.at(static_cast<size_t>(place)); }

    // Read-outs as the page shows them.
    std::string frameCaption() const;    // "Totals For 7 Flips"
    std::string actualText(int k) const; // lblHA(k)
    std::string theoryText(int k) const; // lblHT(k)
    // Top of the plot's vertical axis: 1.2 x the largest probability (0.96 for 1 coin).
    float plotTop() const;
    std::vector<PlotPoint> theoryCurve() const;
    // Empty before the first toss.
    std::vector<PlotPoint> observedCurve() const;

  private:
    RandomSource& random_;
    std::int16_t coins_ = 1;          // probCoins, coins tossed together
    std::int16_t flips_ = 1;          // probFlips, tosses per run
    std::int16_t coinTotalFlips_ = 0; // tosses since the last clear
    std::int16_t coinRunFlips_ = 0;   // tosses in the current run
    bool running_ = false;
    std::array<std::int16_t, kMaxCoins + 1> headsCount_{}; // tosses with exactly k heads
    std::array<std::string, kMaxCoins + 1> actualText_{};  // what lblHA(k) shows
    std::array<CoinFace, kMaxCoins> faces_{};              // face at each display place
};

} // namespace qx
