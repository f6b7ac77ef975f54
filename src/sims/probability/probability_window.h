// The Probability window (frmProb): one tab control with the Coins, Marbles, Dice and
// Toothpicks pages, each running its own experiment on its own timer, so several can
// run at once and go on while another page is shown.
#pragma once

#include "sims/probability/probability_settings.h"
#include "simulation_window.h"

#include <array>

class QTabWidget;

namespace qx {

class CoinPage;
class DicePage;
class MarblePage;
class ProbabilityPage;
class ToothpickPage;

class ProbabilityWindow : public SimulationWindow {
    Q_OBJECT
  public:
    static constexpr int kFirstHelpTopic = 13; // Coins; the other pages follow
    enum Page { Coins = 0, Marbles = 1, Dice = 2, Toothpicks = 3 };

    explicit ProbabilityWindow(const SimContext& context, QWidget* parent = nullptr);
    ~ProbabilityWindow() override;

    QTabWidget* tabs() const { return sstProb_; }
    CoinPage* coinPage() const { return coins_; }
    MarblePage* marblePage() const { return marbles_; }
    DicePage* dicePage() const { return dice_; }
    ToothpickPage* toothpickPage() const { return picks_; }

  protected:
    // Each page has its own topic, the Coins page's first.
    int helpTopic() const override;
    // The pages' corner within the tab control is known once it is laid out.
    void showEvent(QShowEvent* event) override;

  private:
    bool loading_ = true; // true while the window opens: scroll bars keep the focus alone
    ProbabilitySettings settings_;
    QTabWidget* sstProb_ = nullptr;
    CoinPage* coins_ = nullptr;
    MarblePage* marbles_ = nullptr;
    DicePage* dice_ = nullptr;
    ToothpickPage* picks_ = nullptr;
    std::array<ProbabilityPage*, 4> pages_{};
};

} // namespace qx
