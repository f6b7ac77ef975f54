// Drawing the frequency curves of the coin and dice plots on a picture surface.
#pragma once

#include "slot_layout.h"

#include <QColor>
#include <vector>

namespace qx {

class Surface;

// A point at the first entry, then straight segments through the others.
void drawCurve(Surface& surface, const std::vector<PlotPoint>& curve, const QColor& colour);

} // namespace qx
