#include "painter_surface.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

namespace qx {

QPointF PainterSurface::map(QPointF user) const {
    const QPointF d = toDevice(user.x(), user.y());
    if (smooth()) return d;
    return {std::round(d.x()), std::round(d.y())};
}

namespace {

// The diagonal-cross cell drawn by Qt at 8 x 8, each pixel made a square of `scale`: a
// bitmap, so the brush draws it in the fill colour and leaves the rest transparent (a
// PDF page keeps it as a stencil). The cells are kept as images: a pixmap must not
// outlive the application.
QBitmap hatchTile(int scale) {
    static std::map<int, QImage> cells;
    auto it = cells.find(scale);
    if (it == cells.end()) {
        QImage cell(8, 8, QImage::Format_ARGB32_Premultiplied);
        cell.fill(Qt::transparent);
        QPainter(&cell).fillRect(cell.rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
        const QImage big =
            cell.scaled(8 * scale, 8 * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        it = cells.emplace(scale, big.createAlphaMask()).first;
    }
    return QBitmap::fromImage(it->second);
}

} // namespace

QPen PainterSurface::qpen(const PenState& p) const {
    QPen pen(p.color);
    pen.setCosmetic(true);
    pen.setWidthF(std::max(1.0, std::round(p.width * penScale())) * pixelRatio());
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // The old platform drew dotted lines only one pixel wide.
    if (p.style == DrawStyle::Dot && p.width == 1) {
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern({1, 2}); // in pen widths: the same dots at any pixel ratio
        pen.setCapStyle(Qt::SquareCap);
    }
    if (p.width == 1 && p.style == DrawStyle::Solid) pen.setCapStyle(Qt::SquareCap);
    return pen;
}

QBrush PainterSurface::qbrush(const FillState& f) const {
    switch (f.style) {
    case FillStyle::Solid:
        return QBrush(f.color);
    case FillStyle::DiagonalCross: {
        // Qt's pattern is a cell of 8 device pixels, whatever the painter's scale: a 1200
        // dpi page printed it nearly solid, and a high-density screen showed a finer mesh.
        // A bitmap brush is scaled with the painter (a high-density picture's pixel
        // ratio), so the same cell as a bitmap, each pixel a square of the pen scale,
        // keeps the look the hatch has on a screen at 1x (and on a 300 dpi page).
        if (penScale() == 1 && pixelRatio() == 1) return QBrush(f.color, Qt::DiagCrossPattern);
        return QBrush(f.color, hatchTile(std::max(1, static_cast<int>(std::lround(penScale())))));
    }
    case FillStyle::Transparent:
        break;
    }
    return Qt::NoBrush;
}

QRect PainterSurface::touched(const QRectF& device, int penWidth) const {
    // Pen width, caps and rounding reach a little past the geometry.
    const double m = std::max(1.0, std::round(penWidth * penScale())) + 2;
    return device.normalized().adjusted(-m, -m, m, m).toAlignedRect();
}

void PainterSurface::drawLine(QPointF a, QPointF b, const PenState& pen) {
    QPainter* p = acquirePainter();
    p->setRenderHint(QPainter::Antialiasing, smooth());
    p->setPen(qpen(pen));
    const QPointF from = map(a), to = map(b);
    p->drawLine(from, to);
    releasePainter(p);
    // A long slanted line is reported as a chain of small boxes along it, not as the
    // one box that holds it, so a repaint covers the line and little else.
    const QPointF d = to - from;
    const int pieces =
        std::clamp(static_cast<int>(std::min(std::fabs(d.x()), std::fabs(d.y())) / 24), 1, 64);
    for (int i = 0; i < pieces; ++i)
        changed(
            touched(QRectF(from + d * (double(i) / pieces), from + d * (double(i + 1) / pieces)),
                    pen.width));
}

void PainterSurface::drawBox(QPointF a, QPointF b, const PenState& pen, const FillState& fill) {
    QPainter* p = acquirePainter();
    p->setRenderHint(QPainter::Antialiasing, smooth());
    const QRectF r = QRectF(map(a), map(b)).normalized();
    if (fill.style != FillStyle::Transparent) {
        // The fill covers the rectangle including its edge pixels.
        QRectF fr = r;
        if (!smooth()) fr.adjust(0, 0, 1, 1);
        p->fillRect(fr, qbrush(fill));
    }
    p->setPen(qpen(pen));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r);
    releasePainter(p);
    changed(touched(r, pen.width));
}

void PainterSurface::drawCircle(QPointF centre, double radius, const PenState& pen,
                                const FillState& fill) {
    QPainter* p = acquirePainter();
    p->setRenderHint(QPainter::Antialiasing, smooth());
    const QPointF c = map(centre);
    const double rx = std::fabs(radius * (toDevice(1, 0).x() - toDevice(0, 0).x()));
    p->setPen(qpen(pen));
    p->setBrush(qbrush(fill));
    p->drawEllipse(c, rx, rx);
    releasePainter(p);
    changed(touched(QRectF(c.x() - rx, c.y() - rx, 2 * rx, 2 * rx), pen.width));
}

void PainterSurface::drawPoint(QPointF pt, const QColor& color) {
    QPainter* p = acquirePainter();
    const QPointF d = map(pt);
    // A point is a dot as wide as the pen, centred on the mapped position.
    const double w = std::max(1.0, std::round(drawWidth() * penScale()));
    const double off = smooth() ? w / 2 : std::floor(w / 2);
    const QRectF dot(std::floor(d.x() - off), std::floor(d.y() - off), w, w);
    p->fillRect(dot, color);
    releasePainter(p);
    changed(touched(dot, 1));
}

void PainterSurface::drawText(QPointF topLeft, const QString& text, const QFont& font,
                              const QColor& color) {
    QPainter* p = acquirePainter();
    p->setRenderHint(QPainter::TextAntialiasing, true);
    // A font made for this device: point sizes come out at their real size on screen and
    // printer alike.
    QFont f(font, const_cast<QPaintDevice*>(metricsDevice()));
    p->setFont(f);
    p->setPen(color);
    const QFontMetricsF fm(f, metricsDevice());
    const QPointF d = toDevice(topLeft.x(), topLeft.y());
    p->drawText(QPointF(d.x(), d.y() + fm.ascent()), text);
    releasePainter(p);
    changed(touched(fm.boundingRect(text).translated(d.x(), d.y() + fm.ascent()) |
                        QRectF(d, QSizeF(fm.horizontalAdvance(text), fm.height())),
                    2));
}

QSizeF PainterSurface::deviceTextSize(const QString& text, const QFont& font) const {
    const QFontMetricsF fm(font, metricsDevice());
    return {fm.horizontalAdvance(text), fm.height()};
}

void PainterSurface::clear(const QColor& back) {
    QPainter* p = acquirePainter();
    const QSizeF d = deviceSize();
    p->fillRect(QRectF(0, 0, d.width(), d.height()), back);
    releasePainter(p);
    changed(QRect(QPoint(0, 0), d.toSize()));
}

void PainterSurface::drawPolygon(const QPolygonF& pts, const PenState& pen, const FillState& fill) {
    QPainter* p = acquirePainter();
    p->setRenderHint(QPainter::Antialiasing, smooth());
    p->setPen(qpen(pen));
    p->setBrush(qbrush(fill));
    p->drawPolygon(pts);
    releasePainter(p);
    changed(touched(pts.boundingRect(), pen.width));
}

void PainterSurface::drawPicture(const QImage& image, QPointF topLeft, QSizeF size) {
    QPainter* p = acquirePainter();
    const QRectF r =
        QRectF(map(topLeft), map(topLeft + QPointF(size.width(), size.height()))).normalized();
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p->drawImage(r, image);
    releasePainter(p);
    changed(touched(r, 1));
}

} // namespace qx
