// The numbers behind the grid for a spreadsheet: every tip position its marks show,
// with the joint angles that put the tip there.
#pragma once

#include "csv.h"
#include "sims/robotics/arm_effects.h"

namespace qx {

// One row per path point, oldest first: point number, A1 and A2 in degrees, the tip in
// grid units (two decimals, as the window shows it).
CsvTable pathTable(const ArmState& state);

} // namespace qx
