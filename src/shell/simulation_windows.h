// The window factory of each launcher choice: the registered window where its
// simulation is built, a placeholder where it is not.
#pragma once

#include "simulation_table.h"

namespace qx {

SimulationFactories simulationWindows();

} // namespace qx
