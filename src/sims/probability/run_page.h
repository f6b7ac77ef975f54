// What every Probability page does to run its experiment: the start / pause button
// ("&Drop" / "P&ause"), Clear, the controls a run locks, the page's own timer, started
// and stopped as the window's model asks, and the handlers of the two buttons and the
// timer. A page lays out its controls and hands them over here.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/probability/probability_model.h"
#include "sims/probability/probability_page.h"

#include <QString>
#include <vector>

class QPushButton;

namespace qx {

class PacedTimer;

struct RunControls {
    QString timer;                // timFlip
    QPushButton* start = nullptr; // cmdFlip
    QPushButton* clear = nullptr; // cmdClearCoin
    QString startCaption;         // "&Flip Coins", translated
    std::vector<QWidget*> locked; // disabled while the experiment runs, Clear among them
    bool clearTakesFocus = false; // Clear hands the keyboard to the start button
};

class RunPage : public ProbabilityPage {
    Q_OBJECT
  public:
    // Handlers: the start / pause button, the page's timer, Clear.
    void startClick();
    void timerTick();
    void clearClick();

    // The page's run timer, which follows the model's fx::Timer for this page.
    PacedTimer* timer() const { return timer_; }
    // A run ended by itself: the start button takes the keyboard, but only on the page
    // shown, so a run that ends in the background leaves the keys with the page in use.
    void showRunEnded();

  protected:
    RunPage(const PageContext& context, const QString& name, ProbabilityPageId page);
    // Wires the buttons and makes the timer, once the page's controls are built.
    void wireRun(RunControls controls);
    // Idle: everything enabled and the start caption; running: the locked controls off
    // and "P&ause".
    void showRun(RunState run);

    ProbabilityPageId page() const { return page_; }
    QPushButton* startButton() const { return run_.start; }

  private:
    ProbabilityPageId page_;
    RunControls run_;
    PacedTimer* timer_ = nullptr;
};

} // namespace qx
