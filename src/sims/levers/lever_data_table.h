// The lever bench as a table for a spreadsheet: its values, its class and its motion.
#pragma once

#include "csv.h"

namespace qx {

class LeverModel;

// One row per motion step of the effort mode (its start included), or one row of the
// lever as it stands when no effort has been applied: time, class, fulcrum position,
// D Effort, D Load (lever units), effort, load and the beam angle in degrees (positive
// with the left end down).
CsvTable leverDataTable(const LeverModel& model);

} // namespace qx
