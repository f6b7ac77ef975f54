// The factories of the simulation windows that exist; the others open a placeholder.
#pragma once

#include "simulation_table.h"

namespace qx {

SimulationFactories simulationWindows();

} // namespace qx
