// The Marbles page: its controls, the run wiring and the board drawing in twips.
#include "sims/probability/marble_page.h"

#include "paced_timer.h"
#include "palette.h"
#include "picture_box.h"
#include "sims/probability/probability_report.h"
#include "sound_buffer.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qx {

using namespace page_kit;

MarblePage::MarblePage(const PageContext& context, QWidget* parent)
    : QWidget(parent), ctx_(context),
      model_(std::make_unique<MarbleBoard>(*context.sim.services.random)) {
    setObjectName(QStringLiteral("pageMarbles"));
    timDropBall_ = new PacedTimer(*context.sim.services.clock, MarbleBoard::kTickPeriodMs, this);
    timDropBall_->setObjectName(QStringLiteral("timDropBall"));
    connect(timDropBall_, &PacedTimer::tick, this, &MarblePage::marbleTick);
    buildControls();
}

MarblePage::~MarblePage() = default;

void MarblePage::buildControls() {
    picTriangle_ = new PictureBox(this, Qt::white);
    picTriangle_->setObjectName(QStringLiteral("picTriangle"));
    placeOnPage(picTriangle_, ctx_, 600, 600, 4095, 5775);

    fraMarbles_ = frame(this, QStringLiteral("fraMarbles"), QStringLiteral("Totals for 0 Marbles"));
    placeOnPage(fraMarbles_, ctx_, 5400, 840, 3375, 4935);
    label(fraMarbles_, QStringLiteral("lblBinActualTitle"), QStringLiteral("Actual"), 1320, 330,
          855, 300, arial(10, true), Qt::AlignHCenter);
    label(fraMarbles_, QStringLiteral("lblBinTheoryTitle"), QStringLiteral("Theory"), 2280, 330,
          855, 300, arial(10, true), Qt::AlignHCenter);
    for (int b = 0; b < 6; ++b) {
        const int top = 720 + 360 * b;
        label(fraMarbles_, QStringLiteral("lblBinCaption_%1").arg(b),
              QStringLiteral("Bin %1").arg(b + 1), 240, top, 975, 300, arial(10, true));
        lblBin_[b] = label(fraMarbles_, QStringLiteral("lblBin_%1").arg(b), QStringLiteral("0"),
                           1320, top, 855, 300, arial(10), Qt::AlignHCenter);
        lblMT_[b] = label(fraMarbles_, QStringLiteral("lblMT_%1").arg(b), QStringLiteral("0"), 2280,
                          top, 855, 300, arial(10), Qt::AlignHCenter);
    }
    cmdDropBall_ = button(fraMarbles_, QStringLiteral("cmdDropBall"), QStringLiteral("&Drop"), 360,
                          3000, 2655, 495);
    cmdClearBall_ = button(fraMarbles_, QStringLiteral("cmdClearBall"), QStringLiteral("&Clear"),
                           360, 3600, 1275, 495);
    cmdPrintBall_ = button(fraMarbles_, QStringLiteral("cmdPrintBall"), QStringLiteral("&Print"),
                           1740, 3600, 1275, 495);
    helpAndExit(fraMarbles_, ctx_, 1, 360, 4200);

    connect(cmdDropBall_, &QPushButton::clicked, this, &MarblePage::toggleMarbles);
    connect(cmdClearBall_, &QPushButton::clicked, this, &MarblePage::clearMarbles);
    connect(cmdPrintBall_, &QPushButton::clicked, this, &MarblePage::printMarbles);
}

void MarblePage::open() {
    Surface& s = picTriangle_->surface();
    const QSizeF px = s.deviceSize();
    const double w = px.width() * kTwipsPerPixel, h = px.height() * kTwipsPerPixel;
    s.scale(0, 0, w, h); // the board keeps the twip as its unit
    geometry_ = std::make_unique<MarbleGeometry>(w, h);
    drawBoard();
    refresh();
}

void MarblePage::toggleMarbles() {
    model_->toggle();
    refresh();
    cmdDropBall_->setFocus();
}

void MarblePage::marbleTick() {
    model_->tick();
    const bool ended = !model_->running();
    refresh();
    // The batch's last marble hands the keyboard back to Drop.
    if (ended) focusIfShown(cmdDropBall_);
}

void MarblePage::clearMarbles() {
    model_->clear();
    refresh();
    cmdDropBall_->setFocus();
}

void MarblePage::refresh() {
    fraMarbles_->setTitle(QString::fromStdString(model_->caption()));
    for (int b = 0; b < 6; ++b) {
        lblBin_[b]->setText(QString::fromStdString(model_->binText(b)));
        lblMT_[b]->setText(QString::fromStdString(model_->theoryText(b)));
    }
    const bool running = model_->running();
    cmdClearBall_->setEnabled(!running);
    cmdPrintBall_->setEnabled(!running);
    cmdDropBall_->setText(running ? tr("&Pause") : tr("&Drop"));
    if (running && !timDropBall_->isActive())
        timDropBall_->start();
    else if (!running && timDropBall_->isActive())
        timDropBall_->stop();

    bool drawn = false;
    SoundService& sound = *ctx_.sim.services.sound;
    for (const MarbleEffect& e : model_->takeEffects())
        std::visit(Overloaded{[&](const fx::PlaySound& p) {
                                  PlaySoundBuffer(sound,
                                                  p.file == kDingSound ? ctx_.ding : ctx_.boing, 1);
                              },
                              [&](const DrawMarble& m) {
                                  drawMarble(m.col, m.row, m.colour);
                                  drawn = true;
                              },
                              [this](const EraseMarble& m) { eraseMarble(m.col, m.row); },
                              [this](const DrawBoard&) { drawBoard(); }},
                   e);
    if (drawn) picTriangle_->repaint();
}

void MarblePage::drawMarble(float col, float row, int colour) {
    Surface& s = picTriangle_->surface();
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(qbColor(colour));
    s.circle(geometry_->x(col), geometry_->y(row), geometry_->marbleRadius(), QColor(Qt::black));
}

void MarblePage::eraseMarble(float col, float row) {
    Surface& s = picTriangle_->surface();
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(s.backColor());
    s.circle(geometry_->x(col), geometry_->y(row), geometry_->marbleRadius(), s.backColor());
}

void MarblePage::drawBoard() {
    Surface& s = picTriangle_->surface();
    s.cls();
    s.setDrawWidth(3);
    for (const BoardSegment& seg : geometry_->lines())
        s.line(seg.x1, seg.y1, seg.x2, seg.y2, QColor(Qt::black));
    s.setDrawWidth(1);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(Qt::white);
    for (const BoardPoint& peg : geometry_->pegs())
        s.circle(peg.x, peg.y, MarbleGeometry::kPegRadius, QColor(Qt::black));
    s.setFont(arial(10, true));
    s.setForeColor(Qt::black);
    for (int b = 0; b < MarbleGeometry::kBins; ++b) {
        const QString number = QString::number(b + 1);
        const BoardPoint at = geometry_->binLabel(b);
        s.setCurrent(at.x - 0.5 * s.textWidth(number), at.y - 0.5 * s.textHeight(number));
        s.print(number);
    }
}

void MarblePage::printMarbles() {
    MarbleReport r;
    r.marbles = model_->marbleCount();
    for (int b = 0; b < 6; ++b)
        r.rows.push_back({b + 1, model_->binCount(b), model_->theoryCount(b)});
    r.board = picTriangle_->image();
    printReport(ctx_.sim.services, window(), QStringLiteral("Print Marbles Results"),
                QStringLiteral("Probability Marbles"), PageOrientation::Portrait,
                [&r](PrintJob& job) { drawMarbleReport(job.page(), r); });
}

} // namespace qx
