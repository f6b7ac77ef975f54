// The Dice page: its controls, the run wiring and the drawing of the plot and strip.
#include "sims/probability/dice_page.h"

#include "format.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "scroll_bar.h"
#include "settings_store.h"
#include "sims/probability/die_faces.h"
#include "sims/probability/plot_drawing.h"
#include "sims/probability/probability_report.h"
#include "twin_picture.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace qx {
namespace {

const QColor kTheoryColour(255, 0, 0);

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

using namespace page_kit;

DicePage::DicePage(const PageContext& context, QWidget* parent)
    : QWidget(parent), ctx_(context), model_(*context.sim.services.random) {
    setObjectName(QStringLiteral("pageDice"));
    timRoll_ = new PacedTimer(*context.sim.services.clock, DiceExperiment::kTickPeriodMs, this);
    timRoll_->setObjectName(QStringLiteral("timRoll"));
    connect(timRoll_, &PacedTimer::tick, this, &DicePage::diceTick);
    buildControls();
}

DicePage::~DicePage() = default;

void DicePage::buildControls() {
    const int side = tw(855);
    for (int face = 1; face <= 6; ++face) {
        imgDots_[face] = new QLabel(this);
        imgDots_[face]->setObjectName(QStringLiteral("imgDots_%1").arg(face));
        imgDots_[face]->setPixmap(dieFace(face, side));
        imgDots_[face]->hide();
    }
    for (int i = 0; i < 5; ++i) {
        imgDice_[i] = new QLabel(this);
        imgDice_[i]->setObjectName(QStringLiteral("imgDice_%1").arg(i));
        placeOnPage(imgDice_[i], ctx_, 480 + 1080 * i, 480, 855, 855);
        imgDice_[i]->setPixmap(imgDots_[1]->pixmap());
    }

    QLabel* title = label(this, QStringLiteral("lblDiceTitle"), QStringLiteral("Total On Dice"), 0,
                          0, 1, 1, arial(10, true));
    placeOnPage(title, ctx_, 240, 1800, 2655, 300);
    legend(this, ctx_, 3000, 1800);
    picDice_ =
        framedPicture(this, ctx_, QStringLiteral("picDice_1"), 240, 2160, 5535, 3855, Qt::white);
    twin_ = std::make_unique<TwinPicture>(picDice_);
    picDiceLabel_ = new PictureBox(this, Qt::white);
    picDiceLabel_->setObjectName(QStringLiteral("picDiceLabel"));
    placeOnPage(picDiceLabel_, ctx_, 240, 6000, 5535, 375);

    QGroupBox* counts = frame(this, QStringLiteral("Frame3"), QString());
    placeOnPage(counts, ctx_, 5880, 600, 3135, 2055);
    label(counts, QStringLiteral("lblNRollsCaption"), QStringLiteral("Number of Rolls"), 240, 240,
          2655, 300, arial(10, true), Qt::AlignHCenter);
    lblNRolls_ = label(counts, QStringLiteral("lblNRolls"), QStringLiteral("0"), 240, 540, 2655,
                       420, arial(16, true), Qt::AlignHCenter);
    label(counts, QStringLiteral("lblTotalCaption"), QStringLiteral("Current Dice Total"), 240,
          1080, 2655, 300, arial(10, true), Qt::AlignHCenter);
    lblTotal_ = label(counts, QStringLiteral("lblTotal"), QStringLiteral("0"), 240, 1380, 2655, 420,
                      arial(16, true), Qt::AlignHCenter);

    QGroupBox* controls = frame(this, QStringLiteral("Frame2"), QString());
    placeOnPage(controls, ctx_, 5880, 2880, 3135, 3255);
    label(controls, QStringLiteral("lblDiceCaption"), QStringLiteral("How Many Dice?"), 240, 150,
          2055, 300, arial(10, true));
    lblDice_ = label(controls, QStringLiteral("lblDice"), QStringLiteral("1"), 2400, 150, 495, 300,
                     arial(10, true), Qt::AlignRight);
    hsbDice_ = makeScrollBar(controls, Qt::Horizontal, 1, DiceExperiment::kMaxDice, 1, 1);
    hsbDice_->setObjectName(QStringLiteral("hsbDice"));
    placeTw(hsbDice_, 240, 450, 2655, 255);
    label(controls, QStringLiteral("lblRollsCaption"), QStringLiteral("How Many Rolls?"), 240, 780,
          2055, 300, arial(10, true));
    lblRolls_ = label(controls, QStringLiteral("lblRolls"), QStringLiteral("1"), 2400, 780, 495,
                      300, arial(10, true), Qt::AlignRight);
    hsbRolls_ = makeScrollBar(controls, Qt::Horizontal, 1, DiceExperiment::kMaxRolls, 1, 10);
    hsbRolls_->setObjectName(QStringLiteral("hsbRolls"));
    placeTw(hsbRolls_, 240, 1080, 2655, 255);
    cmdRollDice_ = button(controls, QStringLiteral("cmdRollDice"), QStringLiteral("&Roll Dice"),
                          600, 1440, 1935, 495);
    cmdClearDice_ = button(controls, QStringLiteral("cmdClearDice"), QStringLiteral("&Clear"), 240,
                           2040, 1275, 495);
    cmdPrintDice_ = button(controls, QStringLiteral("cmdPrintDice"), QStringLiteral("&Print"), 1620,
                           2040, 1275, 495);
    helpAndExit(controls, ctx_, 2, 240, 2640);

    onScrollBarValue(hsbDice_, this, [this](int v) { setDiceCount(v); });
    onScrollBarValue(hsbRolls_, this, [this](int v) { setRollCount(v); });
    connect(cmdRollDice_, &QPushButton::clicked, this, &DicePage::toggleDiceRun);
    connect(cmdClearDice_, &QPushButton::clicked, this, &DicePage::clearDice);
    connect(cmdPrintDice_, &QPushButton::clicked, this, &DicePage::printDice);
}

void DicePage::open() {
    SettingsStore& s = *ctx_.sim.settings;
    const int rolls = std::clamp<int>(s.probRolls, 1, DiceExperiment::kMaxRolls);
    const int dice = std::clamp<int>(s.probDice, 1, DiceExperiment::kMaxDice);
    const QSignalBlocker blockRolls(hsbRolls_), blockDice(hsbDice_);
    hsbRolls_->setValue(rolls);
    setRollCount(rolls);
    hsbDice_->setValue(dice);
    setDiceCount(dice);
    model_.randomFaces();
    showDice();
    showRunState();
}

void DicePage::setDiceCount(int n) {
    model_.setDiceCount(n);
    ctx_.sim.settings->probDice = static_cast<std::int16_t>(model_.dice());
    lblDice_->setText(qs(formatMask(model_.dice(), "#")));
    lblDice_->repaint();
    showDice();
    clearDice();
    focusRoll();
}

void DicePage::setRollCount(int rolls) {
    model_.setRollCount(rolls);
    ctx_.sim.settings->probRolls = static_cast<std::int16_t>(model_.rolls());
    lblRolls_->setText(qs(formatMask(model_.rolls(), "###")));
    lblRolls_->repaint();
    focusRoll();
}

void DicePage::toggleDiceRun() {
    model_.toggleRun();
    showRunState();
    cmdRollDice_->setFocus();
}

void DicePage::diceTick() {
    if (model_.tick()) {
        showDice();
        lblNRolls_->setText(qs(model_.rollsText()));
        lblTotal_->setText(qs(model_.totalText()));
        drawDicePlot();
    }
    // Ticks come only during a run: not running now, it ended with this tick.
    if (!model_.running()) {
        showRunState();
        focusIfShown(cmdRollDice_);
    }
}

void DicePage::clearDice() {
    model_.clear();
    lblNRolls_->setText(qs(model_.rollsText()));
    lblTotal_->setText(qs(model_.totalText()));
    drawAxisStrip();
    twin_->scale(model_.plotLeft(), model_.plotTop(), model_.plotRight(), 0);
    picDice_->surface().cls();
    drawDicePlot();
}

void DicePage::showDice() {
    for (int place = 0; place < 5; ++place) {
        imgDice_[place]->setVisible(model_.placeUsed(place));
        imgDice_[place]->setPixmap(imgDots_[model_.face(place)]->pixmap());
    }
}

void DicePage::showRunState() {
    const bool running = model_.running();
    hsbDice_->setEnabled(!running);
    hsbRolls_->setEnabled(!running);
    cmdClearDice_->setEnabled(!running);
    cmdPrintDice_->setEnabled(!running);
    cmdRollDice_->setText(running ? QStringLiteral("&Pause") : QStringLiteral("&Roll Dice"));
    if (running)
        timRoll_->start();
    else
        timRoll_->stop();
}

void DicePage::drawAxisStrip() {
    Surface& s = picDiceLabel_->surface();
    s.cls();
    s.scale(model_.plotLeft(), 0, model_.plotRight(), 1);
    s.setFont(arial(10, true));
    for (const auto& [total, text] : model_.axisLabels()) {
        const QString t = qs(text);
        s.setCurrent(total - 0.5 * s.textWidth(t), 0.5 - 0.5 * s.textHeight(t));
        s.print(t);
    }
}

void DicePage::drawDicePlot() {
    Surface& buffer = twin_->buffer();
    buffer.cls();
    drawCurve(buffer, model_.theoryCurve(), kTheoryColour);
    drawCurve(buffer, model_.observedCurve(), Qt::black);
    twin_->present();
}

void DicePage::focusRoll() {
    if (!ctx_.opening()) cmdRollDice_->setFocus();
}

void DicePage::printDice() {
    DiceReport r;
    r.dice = model_.dice();
    r.rolls = model_.totalRolls();
    const int split = DiceExperiment::reportSplit(r.dice);
    for (int s = r.dice; s <= 6 * r.dice; ++s)
        (s <= split ? r.first : r.second)
            .push_back({s, model_.totalCount(s), model_.theoryCount(s)});
    r.plot = twin_->buffer().image();
    r.axis = picDiceLabel_->image();
    printReport(ctx_.sim.services, window(), QStringLiteral("Print Dice Results"),
                QStringLiteral("Probability Dice"), PageOrientation::Portrait,
                [&r](PrintJob& job) { drawDiceReport(job.page(), r); });
}

} // namespace qx
