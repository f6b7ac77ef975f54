/*
 * Sets a plot's scale and draws its lines, curves and vertical words through a Surface, in the
 * current scale or mapped onto a page rectangle. Segments and curves put back the caller's draw
 * width, whereas zero lines leave the draw style Solid.
 */
#include "plot.h"

namespace qx {

void scalePlot(Surface& surface, const PlotRange& r) {
    surface.scale(r.xLeft, r.yTop, r.xRight, r.yBottom);
}

// fy is measured up from the bottom edge: with y range 0..10 and an area from top 20 to bottom
// 120, y = 2.5 maps to 95. The range's ends must differ, since their distance is the divisor.
QPointF PlotArea::map(double x, double y) const {
    const double fx = (x - range_.xLeft) / (range_.xRight - range_.xLeft);
    const double fy = (y - range_.yBottom) / (range_.yTop - range_.yBottom);
    return {left_ + fx * (right_ - left_), bottom_ - fy * (bottom_ - top_)};
}

void drawZeroLines(Surface& s, const PlotRange& r, bool horizontal, bool vertical,
                   DrawStyle style) {
    s.setDrawStyle(style);
    if (horizontal) s.line(r.xLeft, 0, r.xRight, 0);
    if (vertical) s.line(0, r.yBottom, 0, r.yTop);
    s.setDrawStyle(DrawStyle::Solid);
}

void drawSegment(Surface& s, QPointF from, QPointF to, int width, std::optional<QColor> colour) {
    const int old = s.drawWidth();
    s.setDrawWidth(width);
    s.line(from.x(), from.y(), to.x(), to.y(), colour);
    s.setDrawWidth(old);
}

void drawCurve(Surface& s, const std::vector<QPointF>& points, int width,
               std::optional<QColor> colour) {
    if (points.empty()) return;
    const int old = s.drawWidth();
    s.setDrawWidth(width);
    s.setCurrent(points.front().x(), points.front().y());
    for (std::size_t i = 1; i < points.size(); ++i)
        s.lineTo(points[i].x(), points[i].y(), colour);
    s.setDrawWidth(old);
}

void drawCurve(Surface& page, const PlotArea& area, const std::vector<QPointF>& points, int width,
               std::optional<QColor> colour) {
    std::vector<QPointF> mapped;
    mapped.reserve(points.size());
    for (const QPointF& p : points)
        mapped.push_back(area.map(p.x(), p.y()));
    drawCurve(page, mapped, width, colour);
}

void printDown(Surface& s, double x, double middleY, const QString& word) {
    // Half the word's height above the middle: three letters of height 10 start 15 higher.
    s.setCurrent(x, middleY - word.size() / 2.0 * s.textHeight());
    for (const QChar letter : word) {
        s.setCurrent(x, s.currentY());
        s.print(QString(letter));
    }
}

} // namespace qx
