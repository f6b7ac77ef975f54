// Palette pictures are the board's own drawings of one position, so they always match it.
#include "sims/circuits/circuits_pictures.h"

#include "picture_surface.h"
#include "sims/circuits/circuits_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace qx::circuits_drawing {

// Makes the palette's element pictures and paints the arrow widget. elementPicture scales an
// off-screen surface to one board position with a margin of 2 units, has drawElement draw there,
// and sets the pixel ratio only on the finished pixmap, as the surface is sized in device pixels.
QPixmap elementPicture(int code, bool upright, QSize logicalSize, qreal dpr) {
    const int k = upright ? 1 : 2;
    PictureSurface surface(logicalSize * dpr, Qt::black);
    const double left = circuit::posX[static_cast<std::size_t>(k)];
    const double top = circuit::posY[static_cast<std::size_t>(k)];
    surface.scale(left - 2, top - 2, left + circuit::kBoxWidth + 2, top + circuit::kBoxHeight + 2);
    surface.setDrawWidth(static_cast<int>(2 * dpr));
    BoardInk ink;
    ink.board = &surface;
    drawElement(surface, kWireColour, k, code, ink);
    QPixmap pixmap = QPixmap::fromImage(surface.image());
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

ArrowWidget::ArrowWidget(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    // Mouse presses pass through the arrow to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ArrowWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = width() / 2.0;
    // The head takes at most half the height: a widget 6 high gets a head of 3 and a shaft of 3.
    const double head = std::min(5.0, height() / 2.0);
    p.setPen(QPen(colour_, 1.5));
    p.drawLine(QPointF(cx, 0), QPointF(cx, height() - head));
    QPainterPath tip;
    tip.moveTo(cx - head * 0.8, height() - head);
    tip.lineTo(cx + head * 0.8, height() - head);
    tip.lineTo(cx, height());
    tip.closeSubpath();
    p.fillPath(tip, colour_);
}

} // namespace qx::circuits_drawing
