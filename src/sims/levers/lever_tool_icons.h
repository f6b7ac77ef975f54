// The pictures of the Levers window's five tool buttons, drawn rather than shipped.
#pragma once

#include <QColor>
#include <QPixmap>
#include <utility>
#include <vector>

namespace qx {

// Tool 0 print, 1 next screen, 2 help, 3 stop, 4 previous screen; `side` in
// device-independent pixels, drawn at twice that for sharp high-density screens.
QPixmap leverToolIcon(int tool, int side);

// The colours that carry a tool picture's shape. Each shape is outlined in black over a
// white halo, so one of the `edge` colours stands out from any button face, light or
// dark; a mark inside (the question mark, the stop sign's bar) is drawn in its colour on
// the colour beside it in `marks`.
struct ToolIconColours {
    std::vector<QColor> edge;
    std::vector<std::pair<QColor, QColor>> marks; // (mark, what it is drawn on)
};
ToolIconColours leverToolIconColours(int tool);

} // namespace qx
