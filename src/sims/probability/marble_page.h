// The Marbles page: the peg board with its funnel and bins, the per-bin Actual and
// Theory table, and the Drop / Clear / Print controls. It draws what the marble board
// asks for.
#pragma once

#include "csv.h"
#include "sims/probability/marble_board.h"
#include "sims/probability/marble_geometry.h"
#include "sims/probability/run_page.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qx {

class PictureBox;

class MarblePage : public RunPage {
    Q_OBJECT
  public:
    explicit MarblePage(const PageContext& context);
    ~MarblePage() override;

    // Computes the lattice and draws the empty board.
    void open();
    const MarbleBoard& model() const { return windowModel().marbles(); }
    const MarbleGeometry& geometry() const { return *geometry_; }
    // The totals, the Theory column and the run controls for the snapshot.
    void show(const MarbleState& state);
    // What the board asks to have drawn.
    void drawMarble(const DrawMarble& m);
    void eraseMarble(const EraseMarble& m);
    void drawBoard();

    // Handlers.
    void cmdDropBallClick() { startClick(); }
    void timDropBallTick() { timerTick(); }
    void cmdClearBallClick() { clearClick(); }
    void cmdPrintBallClick();

    // What "Save Data as CSV" writes: the numbers as the page shows them.
    CsvTable csvTable() const;

  private:
    void buildControls();
    // The table's frame caption after `marbles` landed, "Totals For 7 Marbles".
    static QString frameCaption(int marbles);

    std::unique_ptr<MarbleGeometry> geometry_;
    PictureBox* picTriangle_ = nullptr;
    QGroupBox* fraMarbles_ = nullptr;
    std::array<Readout, 6> lblBin_{};
    std::array<Readout, 6> lblMT_{};
    QPushButton* cmdDropBall_ = nullptr;
    QPushButton* cmdClearBall_ = nullptr;
    QPushButton* cmdPrintBall_ = nullptr;
};

} // namespace qx
