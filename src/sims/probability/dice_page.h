// The Dice page: five die places, the roll count and current total, the plot of the
// observed totals against their exact distribution with its axis strip, and the run
// controls.
#pragma once

#include "sims/probability/dice_experiment.h"
#include "sims/probability/page_kit.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QScrollBar;

namespace qx {

class PacedTimer;
class PictureBox;
class TwinPicture;

class DicePage : public QWidget {
    Q_OBJECT
  public:
    DicePage(const PageContext& context, QWidget* parent = nullptr);
    ~DicePage() override;

    // Sets the scroll bars from the stored settings (pulled into range), clears, and
    // gives every die a random face.
    void open();
    const DiceExperiment& model() const { return model_; }

    // Handlers.
    void setDiceCount(int n);
    void setRollCount(int rolls);
    void toggleDiceRun();
    void diceTick();
    void clearDice();
    void printDice();

  private:
    void buildControls();
    void showDice();
    void showRunState();
    void drawAxisStrip();
    void drawDicePlot();
    void focusRoll();

    PageContext ctx_;
    DiceExperiment model_;
    PacedTimer* timRoll_ = nullptr;
    std::array<QLabel*, 5> imgDice_{};
    std::array<QLabel*, 7> imgDots_{}; // 1..6, hidden: the faces the dice copy
    QLabel* lblNRolls_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    PictureBox* picDice_ = nullptr; // picDice(1); picDice(0) is the hidden buffer in twin_
    std::unique_ptr<TwinPicture> twin_;
    PictureBox* picDiceLabel_ = nullptr;
    QLabel* lblDice_ = nullptr;
    QLabel* lblRolls_ = nullptr;
    QScrollBar* hsbDice_ = nullptr;
    QScrollBar* hsbRolls_ = nullptr;
    QPushButton* cmdRollDice_ = nullptr;
    QPushButton* cmdClearDice_ = nullptr;
    QPushButton* cmdPrintDice_ = nullptr;
};

} // namespace qx
