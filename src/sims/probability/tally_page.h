// What the Coins and Dice pages share: the plot and the run controls, the run timer,
// and the handlers of the two scroll bars and three buttons, for whichever experiment
// the page shows. A page adds its pieces (coins or dice) and its read-outs.
#pragma once

#include "csv.h"
#include "sims/probability/probability_page.h"
#include "sims/probability/probability_settings.h"
#include "sims/probability/tally_controls.h"
#include "sims/probability/tally_plot.h"

#include <memory>

namespace qx {

class PacedTimer;
class TallyModel;

// Which stored choices a page's two scroll bars stand for.
struct TallyChoices {
    std::int16_t ProbabilitySettings::*pieces; // coins or dice
    std::int16_t ProbabilitySettings::*perRun; // flips or rolls
};

class TallyPage : public ProbabilityPage {
    Q_OBJECT
  public:
    ~TallyPage() override;

    // Sets the scroll bars from the stored choices and clears.
    void open();

    // Handlers.
    void setPieceCount(int n);
    void setPerRun(int count);
    void toggleRun();
    void runTick();
    void clearTally();

  protected:
    TallyPage(const PageContext& context, const QString& name);
    // The plot, after the page's pieces (controls take the keyboard in the order made).
    void buildPlot(const TallyPlotLayout& plot);
    // The run controls and the timer for `model`, after the page's table.
    void build(TallyModel& model, TallyChoices choices, const QString& timer,
               TallyControlsLayout controls);
    // Shows the pieces and read-outs of the page's own snapshot.
    virtual void showPieces() = 0;
    // Shows the snapshot and applies the experiment's effects.
    void refresh();

    TallyPlot& plot() const { return *plot_; }
    TallyControls& controls() const { return *controls_; }

  private:
    TallyModel* model_ = nullptr;
    TallyChoices choices_{};
    PacedTimer* timer_ = nullptr;
    std::unique_ptr<TallyPlot> plot_;
    std::unique_ptr<TallyControls> controls_;
};

} // namespace qx
