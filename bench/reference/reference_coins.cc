/*
 * Flips five coins on each timer tick and shows the result as letters, running totals, expected
 * totals and one plot segment. The constructor builds the widgets and the timer, but nothing moves
 * until startRun(). Each tick then updates the counts first, since the labels and the plot point
 * are both taken from them.
 */
#include "reference_coins.h"

#include "reference_picture.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

namespace qxref {
namespace {
// The plot as the suite's coin page has it, pixels.
constexpr int kPlotWidth = 369;
constexpr int kPlotHeight = 257;

QFont arial(int points) {
    QFont f(QStringLiteral("Arial"), points);
    f.setBold(true);
    return f;
}
} // namespace

CoinReference::CoinReference(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Reference Coins"));
    setFixedSize(632, 456);
    for (int i = 0; i < kCoins; ++i) {
        letters_[i] = new QLabel(QStringLiteral("H"), this);
        letters_[i]->setFont(arial(14));
        letters_[i]->setAlignment(Qt::AlignCenter);
        letters_[i]->setGeometry(24 + 72 * i, 40, 65, 57);
    }
    plot_ = new ReferencePicture({kPlotWidth, kPlotHeight}, Qt::white, this);
    plot_->move(16, 152);
    frame_ = new QGroupBox(QStringLiteral("Totals For 0 Flips"), this);
    frame_->setGeometry(400, 30, 220, 200);
    for (int k = 0; k <= kCoins; ++k) {
        totals_[k] = new QLabel(QStringLiteral("0"), frame_);
        totals_[k]->setFont(arial(10));
        totals_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals_[k]->setGeometry(76, 36 + 24 * k, 57, 20);
        theory_[k] = new QLabel(QStringLiteral("0"), frame_);
        theory_[k]->setFont(arial(10));
        theory_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette red = theory_[k]->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        theory_[k]->setPalette(red);
        theory_[k]->setGeometry(140, 36 + 24 * k, 57, 20);
    }
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &CoinReference::tick);
}

void CoinReference::startRun() {
    timer_->start();
}

void CoinReference::tick() {
    int heads = 0;
    for (QLabel* letter : letters_) {
        const bool head = random_.bounded(2) == 0;
        heads += head;
        letter->setText(head ? QStringLiteral("H") : QStringLiteral("T"));
        QPalette pal = letter->palette();
        pal.setColor(QPalette::WindowText, head ? Qt::red : Qt::blue);
        letter->setPalette(pal);
    }
    // heads runs from 0 to kCoins, so counts_ needs its kCoins + 1 entries.
    ++counts_[heads];
    ++flips_;
    frame_->setTitle(QStringLiteral("Totals For %1 Flips").arg(flips_));
    // The number of ways five coins give k heads; 100 flips with k = 2 expect 100 * 10 / 32 =
    // 31.25, shown as 31.
    static constexpr int kWays[] = {1, 5, 10, 10, 5, 1}; // of 32
    for (int k = 0; k <= kCoins; ++k) {
        totals_[k]->setText(QString::number(counts_[k]));
        theory_[k]->setText(QString::number(qRound(flips_ * kWays[k] / 32.0)));
    }
    // A sweep across the plot takes 100 flips, so flip 150 lands at x = 50 * 369 / 100 = 184.5.
    // The height is the count of the outcome just thrown, wrapping to the bottom at every multiple
    // of 257.
    const QPointF next((flips_ % 100) * kPlotWidth / 100.0,
                       kPlotHeight - (counts_[heads] % kPlotHeight));
    // On each hundredth flip x falls back to 0; a segment there would cut back across the whole
    // plot.
    if (flips_ % 100 != 0) plot_->drawLine(last_, next, Qt::black, 1);
    // Moved even when no segment was drawn, so that the next sweep starts from the left edge.
    last_ = next;
}

} // namespace qxref
