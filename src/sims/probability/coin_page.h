// The Coins page: five coin places, the Heads / Actual / Theory table, the plot of
// observed against binomial frequencies with its axis strip, and the run controls.
#pragma once

#include "sims/probability/coin_experiment.h"
#include "sims/probability/page_kit.h"

#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qx {

class PacedTimer;
class CoinShape;
class PictureBox;
class TwinPicture;

class CoinPage : public QWidget {
    Q_OBJECT
  public:
    CoinPage(const PageContext& context, QWidget* parent = nullptr);
    ~CoinPage() override;

    // Sets the scroll bars from the stored settings (pulled into range) and clears.
    void open();
    const CoinExperiment& model() const { return model_; }

    // Handlers.
    void setCoinCount(int n);
    void setFlipCount(int flips);
    void toggleCoinRun();
    void coinTick();
    void clearCoins();
    void printCoins();

  private:
    void buildControls();
    void showFaces();
    void showTable();
    void showRunState();
    void drawAxisStrip();
    void drawCoinPlot();
    void focusFlip();

    PageContext ctx_;
    CoinExperiment model_;
    PacedTimer* timFlip_ = nullptr;
    std::array<CoinShape*, 5> shpCoin_{};
    std::array<QLabel*, 5> lblHorT_{};
    std::array<QLabel*, 6> lblNH_{};
    std::array<QLabel*, 6> lblHA_{};
    std::array<QLabel*, 6> lblHT_{};
    QGroupBox* fraCoin_ = nullptr;
    PictureBox* picCoin_ = nullptr; // picCoin(1); picCoin(0) is the hidden buffer in twin_
    std::unique_ptr<TwinPicture> twin_;
    PictureBox* picCoinLabel_ = nullptr;
    QLabel* lblCoin_ = nullptr;
    QLabel* lblFlips_ = nullptr;
    QScrollBar* hsbCoin_ = nullptr;
    QScrollBar* hsbFlips_ = nullptr;
    QPushButton* cmdFlip_ = nullptr;
    QPushButton* cmdClearCoin_ = nullptr;
    QPushButton* cmdPrintCoin_ = nullptr;
};

} // namespace qx
