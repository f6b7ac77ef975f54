// The pictures of the Levers window's five tool buttons, drawn rather than shipped.
#pragma once

#include <QPixmap>

namespace qx {

// Tool 0 print, 1 next screen, 2 help, 3 stop, 4 previous screen; `side` in
// device-independent pixels, drawn at twice that for sharp high-density screens.
QPixmap leverToolIcon(int tool, int side);

} // namespace qx
