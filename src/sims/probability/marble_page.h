// The Marbles page: the peg board with its funnel and bins, the per-bin Actual and
// Theory table, and the Drop / Clear / Print controls. It draws what the marble board
// asks for.
#pragma once

#include "csv.h"
#include "sims/probability/marble_board.h"
#include "sims/probability/marble_geometry.h"
#include "sims/probability/probability_page.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qx {

class PacedTimer;
class PictureBox;

class MarblePage : public ProbabilityPage {
    Q_OBJECT
  public:
    explicit MarblePage(const PageContext& context);
    ~MarblePage() override;

    // Computes the lattice and draws the empty board.
    void open();
    const MarbleBoard& model() const { return *model_; }
    const MarbleGeometry& geometry() const { return *geometry_; }

    // Handlers.
    void cmdDropBallClick();
    void timDropBallTick();
    void cmdClearBallClick();
    void cmdPrintBallClick();

    // What "Save Data as CSV" writes: the numbers as the page shows them.
    CsvTable csvTable() const;

  private:
    void buildControls();
    // Shows the totals and the run state, then draws and plays the board's effects.
    void refresh();
    void drawMarble(float col, float row, int colour);
    void eraseMarble(float col, float row);
    void drawBoard();

    std::unique_ptr<MarbleBoard> model_;
    std::unique_ptr<MarbleGeometry> geometry_;
    PacedTimer* timDropBall_ = nullptr;
    PictureBox* picTriangle_ = nullptr;
    QGroupBox* fraMarbles_ = nullptr;
    std::array<QLabel*, 6> lblBin_{};
    std::array<QLabel*, 6> lblMT_{};
    QPushButton* cmdDropBall_ = nullptr;
    QPushButton* cmdClearBall_ = nullptr;
    QPushButton* cmdPrintBall_ = nullptr;
};

} // namespace qx
