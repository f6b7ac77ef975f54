// The lever bench drawn on a Surface in the 320 x 200 unit space: the scene (frame,
// ground, lower panel), the fulcrum, beam, load box and effort arrow as device-level
// polygons, and the dimension set of the bench.
#pragma once

#include "drawing_commands.h"
#include "sims/levers/lever_state.h"
#include "surface.h"

namespace qx {

// The background colour the shapes are erased with is the surface's back colour.
// `workTopic` adds the lower panel the bench controls sit on.
void drawLeverScene(Surface& s, bool workTopic);
// Clears the part above the ground, inside the frame.
void clearLeverArea(Surface& s);

void drawFulcrum(Surface& s, float fulcrumX);
// The beam, the load box (when `loadBox`) and the effort arrow of `leverClass` at the
// given points; `erase` draws them in the back colour instead.
void drawLeverShapes(Surface& s, const LeverPoints& points, int leverClass, bool loadBox,
                     bool loadOutline, bool erase = false);
// Fulcrum, beam, load box and effort arrow as the state shows them.
void drawLever(Surface& s, const LeverState& state);

// The extension lines and the effort, load and fulcrum dimensions (white on a window;
// on the printer black, extension lines two pixels wide).
void drawLeverDimensions(const FigureTarget& target, const LeverState& state);

} // namespace qx
