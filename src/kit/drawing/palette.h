// The standard 16-colour PC palette that every drawing colour number refers to.
#pragma once

#include <QColor>

namespace qx {

QColor qbColor(int number); // 0..15; other numbers wrap into the range

} // namespace qx
