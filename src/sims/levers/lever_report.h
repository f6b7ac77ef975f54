// The printed lever: the header, the class and load line, the scene with the lever as
// upright boxes between its shapes' first and fourth corners, and the dimension set.
#pragma once

#include "sims/levers/lever_state.h"
#include "surface.h"

#include <QString>

namespace qx {

// The side of the screen's cross-hatch cell, pixels (Qt's pattern).
inline constexpr double kHatchCellPixels = 8;

// The value frame's caption for the lever the state shows ("1st Class Lever"), translated.
QString leverClassCaption(const LeverState& state);

// Draws the report on `page` (a fresh print page); `window` is the window's own surface,
// which colour commands of the figures address. `header` follows "Levers" on the first
// line.
void printLeverReport(Surface& page, Surface& window, const LeverState& state,
                      const QString& header);

} // namespace qx
