// The Coins page: its controls, the run wiring and the drawing of the plot and strip.
#include "sims/probability/coin_page.h"

#include "format.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "scroll_bar.h"
#include "settings_store.h"
#include "sims/probability/coin_shape.h"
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

const QColor kHeadsColour(255, 0, 0);
const QColor kTailsColour(0, 0, 255);

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

using namespace page_kit;

CoinPage::CoinPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), ctx_(context), model_(*context.sim.services.random) {
    setObjectName(QStringLiteral("pageCoins"));
    timFlip_ = new PacedTimer(*context.sim.services.clock, CoinExperiment::kTickPeriodMs, this);
    timFlip_->setObjectName(QStringLiteral("timFlip"));
    connect(timFlip_, &PacedTimer::tick, this, &CoinPage::coinTick);
    buildControls();
}

CoinPage::~CoinPage() = default;

void CoinPage::buildControls() {
    for (int i = 0; i < 5; ++i) {
        shpCoin_[i] = new CoinShape(this);
        shpCoin_[i]->setObjectName(QStringLiteral("shpCoin_%1").arg(i));
        placeOnPage(shpCoin_[i], ctx_, 360 + 1080 * i, 600, 975, 855);
        lblHorT_[i] = label(this, QStringLiteral("lblHorT_%1").arg(i), QStringLiteral("H"), 0, 0, 1,
                            1, arial(14, true), Qt::AlignHCenter);
        lblHorT_[i]->setStyleSheet(
            QStringLiteral("background: white; border-radius: %1px;").arg(tw(390) / 2));
        placeOnPage(lblHorT_[i], ctx_, 360 + 1080 * i + 292, 832, 390, 390);
    }

    QLabel* title = label(this, QStringLiteral("Label3_0"), QStringLiteral("Number of Heads"), 0, 0,
                          1, 1, arial(10, true));
    placeOnPage(title, ctx_, 240, 1920, 2655, 300);
    legend(this, ctx_, 3000, 1920);
    picCoin_ =
        framedPicture(this, ctx_, QStringLiteral("picCoin_1"), 240, 2280, 5535, 3855, Qt::white);
    twin_ = std::make_unique<TwinPicture>(picCoin_);
    picCoinLabel_ = new PictureBox(this, Qt::white);
    picCoinLabel_->setObjectName(QStringLiteral("picCoinLabel"));
    placeOnPage(picCoinLabel_, ctx_, 240, 6120, 5535, 375);

    fraCoin_ = frame(this, QStringLiteral("fraCoin"), QStringLiteral("Totals For 0 Flips"));
    placeOnPage(fraCoin_, ctx_, 6000, 480, 3135, 2775);
    // The column titles start low enough to clear the frame's line under its caption.
    label(fraCoin_, QStringLiteral("lblHeadsTitle"), QStringLiteral("Heads"), 240, 270, 855, 240,
          arial(10, true), Qt::AlignHCenter);
    label(fraCoin_, QStringLiteral("lblActualTitle"), QStringLiteral("Actual"), 1140, 270, 855, 240,
          arial(10, true), Qt::AlignHCenter);
    label(fraCoin_, QStringLiteral("lblTheoryTitle"), QStringLiteral("Theory"), 2040, 270, 855, 240,
          arial(10, true), Qt::AlignHCenter);
    for (int k = 0; k <= 5; ++k) {
        const int top = 480 + 360 * k;
        lblNH_[k] = label(fraCoin_, QStringLiteral("lblNH_%1").arg(k), QString::number(k), 240, top,
                          855, 300, arial(10), Qt::AlignHCenter);
        lblHA_[k] = label(fraCoin_, QStringLiteral("lblHA_%1").arg(k), QStringLiteral("0"), 1140,
                          top, 855, 300, arial(10), Qt::AlignHCenter);
        lblHT_[k] = label(fraCoin_, QStringLiteral("lblHT_%1").arg(k), QStringLiteral("0"), 2040,
                          top, 855, 300, arial(10), Qt::AlignHCenter);
        lblHT_[k]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    }

    QGroupBox* controls = frame(this, QStringLiteral("Frame7"), QString());
    placeOnPage(controls, ctx_, 6000, 3240, 3135, 3255);
    label(controls, QStringLiteral("lblCoinCaption"), QStringLiteral("How Many Coins?"), 240, 150,
          2055, 300, arial(10, true));
    lblCoin_ = label(controls, QStringLiteral("lblCoin"), QStringLiteral("1"), 2400, 150, 495, 300,
                     arial(10, true), Qt::AlignRight);
    hsbCoin_ = makeScrollBar(controls, Qt::Horizontal, 1, CoinExperiment::kMaxCoins, 1, 1);
    hsbCoin_->setObjectName(QStringLiteral("hsbCoin"));
    placeTw(hsbCoin_, 240, 450, 2655, 255);
    label(controls, QStringLiteral("lblFlipsCaption"), QStringLiteral("How Many Flips?"), 240, 780,
          2055, 300, arial(10, true));
    lblFlips_ = label(controls, QStringLiteral("lblFlips"), QStringLiteral("1"), 2400, 780, 495,
                      300, arial(10, true), Qt::AlignRight);
    hsbFlips_ = makeScrollBar(controls, Qt::Horizontal, 1, CoinExperiment::kMaxFlips, 1, 10);
    hsbFlips_->setObjectName(QStringLiteral("hsbFlips"));
    placeTw(hsbFlips_, 240, 1080, 2655, 255);
    cmdFlip_ = button(controls, QStringLiteral("cmdFlip"), QStringLiteral("&Flip Coins"), 600, 1440,
                      1935, 495);
    cmdClearCoin_ = button(controls, QStringLiteral("cmdClearCoin"), QStringLiteral("&Clear"), 240,
                           2040, 1275, 495);
    cmdPrintCoin_ = button(controls, QStringLiteral("cmdPrintCoin"), QStringLiteral("&Print"), 1620,
                           2040, 1275, 495);
    helpAndExit(controls, ctx_, 0, 240, 2640);

    onScrollBarValue(hsbCoin_, this, [this](int v) { setCoinCount(v); });
    onScrollBarValue(hsbFlips_, this, [this](int v) { setFlipCount(v); });
    connect(cmdFlip_, &QPushButton::clicked, this, &CoinPage::toggleCoinRun);
    connect(cmdClearCoin_, &QPushButton::clicked, this, &CoinPage::clearCoins);
    connect(cmdPrintCoin_, &QPushButton::clicked, this, &CoinPage::printCoins);
}

void CoinPage::open() {
    SettingsStore& s = *ctx_.sim.settings;
    const int flips = std::clamp<int>(s.probFlips, 1, CoinExperiment::kMaxFlips);
    const int coins = std::clamp<int>(s.probCoins, 1, CoinExperiment::kMaxCoins);
    const QSignalBlocker blockFlips(hsbFlips_), blockCoins(hsbCoin_);
    hsbFlips_->setValue(flips);
    setFlipCount(flips);
    hsbCoin_->setValue(coins);
    setCoinCount(coins);
    showRunState();
}

void CoinPage::setCoinCount(int n) {
    model_.setCoinCount(n);
    ctx_.sim.settings->probCoins = static_cast<std::int16_t>(model_.coins());
    lblCoin_->setText(qs(formatMask(model_.coins(), "#")));
    lblCoin_->repaint();
    showFaces();
    clearCoins();
    focusFlip();
}

void CoinPage::setFlipCount(int flips) {
    model_.setFlipCount(flips);
    ctx_.sim.settings->probFlips = static_cast<std::int16_t>(model_.flips());
    lblFlips_->setText(qs(formatMask(model_.flips(), "###")));
    lblFlips_->repaint();
    focusFlip();
}

void CoinPage::toggleCoinRun() {
    model_.toggleRun();
    showRunState();
    cmdFlip_->setFocus();
}

void CoinPage::coinTick() {
    if (model_.tick()) {
        showFaces();
        showTable();
        drawCoinPlot();
    }
    // Ticks come only during a run: not running now, it ended with this tick.
    if (!model_.running()) {
        showRunState();
        focusIfShown(cmdFlip_);
    }
}

void CoinPage::clearCoins() {
    model_.clear();
    for (int k = 0; k <= 5; ++k) {
        const bool used = k <= model_.coins();
        lblNH_[k]->setVisible(used);
        lblHA_[k]->setVisible(used);
        lblHT_[k]->setVisible(used);
    }
    showTable();
    drawAxisStrip();
    twin_->scale(-0.5, model_.plotTop(), model_.coins() + 0.5, 0);
    picCoin_->surface().cls();
    drawCoinPlot();
}

void CoinPage::showFaces() {
    for (int place = 0; place < 5; ++place) {
        const bool used = model_.placeUsed(place);
        shpCoin_[place]->setVisible(used);
        lblHorT_[place]->setVisible(used);
        const bool heads = model_.face(place) == CoinFace::Heads;
        const QColor colour = heads ? kHeadsColour : kTailsColour;
        shpCoin_[place]->setFillColor(colour);
        lblHorT_[place]->setText(heads ? QStringLiteral("H") : QStringLiteral("T"));
        QPalette pal = lblHorT_[place]->palette();
        pal.setColor(QPalette::WindowText, colour);
        lblHorT_[place]->setPalette(pal);
    }
}

void CoinPage::showTable() {
    fraCoin_->setTitle(qs(model_.frameCaption()));
    for (int k = 0; k <= model_.coins(); ++k) {
        lblHA_[k]->setText(qs(model_.actualText(k)));
        lblHT_[k]->setText(qs(model_.theoryText(k)));
    }
}

void CoinPage::showRunState() {
    const bool running = model_.running();
    hsbCoin_->setEnabled(!running);
    hsbFlips_->setEnabled(!running);
    cmdClearCoin_->setEnabled(!running);
    cmdPrintCoin_->setEnabled(!running);
    cmdFlip_->setText(running ? QStringLiteral("&Pause") : QStringLiteral("&Flip Coins"));
    if (running)
        timFlip_->start();
    else
        timFlip_->stop();
}

void CoinPage::drawAxisStrip() {
    Surface& s = picCoinLabel_->surface();
    s.cls();
    s.scale(-0.5, 0, model_.coins() + 0.5, 1);
    s.setFont(arial(10, true));
    for (int k = 0; k <= model_.coins(); ++k) {
        const QString digit(QChar(48 + k));
        s.setCurrent(k - 0.5 * s.textWidth(digit), 0.5 - 0.5 * s.textHeight(digit));
        s.print(digit);
    }
}

void CoinPage::drawCoinPlot() {
    Surface& buffer = twin_->buffer();
    buffer.cls();
    drawCurve(buffer, model_.theoryCurve(), kHeadsColour);
    drawCurve(buffer, model_.observedCurve(), Qt::black);
    twin_->present();
}

void CoinPage::focusFlip() {
    if (!ctx_.opening()) cmdFlip_->setFocus();
}

void CoinPage::printCoins() {
    CoinReport r;
    r.coins = model_.coins();
    r.flips = model_.totalFlips();
    for (int k = 0; k <= model_.coins(); ++k)
        r.rows.push_back({k, model_.headsCount(k), model_.theoryCount(k)});
    r.plot = twin_->buffer().image();
    r.axis = picCoinLabel_->image();
    printReport(ctx_.sim.services, window(), QStringLiteral("Print Coins Results"),
                QStringLiteral("Probability Coins"), PageOrientation::Portrait,
                [&r](PrintJob& job) { drawCoinReport(job.page(), r); });
}

} // namespace qx
