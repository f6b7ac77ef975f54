// Turning the lever shown and its recorded steps into rows of numbers.
#include "sims/levers/lever_data_table.h"

#include "legacy_pi.h"
#include "sims/levers/levers_model.h"

#include <cmath>

namespace qx {

// Builds the header, then adds rows through one local function that takes time, effort force and
// tilt from a sample and the rest from the current state, so class, positions and load repeat
// unchanged down the table. Distances lose their sign: an effort at -5 is written as 5.
CsvTable leverDataTable(const LeverModel& model) {
    const LeverState& s = model.state();
    CsvTable t;
    t.header = {"time (s)",
                "class",
                "fulcrum position (lever units)",
                "D Effort (lever units)",
                "D Load (lever units)",
                "effort",
                "load",
                "angle (deg)"};
    const auto row = [&](const LeverSample& m) {
        t.rows.push_back({csvNumber(m.time, 1), s.className + " Class Lever",
                          csvNumber(s.lever.fulcrum, 1), csvNumber(std::fabs(s.lever.effortPos), 1),
                          csvNumber(std::fabs(s.lever.loadPos), 1), csvNumber(m.effortForce, 0),
                          csvNumber(s.lever.loadWeight, 0),
                          csvNumber(m.tiltAngle * 180 / kLegacyPiSingle, 2)});
    };
    const bool moving = s.topic == LeverTopic::Work && s.mode == BenchMode::Apply;
    // An empty record gives the single row at time zero even in effort mode.
    if (moving && !model.record().empty()) {
        for (const LeverSample& m : model.record())
            row(m);
    } else {
        row({0, s.effortForce, s.tiltAngle});
    }
    return t;
}

} // namespace qx
