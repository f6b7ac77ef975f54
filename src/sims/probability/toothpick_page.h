// The Toothpicks page: the black board with six white lines on which toothpicks are
// dropped, the D, C and 2D/C read-outs, and the run controls.
#pragma once

#include "sims/probability/page_kit.h"
#include "sims/probability/toothpick_drop.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QScrollBar;

namespace qx {

class PacedTimer;
class PictureBox;

class ToothpickPage : public QWidget {
    Q_OBJECT
  public:
    ToothpickPage(const PageContext& context, QWidget* parent = nullptr);
    ~ToothpickPage() override;

    // Fixes the spacing from the board's size, draws the lines and sets the scroll bar
    // from the stored setting (pulled into range).
    void open();
    const ToothpickDrop& model() const { return *model_; }

    // Handlers.
    void setPickCount(int n);
    void togglePicks();
    void pickTick();
    void clearPicks();

  private:
    void buildControls();
    void drawLine(int i);
    void drawToothpick(const Toothpick& t);
    void showCounts();
    void showRunState();

    PageContext ctx_;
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
};

} // namespace qx
