// The printed circuit ("Print Circuit"): a landscape page with the header line and the
// board in black, without voltages, shades or marks.
#pragma once

#include "sims/circuits/circuits_board.h"
#include "surface.h"

#include <QString>

namespace qx {

// `board` is the window's board picture, which a colour command would change.
void drawCircuitReport(Surface& page, const circuit::Grid& grid, const QString& header,
                       Surface& board);

} // namespace qx
