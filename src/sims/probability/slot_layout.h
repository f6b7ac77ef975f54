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

// Int(random x count): a fresh draw from the page's shared source as a whole number
// 0..count-1 (kept below count even where single precision would round the product up).
inline int randomBelow(RandomSource& random, int count) {
    const int r = static_cast<int>(std::floor(random.next() * static_cast<float>(count)));
    return r < 0 ? 0 : (r >= count ? count - 1 : r);
}

// A point of a plotted curve, in the plot's own units.
struct PlotPoint {
    float x; // number of heads, or dice total
    float y; // relative frequency (0..1)
};

} // namespace qx
