// The run wiring every Probability page shares.
#include "sims/probability/run_page.h"

#include "paced_timer.h"

#include <QPushButton>
#include <utility>

namespace qx {

RunPage::RunPage(const PageContext& context, const QString& name, ProbabilityPageId page)
    : ProbabilityPage(context, name), page_(page) {}

void RunPage::wireRun(RunControls controls) {
    run_ = std::move(controls);
    // The period comes with each start.
    timer_ = new PacedTimer(*ctx_.sim.services.clock, 1, this);
    timer_->setObjectName(run_.timer);
    connect(timer_, &PacedTimer::tick, this, &RunPage::timerTick);
    connect(run_.start, &QPushButton::clicked, this, &RunPage::startClick);
    connect(run_.clear, &QPushButton::clicked, this, &RunPage::clearClick);
}

void RunPage::startClick() {
    command([page = page_](ProbabilityModel& m) { m.toggleRun(page); });
    run_.start->setFocus();
}

void RunPage::timerTick() {
    command([page = page_](ProbabilityModel& m) { m.tick(page); });
}

void RunPage::clearClick() {
    command([page = page_](ProbabilityModel& m) { m.clear(page); });
    if (run_.clearTakesFocus) run_.start->setFocus();
}

void RunPage::showRunEnded() {
    focusIfVisible(run_.start);
}

void RunPage::showRun(RunState run) {
    const bool running = run == RunState::Running;
    for (QWidget* w : run_.locked)
        w->setEnabled(!running);
    // Alt+A: Alt+P is Print's, which a run disables, so it must not end the run.
    run_.start->setText(running ? tr("P&ause") : run_.startCaption);
}

} // namespace qx
