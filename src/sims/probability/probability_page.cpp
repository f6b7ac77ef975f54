// The canvas under each Probability page's controls.
#include "sims/probability/probability_page.h"

#include "paced_timer.h"
#include "settings_store.h"
#include "sims/probability/probability_settings.h"
#include "twips.h"

namespace qx {

ProbabilityPage::ProbabilityPage(const PageContext& context, const QString& name)
    : ctx_(context), canvas_(new QWidget(this)) {
    setObjectName(name);
    canvas_->setObjectName(name + QStringLiteral("Canvas"));
    // As large as the tab control, so every layout place lies on it.
    placeTw(canvas_, 0, 0, 9255, 6615);
}

void ProbabilityPage::placeFrom(QPoint origin) {
    canvas_->move(-origin);
}

void ProbabilityPage::saveSettings() const {
    if (ctx_.settings && ctx_.sim.settings) ctx_.settings->save(*ctx_.sim.settings);
}

void focusIfVisible(QWidget* w) {
    if (w->isVisible()) w->setFocus();
}

void keepSize(QWidget* label) {
    label->setFixedSize(label->size());
}

void ProbabilityPage::focusUnlessOpening(QWidget* w) const {
    if (!ctx_.opening()) w->setFocus();
}

void runTimer(PacedTimer* timer, bool running) {
    if (running && !timer->isActive())
        timer->start();
    else if (!running && timer->isActive())
        timer->stop();
}

} // namespace qx
