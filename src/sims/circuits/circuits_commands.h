// The turtle-style drawing commands the board's symbols are written in ("r49d41l49u41":
// lines of given lengths in eight directions from the current point; "c0" a colour).
#pragma once

#include "surface.h"

#include <string_view>

namespace qx::circuits_drawing {

// Interprets `text` on `surface` from its current point, in its fore colour; a colour
// command changes the fore colour of `colourTarget` (the board), which is `surface`
// itself on the screen.
void commands(Surface& surface, std::string_view text, Surface& colourTarget);
inline void commands(Surface& surface, std::string_view text) {
    commands(surface, text, surface);
}

} // namespace qx::circuits_drawing
