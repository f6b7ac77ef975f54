/*
 * Keeps the picture in an image that outlives paint events: drawing changes the image and marks an
 * area for update, and painting copies the exposed rectangles from it.
 */
#include "reference_picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace qxref {

ReferencePicture::ReferencePicture(QSize size, const QColor& back, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
    image_.fill(back_);
}

void ReferencePicture::drawLine(QPointF from, QPointF to, const QColor& colour, int width) {
    {
        QPainter p(&image_);
        p.setPen(QPen(colour, width));
        p.drawLine(from, to);
    }
    // A horizontal line's box has no height and a leftward one's a negative width, so the box is
    // normalized, then widened by the pen width.
    update(QRectF(from, to).normalized().adjusted(-width, -width, width, width).toAlignedRect());
}

void ReferencePicture::clear() {
    image_.fill(back_);
    update();
}

void ReferencePicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (const QRect& r : event->region())
        p.drawImage(r, image_, r);
}

} // namespace qxref
