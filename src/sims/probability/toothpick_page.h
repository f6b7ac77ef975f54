// The Toothpicks page: the black board with six white lines on which toothpicks are
// dropped, the D, C and 2D/C read-outs, and the run controls.
#pragma once

#include "csv.h"
#include "sims/probability/run_page.h"
#include "sims/probability/toothpick_drop.h"

#include <array>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QScrollBar;

namespace qx {

class PictureBox;
class Surface;

class ToothpickPage : public RunPage {
    Q_OBJECT
  public:
    explicit ToothpickPage(const PageContext& context);
    ~ToothpickPage() override;

    // The board's size in pixels, from which the model fixes the spacing.
    QSize boardSize() const;
    const ToothpickDrop& model() const { return windowModel().toothpicks(); }
    // The counts, the estimate and the run controls for the snapshot.
    void show(const ToothpickState& state);
    // An empty board: black, with the six white lines.
    void drawLines();
    void drawToothpick(const Toothpick& t);

    // Handlers.
    void setPickCount(int n);
    void cmdDropClick() { startClick(); }
    void timDropTick() { timerTick(); }
    void cmdClearClick() { clearClick(); }

    // What "Save Data as CSV" writes: the numbers as the page shows them.
    CsvTable csvTable() const;

  private:
    void buildControls();
    void drawLine(Surface& s, int i, double from, double to);

    PictureBox* picPick_ = nullptr;
    Readout lblDrops_, lblHits_, lblPI_, lblGroup_;
    QScrollBar* hsbGroup_ = nullptr;
    QPushButton* cmdDrop_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    // By line: the spans, in picture pixels, that toothpicks may have drawn over since the
    // line was last drawn. Everywhere else a line still has its own pixels.
    std::array<std::vector<std::pair<double, double>>, ToothpickDrop::kLines> coveredSpans_;
};

} // namespace qx
