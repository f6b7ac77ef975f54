// The dice-rolling experiment: n fair dice rolled together, a tally of the totals, the
// exact distribution of the total built by repeated convolution of one die, and the run
// control (a run of a chosen number of rolls, paused or ended early by the user).
#pragma once

#include "sims/probability/slot_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx {

class RandomSource;

class DiceExperiment {
  public:
    static constexpr int kMaxDice = 5;
    static constexpr int kMaxTotalValue = 6 * kMaxDice; // largest total, 30
    static constexpr int kMaxRolls = 500;               // rolls per run, at most
    static constexpr int kMaxTotal = 10000;             // rolls counted until cleared
    static constexpr int kTickPeriodMs = 100;           // one roll per tick

    explicit DiceExperiment(RandomSource& random);

    // Probability that n fair dice (1..5) total s (1..30); 0 where impossible.
    static float diceTheory(int n, int s);
    // Where the first block of the printed table ends for n dice: 3, 7, 10, 14, 17.
    static int reportSplit(int n);

    // The number of dice (pulled into 1..5); clears the totals.
    void setDiceCount(int n);
    // Rolls per run (pulled into 1..500); the totals stay.
    void setRollCount(int rolls);
    void toggleRun();
    // One timer tick: one roll; the run ends itself after its last roll or at the cap.
    bool tick();
    // One roll of all dice; the caller keeps the total below the cap.
    void rollOnce();
    // Every die shows a random face (the window's opening look); nothing is counted.
    void randomFaces();
    void clear();

    int dice() const { return dice_; }
    int rolls() const { return rolls_; }
    bool running() const { return running_; }
    int totalRolls() const { return diceTotalRolls_; }
    int totalCount(int s) const;
    // round(diceTheory x rolls), ties to even.
    int theoryCount(int s) const;
    bool placeUsed(int place) const;
    // The face (1..6) the die at display place p (0..4) shows.
    int face(int place) const { return faces_.at(static_cast<size_t>(place)); }

    std::string rollsText() const; // lblNRolls, "####0"
    std::string totalText() const; // lblTotal, "##"; "0" after a clear
    // Horizontal plot range: n - 1 .. 6n + 1.
    float plotLeft() const { return static_cast<float>(dice_ - 1); }
    float plotRight() const { return static_cast<float>(6 * dice_ + 1); }
    // 1.2 x the largest probability (0.36 for one die).
    float plotTop() const;
    // The totals under the plot: n, 2n, ... 6n, each with a leading space.
    std::vector<std::pair<int, std::string>> axisLabels() const;
    std::vector<PlotPoint> theoryCurve() const;
    std::vector<PlotPoint> observedCurve() const; // empty before the first roll

  private:
    RandomSource& random_;
    std::int16_t dice_ = 1;           // probDice, dice rolled together
    std::int16_t rolls_ = 1;          // probRolls, rolls per run
    std::int16_t diceTotalRolls_ = 0; // rolls since the last clear
    std::int16_t diceRunRolls_ = 0;   // rolls in the current run
    bool running_ = false;
    std::string totalText_ = "0";                               // lblTotal
    std::array<std::int16_t, kMaxTotalValue + 1> totalCount_{}; // rolls per total
    std::array<std::int16_t, kMaxDice> faces_{};                // face per display place
};

} // namespace qx
