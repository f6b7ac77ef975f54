// Drawing the frequency curves of the coin and dice plots on a picture surface.
#pragma once

#include "sims/probability/slot_layout.h"

#include <QColor>
#include <vector>

namespace qx {

class Surface;

// A point at the first entry, then straight segments through the others.
void drawCurve(Surface& surface, const std::vector<PlotPoint>& curve, const QColor& colour);

} // namespace qx
