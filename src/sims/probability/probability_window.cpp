// Opening the Probability window: the tab control, the four pages in their order, each
// page's Help and Exit, and each experiment set up from the stored settings.
#include "sims/probability/probability_window.h"

#include "controls.h"
#include "sims/probability/coin_page.h"
#include "sims/probability/dice_page.h"
#include "sims/probability/marble_page.h"
#include "sims/probability/toothpick_page.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace qx {

ProbabilityWindow::ProbabilityWindow(const SimContext& context, QWidget* parent)
    : SimulationWindow(context, "probability", 9480, 6840, parent),
      settings_(ProbabilitySettings::load(*context.settings)) {
    setObjectName(QStringLiteral("frmProb"));

    PageContext page;
    page.sim = context;
    page.settings = &settings_;
    page.loading = &loading_;
    page.play = [this](const fx::PlaySound& p) { apply(p); };

    sstProb_ = new QTabWidget(this);
    sstProb_->setObjectName(QStringLiteral("sstProb"));
    sstProb_->setFont(arialFont(10, true));
    placeTw(sstProb_, 120, 120, 9255, 6615);

    coins_ = new CoinPage(page);
    marbles_ = new MarblePage(page);
    dice_ = new DicePage(page);
    picks_ = new ToothpickPage(page);
    pages_ = {coins_, marbles_, dice_, picks_};
    const QString captions[] = {tr("Coins"), tr("Marbles"), tr("Dice"), tr("Toothpicks")};
    for (int i = 0; i < 4; ++i) {
        ProbabilityPage* p = pages_[static_cast<size_t>(i)];
        sstProb_->addTab(p, captions[i]);
        // Help and Exit come last on each page, after its own controls.
        const HelpExitPlace at = p->helpExitPlace();
        makeHelpButton(at.parent, at.left, at.top, 1275, 495, ButtonLook::Plain,
                       QStringLiteral("cmdSHelp_%1").arg(i));
        makeExitButton(at.parent, at.left + 1380, at.top, 1275, 495, ButtonLook::Raised,
                       QStringLiteral("cmdExit_%1").arg(i));
    }
    sstProb_->setCurrentIndex(Toothpicks);

    coins_->open();
    marbles_->open();
    dice_->open();
    picks_->open();
    settings_.save(*context.settings);
    loading_ = false;
}

ProbabilityWindow::~ProbabilityWindow() = default;

int ProbabilityWindow::helpTopic() const {
    return entry().helpTopic + sstProb_->currentIndex();
}

void ProbabilityWindow::showEvent(QShowEvent* event) {
    SimulationWindow::showEvent(event);
    // The tab control has laid its pages out by now (children are shown first): the
    // layout's places are measured from its corner, so each page's controls move by
    // where the page really begins.
    for (ProbabilityPage* p : pages_)
        p->placeFrom(p->mapTo(sstProb_, QPoint(0, 0)));
}

} // namespace qx

QX_REGISTER_SIMULATION(qx::ProbabilityWindow, .id = "probability", .caption = "Probability",
                       .windowTitle = "Probability", .helpTopic = 13, .launcherPlace = 10)
