/*
 * Pairs two auto-repeating arrow buttons and passes their clicks on as spinUp and spinDown. The
 * orientation picks the arrows and the layout: up is on top when vertical and on the right when
 * horizontal.
 */
#include "spin_button.h"

#include <QToolButton>

namespace qx {

SpinButton::SpinButton(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation), up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    const bool vertical = orientation == Qt::Vertical;
    up_->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    down_->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setAccessibleName(tr("Up"));
    down_->setAccessibleName(tr("Down"));
    for (QToolButton* b : {up_, down_}) {
        // A held button emits clicked again and again, first after 400 ms and then every 100 ms,
        // so each repeat is one more spin signal.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        // Clicking an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, &SpinButton::spinUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::spinDown);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    if (orientation_ == Qt::Vertical) {
        const int h = height() / 2;
        up_->setGeometry(0, 0, width(), h);
        // The second button takes the odd pixel: a height of 25 gives 12 and 13.
        down_->setGeometry(0, h, width(), height() - h);
    } else {
        const int w = width() / 2;
        down_->setGeometry(0, 0, w, height());
        up_->setGeometry(w, 0, width() - w, height());
    }
}

} // namespace qx
