// Opening the Probability window: the tab control, the four pages in their order, each
// page's Help and Exit, and showing the model on every page.
#include "sims/probability/probability_window.h"

#include "controls.h"
#include "sims/probability/coin_page.h"
#include "sims/probability/dice_page.h"
#include "sims/probability/marble_page.h"
#include "sims/probability/toothpick_page.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace qx {

ProbabilityWindow::ProbabilityWindow(const SimContext& context)
    : Base(context, "probability", 9480, 6840, *context.services.random) {
    setObjectName(QStringLiteral("frmProb"));

    PageContext page;
    page.sim = context;
    page.model = &model_;
    page.command = [this](const ProbabilityCommand& command) {
        command(model_);
        refresh();
    };

    sstProb_ = new QTabWidget(this);
    sstProb_->setObjectName(QStringLiteral("sstProb"));
    sstProb_->setFont(arialFont(10, true));
    placeTw(sstProb_, 120, 120, 9255, 6615);
    // The tab control is no tab stop of its own: Tab reaches its row of page tabs, read by
    // the page shown. (A focus policy passes on to the focus proxy, the row.)
    sstProb_->setFocusPolicy(Qt::NoFocus);
    sstProb_->tabBar()->setFocusPolicy(Qt::TabFocus);
    sstProb_->setAccessibleName(tr("Experiments"));

    coins_ = new CoinPage(page);
    marbles_ = new MarblePage(page);
    dice_ = new DicePage(page);
    picks_ = new ToothpickPage(page);
    pages_ = {coins_, marbles_, dice_, picks_};
    const QString captions[] = {tr("Coins"), tr("Marbles"), tr("Dice"), tr("Toothpicks")};
    for (int i = 0; i < 4; ++i) {
        RunPage* p = pages_[static_cast<size_t>(i)];
        sstProb_->addTab(p, captions[i]);
        // Help and Exit come last on each page, after its own controls.
        const HelpExitPlace at = p->helpExitPlace();
        makeHelpButton(at.parent, at.left, at.top, 1275, 495, ButtonLook::Plain,
                       QStringLiteral("cmdSHelp_%1").arg(i));
        makeExitButton(at.parent, at.left + 1380, at.top, 1275, 495, ButtonLook::Raised,
                       QStringLiteral("cmdExit_%1").arg(i));
    }
    sstProb_->setCurrentIndex(Toothpicks);

    marbles_->open();
    const QSize board = picks_->boardSize();
    model_.setToothpickBoard(board.width(), board.height());
    refresh();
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

void ProbabilityWindow::showState(const ProbabilityState& state) {
    coins_->show(state.coins);
    marbles_->show(state.marbles);
    dice_->show(state.dice);
    picks_->show(state.toothpicks);
}

void ProbabilityWindow::showEffect(const PageTimer& t) {
    page(t.page)->timer()->follow(t.timer);
}

void ProbabilityWindow::showEffect(const PageRunEnded& e) {
    page(e.page)->showRunEnded();
}

void ProbabilityWindow::showEffect(const PlotRedraw& p) {
    tallyPage(p.page)->redrawPlot(p.rescale);
}

void ProbabilityWindow::showEffect(const DrawMarble& m) {
    marbles_->drawMarble(m);
}

void ProbabilityWindow::showEffect(const EraseMarble& m) {
    marbles_->eraseMarble(m);
}

void ProbabilityWindow::showEffect(const DrawBoard&) {
    marbles_->drawBoard();
}

void ProbabilityWindow::showEffect(const DrawToothpick& d) {
    picks_->drawToothpick(d.pick);
}

void ProbabilityWindow::showEffect(const ClearBoard&) {
    picks_->drawLines();
}

RunPage* ProbabilityWindow::page(ProbabilityPageId id) const {
    return pages_[static_cast<size_t>(id)];
}

TallyPage* ProbabilityWindow::tallyPage(ProbabilityPageId id) const {
    return id == ProbabilityPageId::Dice ? static_cast<TallyPage*>(dice_) : coins_;
}

} // namespace qx

static_assert(qx::SimulationModel<qx::ProbabilityModel>);

QX_REGISTER_SIMULATION(qx::ProbabilityWindow, .id = "probability",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Probability"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Probability"),
                       .helpTopic = 13, .launcherPlace = 10)
