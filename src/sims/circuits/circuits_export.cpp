// The circuit table, from the board and its last solution.
#include "sims/circuits/circuits_export.h"

#include <QCoreApplication>

namespace qx {
namespace {

using namespace circuit;

std::string tr(const char* text) {
    return QCoreApplication::translate("CircuitsExport", text).toStdString();
}

} // namespace

std::string circuitElementName(int code, bool upright) {
    switch (code) {
    case kBatteryUp:
        return upright ? tr("battery, positive end up") : tr("battery, positive end left");
    case kBatteryDown:
        return upright ? tr("battery, positive end down") : tr("battery, positive end right");
    case kLamp:
        return tr("lamp");
    case kBurntLamp:
        return tr("burnt-out lamp");
    case kClosedSwitch:
        return tr("closed switch");
    case kOpenSwitch:
        return tr("open switch");
    case kWire:
        return tr("wire");
    default:
        return tr("empty");
    }
}

CsvTable circuitTable(const CircuitsState& state) {
    CsvTable t;
    t.header = {tr("position"),    tr("branch"),      tr("element"),
                tr("voltage (V)"), tr("current (A)"), tr("shown voltage (V)")};
    const bool solved = !state.buildMode();
    for (int k = 1; k <= kPositions; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool upright = isUpright(k);
        const std::string branch =
            (upright ? tr("upright ") : tr("top ")) + std::to_string(upright ? (k + 1) / 2 : k / 2);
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
