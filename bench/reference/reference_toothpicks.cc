/*
 * Drops random toothpicks on a ruled board and estimates pi from the share that cross a line. The
 * constructor draws the board and connects the timer, which stays idle until startRun(). Each tick
 * then draws one toothpick, updates the counts and sets the labels. The counts and the random
 * sequence run on for the life of the widget.
 */
#include "reference_toothpicks.h"

#include "reference_picture.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace qxref {
namespace {
// The board as the suite's toothpick page has it, pixels.
constexpr int kWidth = 345;
constexpr int kHeight = 369;
constexpr int kLines = 6;
// Integer division gives 369 / 7 = 52, so the lines lie at y = 52, 104 and on to 312.
constexpr int kSpacing = kHeight / (kLines + 1);

QLabel* valueLabel(QWidget* parent, int x, int y, int width) {
    auto* l = new QLabel(QStringLiteral("0"), parent);
    QFont f(QStringLiteral("Arial"), 11);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(x, y, width, 25);
    return l;
}
} // namespace

ToothpickReference::ToothpickReference(int redrawnLines, QWidget* parent)
    : QWidget(parent), redrawnLines_(redrawnLines) {
    setWindowTitle(QStringLiteral("Reference Toothpicks"));
    setFixedSize(632, 456);
    picture_ = new ReferencePicture({kWidth, kHeight}, Qt::black, this);
    picture_->move(32, 70);
    for (int i = 1; i <= kLines; ++i)
        picture_->drawLine(QPointF(0, i * kSpacing), QPointF(kWidth, i * kSpacing), Qt::white, 1);
    drops_ = valueLabel(this, 512, 80, 81);
    hits_ = valueLabel(this, 512, 112, 81);
    pi_ = valueLabel(this, 488, 144, 105);
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, &ToothpickReference::tick);
}

void ToothpickReference::startRun() {
    timer_->start();
}

void ToothpickReference::tick() {
    const double x = random_.bounded(double(kWidth));
    const double y = random_.bounded(double(kHeight));
    const double a = random_.bounded(std::numbers::pi);
    const QPointF from(x, y), to(x + kSpacing * std::cos(a), y - kSpacing * std::sin(a));
    static const QColor colours[] = {Qt::blue, Qt::green,   Qt::cyan,
                                     Qt::red,  Qt::magenta, Qt::yellow};
    picture_->drawLine(from, to, colours[dropCount_ % 6], 2);
    // Drawn after the toothpick so that these lines lie over it.
    for (int i = 1; i <= std::min(redrawnLines_, kLines); ++i)
        picture_->drawLine(QPointF(0, i * kSpacing), QPointF(kWidth, i * kSpacing), Qt::white, 1);
    ++dropCount_;
    // Ends in different strips mean a crossing: y = 110 and y = 58 fall in strips 2 and 1, with
    // the line at 104 between them.
    if (std::floor(from.y() / kSpacing) != std::floor(to.y() / kSpacing)) ++hitCount_;
    drops_->setText(QString::number(dropCount_));
    hits_->setText(QString::number(hitCount_));
    // A toothpick as long as the spacing crosses with probability 2 / pi, so 100 drops with 64
    // hits give 3.125. Until the first hit there is nothing to divide by.
    pi_->setText(hitCount_ ? QString::number(2.0 * dropCount_ / hitCount_, 'f', 7)
                           : QStringLiteral("0"));
}

} // namespace qxref
