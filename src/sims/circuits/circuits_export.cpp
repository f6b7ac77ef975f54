// The circuit table, from the board and its last solution.
#include "sims/circuits/circuits_export.h"

#include "translatable.h"

namespace qx {

using namespace circuit;

// The names are English, as the table is in every language; the window translates them
// for what a screen reader says of the board.
std::string circuitElementName(int code, bool upright) {
    switch (code) {
    case kBatteryUp:
        return upright ? QX_TR_NOOP("qx::CircuitsWindow", "battery, positive end up")
                       : QX_TR_NOOP("qx::CircuitsWindow", "battery, positive end left");
    case kBatteryDown:
        return upright ? QX_TR_NOOP("qx::CircuitsWindow", "battery, positive end down")
                       : QX_TR_NOOP("qx::CircuitsWindow", "battery, positive end right");
    case kLamp:
        return QX_TR_NOOP("qx::CircuitsWindow", "lamp");
    case kBurntLamp:
        return QX_TR_NOOP("qx::CircuitsWindow", "burnt-out lamp");
    case kClosedSwitch:
        return QX_TR_NOOP("qx::CircuitsWindow", "closed switch");
    case kOpenSwitch:
        return QX_TR_NOOP("qx::CircuitsWindow", "open switch");
    case kWire:
        return QX_TR_NOOP("qx::CircuitsWindow", "wire");
    default:
        return QX_TR_NOOP("qx::CircuitsWindow", "empty");
    }
}

CsvTable circuitTable(const CircuitsState& state) {
    CsvTable t;
    t.header = {"position", "branch", "element", "voltage (V)", "current (A)", "shown voltage (V)"};
    const bool solved = !state.buildMode();
    for (int k = 1; k <= kPositions; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool upright = isUpright(k);
        const std::string branch =
            (upright ? "upright " : "top ") + std::to_string(upright ? (k + 1) / 2 : k / 2);
        const auto number = [solved](float v) { return solved ? csvNumber(v, 2) : std::string(); };
        // The label above an upright branch reads 0 when nothing flows there or beside it.
        const float shown = upright ? state.solution.branchVoltage[i / 2 + 1] : 0.0f;
        t.rows.push_back({std::to_string(k), branch, circuitElementName(state.grid[i], upright),
                          number(state.solution.voltage[i]), number(state.solution.current[i]),
                          upright ? number(shown) : std::string()});
    }
    return t;
}

} // namespace qx
