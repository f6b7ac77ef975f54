#include "picture_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace qx {

PictureBox::PictureBox(QWidget* parent, const QColor& back)
    : QWidget(parent), surface_({1, 1}, back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setOnChanged([this](const QRect& r) { update(r.translated(border_, border_)); });
}

void PictureBox::setBorder(bool on) {
    border_ = on ? 2 : 0;
    ensureSize();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (border_) {
        // A sunken 3-D edge two pixels wide on every side: dark above and left, light
        // below and right.
        const QRect r = rect();
        p.fillRect(QRect(0, 0, r.width(), 1), QColor(128, 128, 128));
        p.fillRect(QRect(0, 0, 1, r.height()), QColor(128, 128, 128));
        p.fillRect(QRect(1, 1, r.width() - 2, 1), Qt::black);
        p.fillRect(QRect(1, 1, 1, r.height() - 2), Qt::black);
        p.fillRect(QRect(0, r.height() - 1, r.width(), 1), Qt::white);
        p.fillRect(QRect(r.width() - 1, 0, 1, r.height()), Qt::white);
        // The inner light edge is a mid grey, so it still shows against a white picture.
        p.fillRect(QRect(1, r.height() - 2, r.width() - 2, 1), QColor(160, 160, 160));
        p.fillRect(QRect(r.width() - 2, 1, 1, r.height() - 2), QColor(160, 160, 160));
    }
    // Only the parts asked for, rectangle by rectangle: a timer tick that drew one
    // toothpick repaints a few pixels, not the box around everything drawn since.
    const QImage& image = surface_.pixels();
    const qreal ratio = surface_.pixelRatio();
    const QRect inside(QPoint(border_, border_), surface_.logicalSize());
    for (const QRect& r : event->region()) {
        const QRect target = r.intersected(inside);
        if (target.isEmpty()) continue;
        const QRectF source(QPointF(target.topLeft() - QPoint(border_, border_)) * ratio,
                            QSizeF(target.size()) * ratio);
        p.drawImage(QRectF(target), image, source);
    }
    if (hasFocus()) {
        // A picture reached by Tab (for its data menu) shows that it has the keyboard.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PictureBox::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

void PictureBox::ensureSize() {
    const QSize inner = (size() - QSize(2 * border_, 2 * border_)).expandedTo({1, 1});
    // The screen's pixel ratio: on a high-density screen the image has more pixels than
    // the widget, so what is drawn stays sharp.
    const qreal ratio = devicePixelRatioF();
    if (inner != surface_.logicalSize() || ratio != surface_.pixelRatio())
        surface_.resize(inner, ratio);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    ensureSize();
}

QPointF PictureBox::userPoint(QPointF pos) const {
    return surface_.toUser(pos - QPointF(border_, border_));
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    const QPointF u = userPoint(e->position());
    emit mouseDown(e->button(), u.x(), u.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPointF u = userPoint(e->position());
    emit mouseMove(e->buttons(), u.x(), u.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF u = userPoint(e->position());
    emit mouseUp(e->button(), u.x(), u.y());
}

} // namespace qx
