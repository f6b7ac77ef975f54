// The shared handlers of the Coins and Dice pages.
#include "sims/probability/tally_page.h"

#include "sims/probability/tally_experiment.h"

#include <QPushButton>
#include <QScrollBar>

namespace qx {

// Scroll bar moves become commands to the window's model, and the model's snapshot comes back
// through showControls and redrawPlot. Both use pointers that stay null until build and buildPlot
// have run, so a derived page must call those two first.
TallyPage::TallyPage(const PageContext& context, const QString& name, ProbabilityPageId page)
    : RunPage(context, name, page) {}

TallyPage::~TallyPage() = default;

void TallyPage::buildPlot(const TallyPlotLayout& plot) {
    plot_ = std::make_unique<TallyPlot>(canvas(), plot);
}

// The handlers are set before TallyControls is made, because its constructor hands them to the
// bars. clearTakesFocus stays false, so Clear leaves the keyboard where it is.
void TallyPage::build(const QString& timer, TallyControlsLayout controls) {
    controls.bars[0].onValue = [this](int v) { setPieceCount(v); };
    controls.bars[1].onValue = [this](int v) { setPerRun(v); };
    controls_ = std::make_unique<TallyControls>(canvas(), controls);
    helpExit_ = controls_->helpExitPlace();
    wireRun({timer,
             controls_->start(),
             controls_->clear(),
             controls_->startCaption(),
             {controls_->bar(0), controls_->bar(1), controls_->clear(), controls_->print()}});
}

const TallyModel& TallyPage::tally() const {
    return windowModel().tally(page());
}

void TallyPage::setPieceCount(int n) {
    command([page = page(), n](ProbabilityModel& m) { m.setPieceCount(page, n); });
    focusAfterBar(controls_->start());
}

void TallyPage::setPerRun(int count) {
    command([page = page(), count](ProbabilityModel& m) { m.setPerRun(page, count); });
    focusAfterBar(controls_->start());
}

// showValue blocks the bar's signals, so showing a snapshot never sends a command back.
void TallyPage::showControls(const TallyState& state) {
    controls_->showValue(0, state.pieces);
    controls_->showValue(1, state.perRun);
    showRun(state.run);
}

void TallyPage::redrawPlot(bool rescale) {
    const TallyState& state = tally().tallyState();
    // Resetting comes first, since the curves are drawn in the scale it sets.
    if (rescale) plot_->reset(state);
    plot_->draw(state);
}

} // namespace qx
