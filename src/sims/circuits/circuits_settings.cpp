// Loading the stored board: unknown codes are empty positions.
#include "sims/circuits/circuits_settings.h"

namespace qx {

void CircuitsSettings::settle() {
    for (int k = 1; k <= circuit::kPositions; ++k) {
        auto& code = circuitGrid[static_cast<std::size_t>(k)];
        if (!circuit::isKnownCode(code)) code = circuit::kEmpty;
    }
}

} // namespace qx
