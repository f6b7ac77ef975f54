// The stored board and the rules it is loaded by.
#pragma once

#include "sims/circuits/circuits_board.h"

namespace qx {

struct SettingsStore;

// The board as the settings store keeps it (`circuitGrid`).
struct CircuitsSettings {
    circuit::Grid circuitGrid{};

    // Codes outside the table become empty positions; burnt lamps and closed switches
    // stay as they were left.
    static CircuitsSettings load(const SettingsStore& store);
    void save(SettingsStore& store) const;
};

} // namespace qx
