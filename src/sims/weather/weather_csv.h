// The table a teacher gets from "Save Data as CSV": the 60 days as typed, then the
// statistics of the plot page under the columns they summarise.
#pragma once

#include "csv.h"
#include "sims/weather/weather_model.h"

namespace qx {

// One row per day (day number, then the six texts exactly as typed) and the rows
// "highest", "average", "lowest", "trend" and "total" computed from the same table.
// No units: the table holds the class's own (°F or °C, inches or millimetres, ...).
// A statistic without usable data (a trend of fewer than two values) is left empty.
CsvTable weatherCsvTable(const WeatherState& state);

} // namespace qx
