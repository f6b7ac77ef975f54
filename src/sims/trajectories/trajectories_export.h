// The grid's numbers for a spreadsheet: every remembered shot's path and its closest
// approach to the marker, from the model's record of the shots.
#pragma once

#include "csv.h"
#include "sims/trajectories/trajectory_effects.h"

namespace qx {

// One row per path point of each remembered shot, oldest shot first, as the shot drew
// it (0.01 s steps); after each shot's points a row for where it came closest to the
// marker it was aimed at ("closest"), or for the point that hit it ("hit"). Feet and
// seconds, as the window shows them.
CsvTable shotsTable(const TrajectoryState& state);

} // namespace qx
