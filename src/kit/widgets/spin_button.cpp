/*
 * Turns arrow clicks and key presses into the same two signals, spinUp and spinDown. The owner
 * answers by changing its own value and handing the new text back through setValueText, which
 * joins it to the caption as the accessible name. Layout depends on focus as well as size, so both
 * focus handlers rerun resizeEvent before asking for a repaint.
 */
#include "spin_button.h"

#include <QKeyEvent>
#include <QPainter>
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
        // A held arrow emits clicked again after 400 ms and then about ten times a second, and
        // each click becomes one more step signal.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The arrows themselves stay out of the tab order; the pair takes the focus and the
    // arrow keys (and Page Up/Down) step it.
    setFocusPolicy(Qt::StrongFocus);
    connect(up_, &QToolButton::clicked, this, &SpinButton::spinUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::spinDown);
}

void SpinButton::setCaption(const QString& caption) {
    caption_ = caption;
    up_->setAccessibleName(tr("Increase %1").arg(caption));
    down_->setAccessibleName(tr("Decrease %1").arg(caption));
    // The caption is the first half of the accessible name, so the name is rebuilt here from the
    // stored value; the two setters can be called in either order.
    setValueText(value_);
}

void SpinButton::setValueText(const QString& value) {
    value_ = value;
    const QString name = value.isEmpty() ? caption_ : caption_ + QLatin1Char(' ') + value;
    if (name != accessibleName()) setAccessibleName(name);
}

void SpinButton::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_Plus:
        emit spinUp();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_PageDown:
    case Qt::Key_Minus:
        emit spinDown();
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void SpinButton::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Gaining focus changes no size, so Qt sends no resize event. The handler doesn't read its
    // argument, which makes null fine here.
    resizeEvent(nullptr);
    update();
}

void SpinButton::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    resizeEvent(nullptr);
    update();
}

void SpinButton::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    // With the focus the arrows move in by two pixels and a frame shows around them.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // A 2-pixel pen straddles its line, so insetting by 1 fills just the 2-pixel margin
    // resizeEvent leaves around the arrows.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const QRect r = hasFocus() ? rect().adjusted(2, 2, -2, -2) : rect();
    if (orientation_ == Qt::Vertical) {
        const int h = r.height() / 2;
        up_->setGeometry(r.x(), r.y(), r.width(), h);
        // The second arrow takes the odd pixel: a height of 25 splits into 12 and 13, leaving no
        // gap.
        down_->setGeometry(r.x(), r.y() + h, r.width(), r.height() - h);
    } else {
        const int w = r.width() / 2;
        down_->setGeometry(r.x(), r.y(), w, r.height());
        up_->setGeometry(r.x() + w, r.y(), r.width() - w, r.height());
    }
}

} // namespace qx
