// The Toothpicks page: its controls, the run wiring, and drawing each toothpick onto
// the persistent board picture (the board is never redrawn whole during a run).
#include "sims/probability/toothpick_page.h"

#include "format.h"
#include "paced_timer.h"
#include "palette.h"
#include "picture_box.h"
#include "scroll_bar.h"
#include "settings_store.h"
#include "twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace qx {

using namespace page_kit;

ToothpickPage::ToothpickPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), ctx_(context) {
    setObjectName(QStringLiteral("pageToothpicks"));
    timDrop_ = new PacedTimer(*context.sim.services.clock, ToothpickDrop::kTickPeriodMs, this);
    timDrop_->setObjectName(QStringLiteral("timDrop"));
    connect(timDrop_, &PacedTimer::tick, this, &ToothpickPage::pickTick);
    buildControls();
}

ToothpickPage::~ToothpickPage() = default;

void ToothpickPage::buildControls() {
    picPick_ =
        framedPicture(this, ctx_, QStringLiteral("picPick"), 480, 735, 5175, 5535, Qt::black);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    placeOnPage(panel, ctx_, 6000, 960, 3135, 1815);
    label(panel, QStringLiteral("lblDropsCaption"), QStringLiteral("Dropped (D)"), 240, 240, 1575,
          375, arial(11, true));
    lblDrops_ = label(panel, QStringLiteral("lblDrops"), QStringLiteral("0"), 1680, 240, 1215, 375,
                      arial(11, true), Qt::AlignRight);
    label(panel, QStringLiteral("lblHitsCaption"), QStringLiteral("Crossed (C)"), 240, 720, 1575,
          375, arial(11, true));
    lblHits_ = label(panel, QStringLiteral("lblHits"), QStringLiteral("0"), 1680, 720, 1215, 375,
                     arial(11, true), Qt::AlignRight);
    label(panel, QStringLiteral("lblPICaption"), QStringLiteral("2D/C ="), 240, 1200, 1215, 375,
          arial(11, true));
    lblPI_ = label(panel, QStringLiteral("lblPI"), QString(), 1320, 1200, 1575, 375,
                   arial(11, true), Qt::AlignRight);

    QGroupBox* controls = frame(this, QStringLiteral("Frame1"), QStringLiteral("Drop How Many?"));
    placeOnPage(controls, ctx_, 6000, 3000, 3135, 2295);
    lblGroup_ = label(controls, QStringLiteral("lblGroup"), QStringLiteral("1"), 240, 330, 2655,
                      300, arial(11, true), Qt::AlignHCenter);
    hsbGroup_ = makeScrollBar(controls, Qt::Horizontal, 1, ToothpickDrop::kMaxGroup, 1, 10);
    hsbGroup_->setObjectName(QStringLiteral("hsbGroup"));
    placeTw(hsbGroup_, 240, 690, 2655, 255);
    cmdDrop_ =
        button(controls, QStringLiteral("cmdDrop"), QStringLiteral("&Drop"), 240, 1110, 1275, 495);
    cmdClear_ = button(controls, QStringLiteral("cmdClear"), QStringLiteral("&Clear"), 1620, 1110,
                       1275, 495);
    helpAndExit(controls, ctx_, 3, 240, 1680);

    onScrollBarValue(hsbGroup_, this, [this](int v) { setPickCount(v); });
    connect(cmdDrop_, &QPushButton::clicked, this, &ToothpickPage::togglePicks);
    connect(cmdClear_, &QPushButton::clicked, this, &ToothpickPage::clearPicks);
}

void ToothpickPage::open() {
    Surface& s = picPick_->surface();
    const QSizeF px = s.deviceSize();
    model_ = std::make_unique<ToothpickDrop>(
        *ctx_.sim.services.random, static_cast<int>(px.width()), static_cast<int>(px.height()));
    s.cls();
    for (int i = 0; i < ToothpickDrop::kLines; ++i)
        drawLine(i);
    showCounts();
    lblPI_->clear();
    const int group =
        std::clamp<int>(ctx_.sim.settings->probToothpicks, 1, ToothpickDrop::kMaxGroup);
    const QSignalBlocker block(hsbGroup_);
    hsbGroup_->setValue(group);
    setPickCount(group);
    showRunState();
}

void ToothpickPage::setPickCount(int n) {
    model_->setPickCount(n);
    ctx_.sim.settings->probToothpicks = static_cast<std::int16_t>(model_->pickCount());
    lblGroup_->setText(QString::fromStdString(formatMask(model_->pickCount(), "###")));
    lblGroup_->repaint();
    if (!ctx_.opening()) cmdDrop_->setFocus();
}

void ToothpickPage::togglePicks() {
    model_->toggle();
    showRunState();
    cmdDrop_->setFocus();
}

void ToothpickPage::pickTick() {
    if (model_->tick()) {
        drawToothpick(model_->last());
        showCounts();
    }
    // Ticks come only during a run: not running now, it ended with this tick.
    if (!model_->running()) {
        showRunState();
        focusIfShown(cmdDrop_);
    }
}

void ToothpickPage::clearPicks() {
    model_->clear();
    showCounts();
    Surface& s = picPick_->surface();
    s.cls();
    for (int i = 0; i < ToothpickDrop::kLines; ++i)
        drawLine(i);
    cmdDrop_->setFocus();
}

void ToothpickPage::drawLine(int i) {
    const double y = model_->lineY(i);
    picPick_->surface().line(0, y, model_->width(), y, QColor(255, 255, 255));
}

void ToothpickPage::drawToothpick(const Toothpick& t) {
    Surface& s = picPick_->surface();
    s.setDrawWidth(2);
    s.line(t.x1, t.y1, t.x2, t.y2, qbColor(t.colour));
    s.setDrawWidth(1);
    for (int i = 0; i < t.linesRedrawn; ++i)
        drawLine(i);
}

void ToothpickPage::showCounts() {
    lblDrops_->setText(QString::fromStdString(model_->dropsText()));
    lblHits_->setText(QString::fromStdString(model_->hitsText()));
    lblPI_->setText(QString::fromStdString(model_->piText()));
}

void ToothpickPage::showRunState() {
    const bool running = model_->running();
    cmdClear_->setEnabled(!running);
    hsbGroup_->setEnabled(!running);
    cmdDrop_->setText(running ? QStringLiteral("&Pause") : QStringLiteral("&Drop"));
    if (running)
        timDrop_->start();
    else
        timDrop_->stop();
}

} // namespace qx
