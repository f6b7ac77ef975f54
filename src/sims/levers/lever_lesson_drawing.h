// The lesson screens drawn on a Surface: the lever picture with its separator, the
// labelled and distance pictures, the class screens' dimension sets and the screen text.
#pragma once

#include "drawing_commands.h"
#include "sims/levers/lever_state.h"

#include <QString>

namespace qx {

// Draws lesson screen `screen` for the lever the state shows; `clearText` first clears
// the text area (paging). Texts are printed in the surface's font.
void drawLessonScreen(const FigureTarget& target, const LeverState& state, int screen,
                      bool clearText);

// What lesson screen `screen` says, as one paragraph of words (a screen reader's reading
// of the text printed on it).
QString lessonScreenText(int screen);

// The current point of text column `column`, row `row` (8 x 8 unit cells, from 1).
inline double textX(int column) {
    return 8.0 * (column - 1);
}
inline double textY(int row) {
    return 8.0 * (row - 1);
}

} // namespace qx
