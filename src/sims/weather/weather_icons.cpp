// Simple line pictures: a sheet, an open folder, a disk, a printer and a small plot.
#include "sims/weather/weather_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace qx {
namespace {

// The outline cuts the top right corner diagonally by 30% of the width, and the two lines at the
// end add the turned-down flap. The caller's pen draws the edges, but the brush is left white.
void sheet(QPainter& p, const QRectF& r) {
    QPainterPath path;
    const double fold = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// Drawn back to front: the body, from 0.4 to 0.72 of the height, covers the foot of the upper
// sheet, which ends at 0.42, and the lower sheet then covers part of the body.
void printer(QPainter& p, double s) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.3 * s, 0.12 * s, 0.4 * s, 0.3 * s));
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRectF(0.12 * s, 0.4 * s, 0.76 * s, 0.32 * s));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.3 * s, 0.62 * s, 0.4 * s, 0.26 * s));
}

} // namespace

QPixmap weatherIcon(WeatherIcon icon, int size, qreal pixelRatio) {
    // Size 24 at ratio 1.5 gives 36 by 36 real pixels. With the ratio set before the painter
    // opens, the drawing below still counts in 24 units.
    QPixmap pm(QSize(size, size) * pixelRatio);
    pm.setDevicePixelRatio(pixelRatio);
    // A new pixmap's pixels are uninitialised, so the background must be cleared first.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    const double s = size;
    switch (icon) {
    case WeatherIcon::NewFile:
        sheet(p, QRectF(0.22 * s, 0.1 * s, 0.56 * s, 0.8 * s));
        break;
    case WeatherIcon::OpenFile: {
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(QRectF(0.1 * s, 0.3 * s, 0.7 * s, 0.55 * s));
        p.setBrush(QColor(192, 192, 0));
        // The front flap leans right and shares the back's bottom edge at 0.85.
        const QPointF lid[] = {
            {0.1 * s, 0.85 * s}, {0.25 * s, 0.45 * s}, {0.92 * s, 0.45 * s}, {0.8 * s, 0.85 * s}};
        p.drawPolygon(lid, 4);
        break;
    }
    case WeatherIcon::SaveFile:
        p.setBrush(QColor(0, 0, 128));
        p.drawRect(QRectF(0.15 * s, 0.15 * s, 0.7 * s, 0.7 * s));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0.27 * s, 0.15 * s, 0.46 * s, 0.28 * s));
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(0.3 * s, 0.58 * s, 0.4 * s, 0.27 * s));
        break;
    case WeatherIcon::PrintFile:
        printer(p, s);
        break;
    case WeatherIcon::PrintPlots:
        printer(p, s);
        // The pen turns red only after the printer is drawn in black; the plot's points all lie on
        // the upper sheet, above the body.
        p.setPen(QPen(QColor(255, 0, 0), 1.2));
        p.drawPolyline(QPolygonF({{0.34 * s, 0.38 * s},
                                  {0.45 * s, 0.25 * s},
                                  {0.55 * s, 0.32 * s},
                                  {0.66 * s, 0.18 * s}}));
        break;
    }
    return pm;
}

} // namespace qx
