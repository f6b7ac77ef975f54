// The placement table shared by the coin and dice pages.
#include "sims/probability/slot_layout.h"

namespace qx {

std::int16_t slotLayout(int n, int i) {
    static constexpr std::int16_t kTable[kMaxPieces + 1][kMaxPieces + 1] = {
        {-1, -1, -1, -1, -1, -1}, {-1, 2, -1, -1, -1, -1}, {-1, 1, 3, -1, -1, -1},
        {-1, 0, 2, 4, -1, -1},    {-1, 0, 1, 3, 4, -1},    {-1, 0, 1, 2, 3, 4},
    };
    if (n < 1 || n > kMaxPieces || i < 1 || i > n) return -1;
    return kTable[n][i];
}

} // namespace qx
