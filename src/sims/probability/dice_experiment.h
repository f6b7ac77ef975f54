// The dice-rolling experiment: n fair dice rolled together, a tally of the totals, the
// exact distribution of the total built by repeated convolution of one die, and the run
// control (a run of a chosen number of rolls, paused or ended early by the user).
#pragma once

#include "sims/probability/tally_experiment.h"

#include <string>
#include <utility>
#include <vector>

namespace qx {

class RandomSource;

// The dice page's snapshot: the shared one, and the total of the last roll.
struct DiceState : TallyState {
    int lastTotal = 0; // 0 after a clear
};

class DiceExperiment final : public TallyExperiment<DiceState> {
  public:
    static constexpr int kMaxDice = kMaxPieces;
    static constexpr int kMaxTotalValue = 6 * kMaxDice; // largest total, 30
    static constexpr int kMaxRolls = kMaxPerRun;        // rolls per run, at most

    explicit DiceExperiment(RandomSource& random);

    // The number of ways n fair dice (1..5) total s (1..30), out of 6^n; 0 if impossible.
    static int diceWays(int n, int s);
    // Probability that n fair dice (1..5) total s (1..30); 0 where impossible.
    static float diceTheory(int n, int s);
    // Where the first block of the printed table ends for n dice: 3, 7, 10, 14, 17.
    static int reportSplit(int n);

    // The number of dice (pulled into 1..5); clears the totals.
    void setDiceCount(int n) { setPieceCount(n); }
    // Rolls per run (pulled into 1..500); the totals stay.
    void setRollCount(int rolls) { setPerRun(rolls); }
    // One roll of all dice outside a run; nothing at the cap.
    void rollOnce() { single(); }
    // Every die shows a random face (the window's opening look); nothing is counted.
    void randomFaces();

    int dice() const { return state_.pieces; }
    int rolls() const { return state_.perRun; }
    int totalRolls() const { return run_.total(); }
    int totalCount(int s) const { return tally_.count(s); }
    // round(ways x rolls / 6^n), ties to even, exactly.
    int theoryCount(int s) const { return tally_.theoryCount(s); }
    // The face (1..6) the die at display place p (0..4) shows.
    int face(int place) const { return state_.faces.at(static_cast<size_t>(place)); }

    std::string rollsText() const; // lblNRolls, "####0"
    std::string totalText() const; // lblTotal, "##"; "0" after a clear
    float plotLeft() const { return state_.plotLeft; }
    float plotRight() const { return state_.plotRight; }
    float plotTop() const { return state_.plotTop; }
    const std::vector<std::pair<int, std::string>>& axisLabels() const { return state_.axisLabels; }
    std::vector<PlotPoint> theoryCurve() const { return tally_.theoryCurve(); }
    std::vector<PlotPoint> observedCurve() const { return tally_.observedCurve(); }

  private:
    void trial() override;
    void resetOutcomes() override;
};

// lblNRolls ("####0") and lblTotal ("##", "0" before a roll).
std::string diceRollsText(int rolls);
std::string diceTotalText(int total);

} // namespace qx
