// Plots drawn through a Surface, so a plot looks the same in a picture on screen and on
// a printed page: its scale, zero lines, segments and curves, and the words that run
// down beside a vertical axis.
#pragma once

#include "surface.h"

#include <QPointF>
#include <vector>

namespace qx {

// The plot's user coordinates: x from `xLeft` to `xRight`, y from `yBottom` (bottom
// edge) to `yTop` (top edge), y growing upward.
struct PlotRange {
    double xLeft = 0, xRight = 1;
    double yBottom = 0, yTop = 1;
};

// Sets the surface's scale to the range (on screen the whole picture is the plot).
void scalePlot(Surface& surface, const PlotRange& range);

// Where a plot sits on a page: a user rectangle of the page that shows `range`.
class PlotArea {
  public:
    PlotArea(double left, double top, double right, double bottom, const PlotRange& range)
        : left_(left), top_(top), right_(right), bottom_(bottom), range_(range) {}
    // The page point of plot point (x, y).
    QPointF map(double x, double y) const;
    double left() const { return left_; }
    double top() const { return top_; }
    double right() const { return right_; }
    double bottom() const { return bottom_; }
    const PlotRange& range() const { return range_; }

  private:
    double left_, top_, right_, bottom_;
    PlotRange range_;
};

// Zero lines across the plot range (dotted when asked), in the surface's current scale.
void drawZeroLines(Surface& surface, const PlotRange& range, bool horizontal, bool vertical,
                   DrawStyle style = DrawStyle::Solid);
// One segment, `width` pixels wide, in a colour (the fore colour when none is given).
void drawSegment(Surface& surface, QPointF from, QPointF to, int width = 1,
                 std::optional<QColor> colour = {});
// A polyline through `points` in the surface's current scale.
void drawCurve(Surface& surface, const std::vector<QPointF>& points, int width = 1,
               std::optional<QColor> colour = {});
// A polyline through `points` given in plot coordinates, drawn on a page area.
void drawCurve(Surface& page, const PlotArea& area, const std::vector<QPointF>& points,
               int width = 1, std::optional<QColor> colour = {});
// A word one letter per line, the word's middle at `middleY`, its letters starting at x.
void printDown(Surface& surface, double x, double middleY, const QString& word);

} // namespace qx
