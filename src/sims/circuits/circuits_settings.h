// The stored board and the rules it is loaded by.
#pragma once

#include "settings_fields.h"
#include "sims/circuits/circuits_board.h"

namespace qx {

// The board as the settings file keeps it: positions 1..9 on its first line.
struct CircuitsSettings {
    circuit::Grid circuitGrid{};
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        static constexpr const char* names[] = {"",
                                                "circuitGrid1",
                                                "circuitGrid2",
                                                "circuitGrid3",
                                                "circuitGrid4",
                                                "circuitGrid5",
                                                "circuitGrid6",
                                                "circuitGrid7",
                                                "circuitGrid8",
                                                "circuitGrid9"};
        for (int k = 1; k <= circuit::kPositions; ++k)
            f.field(1, names[k], s.circuitGrid[static_cast<std::size_t>(k)], within(-32768, 32767));
    }
    // Codes outside the table become empty positions; burnt lamps and closed switches
    // stay as they were left.
    void settle();
};

} // namespace qx
