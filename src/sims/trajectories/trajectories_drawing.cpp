// Shot paths, the marker, the title picture and the angle indicator.
#include "sims/trajectories/trajectories_drawing.h"

#include "palette.h"
#include "surface.h"
#include "twips.h"

#include <QPainter>

namespace qx {

// Paints the shot paths, marker and pictures onto whatever surface or painter the caller passes
// in. drawPath works in grid feet and sets no scale, so scaleGrid has to run on that surface
// first; the title picture and angle indicator set their own and leave the draw width at 1.
QColor pathColour() {
    return qbColor(1);
}

void scaleGrid(Surface& grid) {
    grid.scale(0, kGridHeight, kGridWidth, 0);
}

void drawPath(Surface& grid, const DrawPath& path) {
    const QColor colour = pathColour();
    // This dot also fixes where the first segment starts, as lineTo continues from the current
    // position. With no points, only the dot is drawn.
    grid.pset(0, 0, colour);
    for (const GridPoint& p : path.points)
        grid.lineTo(p.x, p.y, colour);
}

void paintMarker(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    // The half unit taken off keeps the 1-wide outline inside the box: a 120 by 120 box gives r =
    // 59.5.
    const double r = 0.5 * std::min(box.width(), box.height()) - 0.5;
    const QColor red = qbColor(12);
    const QColor white = qbColor(15);
    painter.setPen(QPen(qbColor(0), 1));
    const double rings[] = {1.0, 0.7, 0.4};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(i % 2 == 0 ? red : white);
        painter.drawEllipse(c, r * rings[i], r * rings[i]);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(qbColor(0));
    painter.drawEllipse(c, r * 0.12, r * 0.12);
    painter.restore();
}

QImage markerImage(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintMarker(p, QRectF(0, 0, pixels, pixels));
    return image;
}

void drawTitlePicture(Surface& picture) {
    picture.scale(0, 10, 10, 0);
    picture.setDrawWidth(2);
    const QColor colour = qbColor(9); // light blue
    picture.pset(0.5, 0.5, colour);
    // The parabola peaks at (5, 8). The last step, x = 8.5, gives y of about 3.46, beside the
    // target's centre at (8.6, 3.5).
    for (int i = 1; i <= 16; ++i) {
        const double x = 0.5 + 0.5 * i;
        const double u = (x - 0.5) / 9.0;
        const double y = 0.5 + 30.0 * u * (1.0 - u);
        picture.lineTo(x, y, colour);
    }
    picture.setDrawWidth(1);
    picture.circle(8.6, 3.5, 1.2, qbColor(12));
    picture.circle(8.6, 3.5, 0.5, qbColor(12));
    picture.line(0, 0.3, 10, 0.3, qbColor(2));
}

void drawAngleIndicator(Surface& picture, double length, int angle) {
    const QSizeF size = picture.deviceSize();
    const double width = size.width() * kTwipsPerPixel;
    const double height = size.height() * kTwipsPerPixel;
    picture.scale(0, 0, width, height);
    picture.cls();
    const double x1 = 0;
    // One pixel above the bottom edge, as a line at height itself would fall just outside the
    // picture.
    const double y1 = height - kTwipsPerPixel;
    picture.setDrawWidth(1);
    picture.line(x1, y1, width, y1, qbColor(8));
    picture.line(x1 + kTwipsPerPixel, 0, x1 + kTwipsPerPixel, height, qbColor(8));
    const IndicatorEnd end = angleIndicatorEnd(x1, y1, length, angle);
    picture.setDrawWidth(2);
    picture.line(x1, y1, end.x, end.y, qbColor(12));
    picture.setDrawWidth(1);
}

} // namespace qx
