// Hit-testing the position boxes and loading the stored board.
#include "sims/circuits/circuits_board.h"

#include "settings_store.h"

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

CircuitsSettings CircuitsSettings::load(const SettingsStore& store) {
    CircuitsSettings s;
    s.circuitGrid = store.circuitGrid;
    for (int k = 1; k <= circuit::kPositions; ++k) {
        auto& code = s.circuitGrid[static_cast<std::size_t>(k)];
        if (!circuit::isKnownCode(code)) code = circuit::kEmpty;
    }
    return s;
}

void CircuitsSettings::save(SettingsStore& store) const {
    store.circuitGrid = circuitGrid;
}

} // namespace qx
