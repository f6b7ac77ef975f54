// Red for text on a page: the pure red of the theory curves reads at only about 4:1 on
// white and 2.4:1 on a dark grey, too faint for numbers.
#pragma once

#include <QColor>

class QWidget;

namespace qx {

// A red that reads at 4.5:1 at least on `ground`: a dark red on a light ground, a light
// red on a dark one; on a ground too grey for either, the theme's `text` colour.
QColor readableRed(const QColor& ground, const QColor& text);

// The colour `w` stands on: the page of the tab control it is on as the style paints the
// page (a shade of its own, not the window colour), or else its window colour.
QColor pageGround(const QWidget* w);

} // namespace qx
