// Loading the stored board and writing it back.
#include "sims/circuits/circuits_settings.h"

#include "settings_store.h"

namespace qx {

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
