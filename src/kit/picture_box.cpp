/*
 * Shows a drawing surface in a widget, with an optional sunken border, and reports mouse events in
 * the surface's user coordinates. Drawing on the surface triggers update(), and paintEvent then
 * copies the image inside the border. The surface follows the widget's inner size through
 * ensureSize, called on resize and when the border changes.
 */
#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace qx {

PictureBox::PictureBox(QWidget* parent, const QColor& back)
    : QWidget(parent), surface_({1, 1}, back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.setOnChanged([this] { update(); });
}

void PictureBox::setBorder(bool on) {
    border_ = on ? 2 : 0;
    ensureSize();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (border_) {
        const QRect r = rect();
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(Qt::black);
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    }
    p.drawImage(QPoint(border_, border_), surface_.image());
}

void PictureBox::ensureSize() {
    // A 100 x 60 widget with the 2-pixel border has a 96 x 56 surface; expandedTo keeps at least
    // one pixel in a tiny widget.
    const QSize inner = (size() - QSize(2 * border_, 2 * border_)).expandedTo({1, 1});
    // Resizing clears the surface, so an unchanged size must leave it alone.
    if (inner != surface_.image().size()) surface_.resize(inner);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    ensureSize();
}

QPointF PictureBox::userPoint(QPointF pos) const {
    // The surface's origin lies inside the border, so the border comes off first.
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
