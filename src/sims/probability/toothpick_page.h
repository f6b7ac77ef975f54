// The Toothpicks page: the black board with six white lines on which toothpicks are
// dropped, the D, C and 2D/C read-outs, and the run controls.
#pragma once

#include "csv.h"
#include "sims/probability/probability_page.h"
#include "sims/probability/toothpick_drop.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QScrollBar;

namespace qx {

class PacedTimer;
class PictureBox;
class Surface;

class ToothpickPage : public ProbabilityPage {
    Q_OBJECT
  public:
    explicit ToothpickPage(const PageContext& context);
    ~ToothpickPage() override;

    // Fixes the spacing from the board's size, draws the lines and sets the scroll bar
    // from the stored choice.
    void open();
    const ToothpickDrop& model() const { return *model_; }

    // Handlers.
    void setPickCount(int n);
    void cmdDropClick();
    void timDropTick();
    void cmdClearClick();

    // What "Save Data as CSV" writes: the numbers as the page shows them.
    CsvTable csvTable() const;

  private:
    void buildControls();
    // Shows the snapshot and applies the experiment's effects.
    void refresh();
    void drawLines();
    void drawLine(Surface& s, int i, double from, double to);
    void drawToothpick(const Toothpick& t);

    std::unique_ptr<ToothpickDrop> model_;
    PacedTimer* timDrop_ = nullptr;
    PictureBox* picPick_ = nullptr;
    QLabel* lblDrops_ = nullptr;
    QLabel* lblHits_ = nullptr;
    QLabel* lblPI_ = nullptr;
    QLabel* lblGroup_ = nullptr;
    QScrollBar* hsbGroup_ = nullptr;
    QPushButton* cmdDrop_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    // By line: the spans, in picture pixels, that toothpicks may have drawn over since the
    // line was last drawn. Everywhere else a line still has its own pixels.
    std::array<std::vector<std::pair<double, double>>, ToothpickDrop::kLines> coveredSpans_;
};

} // namespace qx
