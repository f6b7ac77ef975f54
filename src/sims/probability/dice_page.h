// The Dice page: five die places, the roll count and current total, the plot of the
// observed totals against their exact distribution with its axis strip, and the run
// controls.
#pragma once

#include "csv.h"
#include "sims/probability/dice_experiment.h"
#include "sims/probability/tally_page.h"

#include <array>

class QLabel;

namespace qx {

class DicePage : public TallyPage {
    Q_OBJECT
  public:
    explicit DicePage(const PageContext& context);
    ~DicePage() override;

    const DiceExperiment& model() const { return windowModel().dice(); }
    // The dice and the counts for the snapshot, then the run controls.
    void show(const DiceState& state);

    // Handlers, by the layout's names.
    void setDiceCount(int n) { setPieceCount(n); }
    void setRollCount(int rolls) { setPerRun(rolls); }
    void toggleDiceRun() { startClick(); }
    void diceTick() { timerTick(); }
    void clearDice() { clearClick(); }
    void printDice();

    // What "Save Data as CSV" writes: the numbers as the page shows them.
    CsvTable csvTable() const;

  private:
    void buildDice();
    void buildCounts();

    std::array<QLabel*, 5> imgDice_{};
    std::array<QLabel*, 7> imgDots_{}; // 1..6, hidden: the faces the dice copy
    Readout lblNRolls_, lblTotal_;
};

} // namespace qx
