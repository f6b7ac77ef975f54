// The Coins page: five coin places, the Heads / Actual / Theory table, the plot of
// observed against binomial frequencies with its axis strip, and the run controls.
#pragma once

#include "csv.h"
#include "sims/probability/coin_experiment.h"
#include "sims/probability/tally_page.h"

#include <array>

class QLabel;

namespace qx {

class CoinShape;
class TotalsFrame;

class CoinPage : public TallyPage {
    Q_OBJECT
  public:
    explicit CoinPage(const PageContext& context);
    ~CoinPage() override;

    const CoinExperiment& model() const { return windowModel().coins(); }
    // The coins and their table for the snapshot, then the run controls.
    void show(const TallyState& state);

    // Handlers, by the layout's names.
    void setCoinCount(int n) { setPieceCount(n); }
    void setFlipCount(int flips) { setPerRun(flips); }
    void toggleCoinRun() { startClick(); }
    void coinTick() { timerTick(); }
    void clearCoins() { clearClick(); }
    void printCoins();

    // What "Save Data as CSV" writes: the numbers as the page shows them.
    CsvTable csvTable() const;

  protected:
    // On the tab control, or with a new theme: the Theory column takes the red that reads
    // on the page's ground.
    void changeEvent(QEvent* event) override;

  private:
    void buildCoins();
    void buildTable();
    void colourTheory();
    // The table's frame caption after `total` tosses, "Totals For 7 Flips".
    static QString frameCaption(int total);

    std::array<CoinShape*, 5> shpCoin_{};
    std::array<QLabel*, 5> lblHorT_{};
    std::array<QLabel*, 6> lblNH_{};
    std::array<Readout, 6> lblHA_{};
    std::array<Readout, 6> lblHT_{};
    TotalsFrame* fraCoin_ = nullptr;
};

} // namespace qx
