// The ten simulations the launcher offers: caption, window title and help topic of each
// choice button index (1..10), and the factory that builds its window.
#pragma once

#include "services.h"

#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace qx {

struct SimulationEntry {
    const char* caption;     // the launcher button's caption
    const char* windowTitle; // the title the simulation's window opens with
};

inline constexpr int kSimulationCount = 10;

// Index 1..10 as on the launcher; index 0 is unused.
const SimulationEntry& simulationEntry(int index);

using SimulationFactory = std::function<QWidget*(const SimContext&)>;
using SimulationFactories = std::array<SimulationFactory, kSimulationCount + 1>;

} // namespace qx
