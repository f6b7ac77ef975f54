// The six die faces, drawn by the program: a white rounded square with one to six pips.
#pragma once

#include <QPixmap>

namespace qx {

// Face `pips` (1..6) at `side` pixels square.
QPixmap dieFace(int pips, int side);

} // namespace qx
