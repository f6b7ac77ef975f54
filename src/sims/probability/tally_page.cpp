// The shared handlers of the Coins and Dice pages.
#include "sims/probability/tally_page.h"

#include "paced_timer.h"
#include "sims/probability/tally_experiment.h"

#include <QPushButton>

namespace qx {

TallyPage::TallyPage(const PageContext& context, const QString& name)
    : ProbabilityPage(context, name) {}

TallyPage::~TallyPage() = default;

void TallyPage::buildPlot(const TallyPlotLayout& plot) {
    plot_ = std::make_unique<TallyPlot>(canvas(), plot);
}

void TallyPage::build(TallyModel& model, TallyChoices choices, const QString& timer,
                      TallyControlsLayout controls) {
    model_ = &model;
    choices_ = choices;
    timer_ =
        new PacedTimer(*ctx_.sim.services.clock, TallyExperiment<TallyState>::kTickPeriodMs, this);
    timer_->setObjectName(timer);
    connect(timer_, &PacedTimer::tick, this, &TallyPage::runTick);
    controls.bars[0].onValue = [this](int v) { setPieceCount(v); };
    controls.bars[1].onValue = [this](int v) { setPerRun(v); };
    controls_ = std::make_unique<TallyControls>(canvas(), controls);
    helpExit_ = controls_->helpExitPlace();
    connect(controls_->start(), &QPushButton::clicked, this, &TallyPage::toggleRun);
    connect(controls_->clear(), &QPushButton::clicked, this, &TallyPage::clearTally);
}

void TallyPage::open() {
    const ProbabilitySettings& s = *ctx_.settings;
    controls_->setBar(1, s.*choices_.perRun);
    setPerRun(s.*choices_.perRun);
    controls_->setBar(0, s.*choices_.pieces);
    setPieceCount(s.*choices_.pieces);
}

void TallyPage::setPieceCount(int n) {
    model_->setPieceCount(n);
    ctx_.settings->*choices_.pieces = static_cast<std::int16_t>(model_->tallyState().pieces);
    saveSettings();
    refresh();
    focusUnlessOpening(controls_->start());
}

void TallyPage::setPerRun(int count) {
    model_->setPerRun(count);
    ctx_.settings->*choices_.perRun = static_cast<std::int16_t>(model_->tallyState().perRun);
    saveSettings();
    refresh();
    focusUnlessOpening(controls_->start());
}

void TallyPage::toggleRun() {
    model_->toggleRun();
    refresh();
    controls_->start()->setFocus();
}

void TallyPage::runTick() {
    model_->tick();
    refresh();
}

void TallyPage::clearTally() {
    model_->clear();
    refresh();
}

void TallyPage::refresh() {
    showPieces();
    controls_->show(model_->tallyState(), model_->takeEffects(), *plot_, timer_);
}

} // namespace qx
