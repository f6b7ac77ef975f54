#include "simulation_windows.h"

#include "placeholder_window.h"

// Each simulation window that is built is listed here; the launcher opens a
// placeholder for the others. One block per simulation.
#ifdef HAVE_QX_PENDULUM
#include "pendulum_window.h"
#endif
#ifdef HAVE_QX_LANDER
#include "lander_window.h"
#endif
#ifdef HAVE_QX_PROBABILITY
#include "probability_window.h"
#endif

namespace qx {

SimulationFactories simulationWindows() {
    SimulationFactories f;
    for (int i = 1; i <= kSimulationCount; ++i)
        f[i] = [i](const SimContext& c) -> QWidget* { return new PlaceholderWindow(c, i); };
#ifdef HAVE_QX_PENDULUM
    f[2] = [](const SimContext& c) -> QWidget* { return new PendulumWindow(c); };
#endif
#ifdef HAVE_QX_LANDER
    f[4] = [](const SimContext& c) -> QWidget* { return new LanderWindow(c); };
#endif
#ifdef HAVE_QX_PROBABILITY
    f[10] = [](const SimContext& c) -> QWidget* { return new ProbabilityWindow(c); };
#endif
    return f;
}

} // namespace qx
