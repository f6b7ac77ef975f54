// Frequency curves, two pixels wide so they read well on the small plots.
#include "sims/probability/plot_drawing.h"

#include "surface.h"

namespace qx {

void drawCurve(Surface& surface, const std::vector<PlotPoint>& curve, const QColor& colour) {
    if (curve.empty()) return;
    surface.setDrawWidth(2);
    surface.pset(curve.front().x, curve.front().y, colour);
    for (size_t i = 1; i < curve.size(); ++i)
        surface.lineTo(curve[i].x, curve[i].y, colour);
    surface.setDrawWidth(1);
}

} // namespace qx
