/*
 * Each drawing call becomes one DrawOp appended to a list, which callers read back whole, by kind,
 * or as the texts alone. The public Surface calls settle the colour, pen, fill and current point
 * first, so the overrides here get finished values and only store them. make() starts each record
 * with its kind and the current page number. Coordinates are kept as received; a text also gets a
 * rectangle in device pixels, worked out from the scale in force at that moment.
 */
#include "recorder_surface.h"

#include <QFontMetricsF>
#include <cmath>

namespace qx {

RecorderSurface::RecorderSurface(QSizeF deviceSize, int dpi)
    : size_(deviceSize), metrics_(1, 1, QImage::Format_RGB32) {
    // An inch is 0.0254 m, so 100 dpi gives 100 / 0.0254 = 3937.0, stored as 3937 dots per metre.
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    metrics_.setDotsPerMeterX(dpm);
    metrics_.setDotsPerMeterY(dpm);
}

DrawOp RecorderSurface::make(DrawOp::Kind k) const {
    DrawOp op{};
    op.kind = k;
    op.page = page_;
    return op;
}

std::vector<DrawOp> RecorderSurface::ops(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (const auto& op : ops_)
        if (op.kind == kind) out.push_back(op);
    return out;
}

std::vector<QString> RecorderSurface::texts() const {
    std::vector<QString> out;
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
}

void RecorderSurface::newPage() {
    // Recorded before the count goes up, so the op carries the number of the page it ends: the
    // first has page 0 and what follows it page 1. clearOps() does not reset the count.
    ops_.push_back(make(DrawOp::NewPage));
    ++page_;
}

void RecorderSurface::drawLine(QPointF a, QPointF b, const PenState& pen) {
    DrawOp op = make(DrawOp::Line);
    op.a = a;
    op.b = b;
    op.pen = pen;
    op.color = pen.color;
    ops_.push_back(op);
}

void RecorderSurface::drawBox(QPointF a, QPointF b, const PenState& pen, const FillState& fill) {
    DrawOp op = make(DrawOp::Box);
    op.a = a;
    op.b = b;
    op.pen = pen;
    op.fill = fill;
    op.color = pen.color;
    ops_.push_back(op);
}

void RecorderSurface::drawCircle(QPointF c, double r, const PenState& pen, const FillState& fill) {
    DrawOp op = make(DrawOp::Circle);
    op.a = c;
    op.radius = r;
    op.pen = pen;
    op.fill = fill;
    op.color = pen.color;
    ops_.push_back(op);
}

void RecorderSurface::drawPoint(QPointF p, const QColor& color) {
    DrawOp op = make(DrawOp::Point);
    op.a = p;
    op.color = color;
    ops_.push_back(op);
}

void RecorderSurface::drawText(QPointF topLeft, const QString& text, const QFont& font,
                               const QColor& color) {
    DrawOp op = make(DrawOp::Text);
    op.a = topLeft;
    op.text = text;
    op.font = font;
    op.color = color;
    // Worked out now, because a later scale() would map the same point elsewhere.
    op.deviceRect = QRectF(toDevice(topLeft.x(), topLeft.y()), deviceTextSize(text, font));
    ops_.push_back(op);
}

QSizeF RecorderSurface::deviceTextSize(const QString& text, const QFont& font) const {
    // Measuring against the image makes point sizes resolve at the page's resolution instead of
    // the screen's.
    const QFontMetricsF fm(font, &metrics_);
    return {fm.horizontalAdvance(text), fm.height()};
}

void RecorderSurface::clear(const QColor& back) {
    DrawOp op = make(DrawOp::Clear);
    op.color = back;
    ops_.push_back(op);
}

void RecorderSurface::drawPolygon(const QPolygonF& pts, const PenState& pen,
                                  const FillState& fill) {
    DrawOp op = make(DrawOp::Polygon);
    op.polygon = pts;
    op.pen = pen;
    op.fill = fill;
    ops_.push_back(op);
}

void RecorderSurface::drawPicture(const QImage&, QPointF topLeft, QSizeF size) {
    DrawOp op = make(DrawOp::Picture);
    op.a = topLeft;
    // The size becomes the opposite corner: (10, 20) with size 30 x 40 gives b = (40, 60).
    op.b = topLeft + QPointF(size.width(), size.height());
    ops_.push_back(op);
}

} // namespace qx
