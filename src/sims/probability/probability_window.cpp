// Opening the Probability window: the tab control, the four pages in their order, the
// sounds, and each experiment set up from the stored settings.
#include "sims/probability/probability_window.h"

#include "sims/probability/coin_page.h"
#include "sims/probability/dice_page.h"
#include "sims/probability/marble_page.h"
#include "sims/probability/toothpick_page.h"
#include "simulation_table.h"
#include "sound_buffer.h"
#include "twips.h"
#include "window_conventions.h"

#include <QTabBar>
#include <QTabWidget>

namespace qx {

ProbabilityWindow::ProbabilityWindow(const SimContext& context, QWidget* parent)
    : SimulationWindow(context, "probability", 9480, 6840, parent) {
    setObjectName(QStringLiteral("frmProb"));

    PageContext page;
    page.sim = context;
    page.loading = &loading_;
    page.help = [this] { showHelp(); };
    page.exit = [this] { exitToLauncher(); };
    page.ding = sound(QStringLiteral("ding.wav"));
    page.boing = sound(QStringLiteral("boing.wav"));

    sstProb_ = new QTabWidget(this);
    sstProb_->setObjectName(QStringLiteral("sstProb"));
    sstProb_->setFont(page_kit::arial(10, true));
    placeTw(sstProb_, 120, 120, 9255, 6615);
    // Page controls are placed from the tab control's corner, as the layout gives them,
    // so each page is offset by the strip of tabs above it.
    // The tabs are added only after the pages are built, so a probe bar with one tab in
    // the same font measures the strip.
    QTabBar probe;
    probe.setFont(sstProb_->font());
    probe.addTab(QStringLiteral("Coins"));
    page.origin = QPoint(1, probe.sizeHint().height() + 1);

    coins_ = new CoinPage(page);
    marbles_ = new MarblePage(page);
    dice_ = new DicePage(page);
    picks_ = new ToothpickPage(page);
    sstProb_->addTab(coins_, QStringLiteral("Coins"));
    sstProb_->addTab(marbles_, QStringLiteral("Marbles"));
    sstProb_->addTab(dice_, QStringLiteral("Dice"));
    sstProb_->addTab(picks_, QStringLiteral("Toothpicks"));
    // The pages' pictures take their sizes from their places, before the first show.
    for (QWidget* p : {static_cast<QWidget*>(coins_), static_cast<QWidget*>(marbles_),
                       static_cast<QWidget*>(dice_), static_cast<QWidget*>(picks_)})
        p->resize(tw(9255), tw(6615) - page.origin.y());
    sstProb_->setCurrentIndex(Toothpicks);

    coins_->open();
    marbles_->open();
    dice_->open();
    picks_->open();
    loading_ = false;
}

ProbabilityWindow::~ProbabilityWindow() = default;

int ProbabilityWindow::helpTopic() const {
    return entry().helpTopic + sstProb_->currentIndex();
}

} // namespace qx

QX_REGISTER_SIMULATION(qx::ProbabilityWindow, "probability")
