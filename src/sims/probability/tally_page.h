// What the Coins and Dice pages share: the plot and the run controls, and the handlers
// of the two scroll bars, for whichever experiment the page shows. A page adds its
// pieces (coins or dice) and its read-outs.
#pragma once

#include "sims/probability/run_page.h"
#include "sims/probability/tally_controls.h"
#include "sims/probability/tally_plot.h"

#include <memory>

namespace qx {

class TallyModel;

class TallyPage : public RunPage {
    Q_OBJECT
  public:
    ~TallyPage() override;

    // Handlers.
    void setPieceCount(int n);
    void setPerRun(int count);

    // The plot drawn again, rescaled first when `rescale`.
    void redrawPlot(bool rescale);

  protected:
    TallyPage(const PageContext& context, const QString& name, ProbabilityPageId page);
    // The plot, after the page's pieces (controls take the keyboard in the order made).
    void buildPlot(const TallyPlotLayout& plot);
    // The run controls and the timer, after the page's table.
    void build(const QString& timer, TallyControlsLayout controls);
    // Shows the run controls for the snapshot.
    void showControls(const TallyState& state);
    const TallyModel& tally() const;

    TallyPlot& plot() const { return *plot_; }
    TallyControls& controls() const { return *controls_; }

  private:
    std::unique_ptr<TallyPlot> plot_;
    std::unique_ptr<TallyControls> controls_;
};

} // namespace qx
