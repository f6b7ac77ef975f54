// The wheel's strip-chart series as a table for a spreadsheet, in the window's units.
#pragma once

#include "csv.h"

namespace qx {

class WheelModel;

// One row per chart step since Start: time, speed, height of can 1 and each can's level;
// lengths in inches in US units, centimetres in metric.
CsvTable wheelDataTable(const WheelModel& model);

} // namespace qx
