/*
 * Fills slots 1 to 10 with window factories, using a placeholder where none is registered; slot 0
 * stays an empty function that must not be called.
 */
#include "simulation_windows.h"

#include "placeholder_window.h"

namespace qx {

SimulationFactories simulationWindows() {
    SimulationFactories f;
    for (int i = 1; i <= kSimulationCount; ++i) {
        f[static_cast<std::size_t>(i)] = registeredSimulationWindow(i);
        if (!f[static_cast<std::size_t>(i)])
            f[static_cast<std::size_t>(i)] = [i](const SimContext& c) -> QWidget* {
                return new PlaceholderWindow(c, i);
            };
    }
    return f;
}

} // namespace qx
