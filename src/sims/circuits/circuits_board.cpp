// Hit-testing the position boxes.
#include "sims/circuits/circuits_board.h"

namespace qx {
namespace circuit {

int positionAt(double x, double y) {
    for (int k = 1; k <= kPositions; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (posX[i] < x && x < posX[i] + kBoxWidth && posY[i] < y && y < posY[i] + kBoxHeight)
            return k;
    }
    return 0;
}

} // namespace circuit
} // namespace qx
