// The Probability window (frmProb): one tab control with the Coins, Marbles, Dice and
// Toothpicks pages, each running its own experiment on its own timer, so several can
// run at once and go on while another page is shown. The window's model holds the four
// experiments and the stored choices; every page shows its part of it.
#pragma once

#include "model_window.h"
#include "sims/probability/probability_model.h"

#include <array>

class QTabWidget;

namespace qx {

class CoinPage;
class DicePage;
class MarblePage;
class RunPage;
class TallyPage;
class ToothpickPage;

class ProbabilityWindow : public ModelWindow<ProbabilityWindow, ProbabilityModel> {
    Q_OBJECT
    friend Base;

  public:
    static constexpr int kFirstHelpTopic = 13; // Coins; the other pages follow
    enum Page { Coins = 0, Marbles = 1, Dice = 2, Toothpicks = 3 };

    explicit ProbabilityWindow(const SimContext& context);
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
    // Every page, from its experiment's snapshot.
    void showState(const ProbabilityState& state);
    void showEffect(const PageTimer& t);
    void showEffect(const PageRunEnded& e);
    void showEffect(const PlotRedraw& p);
    void showEffect(const DrawMarble& m);
    void showEffect(const EraseMarble& m);
    void showEffect(const DrawBoard&);
    void showEffect(const DrawToothpick& d);
    void showEffect(const ClearBoard&);
    RunPage* page(ProbabilityPageId id) const;
    TallyPage* tallyPage(ProbabilityPageId id) const;

    QTabWidget* sstProb_ = nullptr;
    CoinPage* coins_ = nullptr;
    MarblePage* marbles_ = nullptr;
    DicePage* dice_ = nullptr;
    ToothpickPage* picks_ = nullptr;
    std::array<RunPage*, 4> pages_{};
};

} // namespace qx
