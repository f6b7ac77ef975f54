// Which of the five coin or die places on a page are used when n of them are in play:
// one sits in the middle, two flank it, three spread to the ends, and so on.
#pragma once

#include "random_source.h"

#include <cmath>
#include <cstdint>

namespace qx {

inline constexpr int kMaxPieces = 5; // coins or dice tossed together, at most

// The display place (0..4, left to right) of piece i (1..n) when n pieces (1..5) are in
// play; -1 for an index outside the table.
std::int16_t slotLayout(int n, int i);

// A point of a plotted curve, in the plot's own units.
struct PlotPoint {
    float x; // number of heads, or dice total
    float y; // relative frequency (0..1)
};

} // namespace qx
