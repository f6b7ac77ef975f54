// Turning the wheel's record into rows of numbers with a header that names the units.
#include "sims/waterwheel/wheel_data_table.h"

#include "sims/waterwheel/waterwheel_model.h"

#include "units.h"

namespace qx {

CsvTable wheelDataTable(const WheelModel& model) {
    const WheelState& w = model.state();
    const bool us = w.units == UnitsUS;
    const std::string unit = us ? "in" : "cm";
    // The lengths in the record are centimetres: 25.4 becomes 10 in US units. Time and speed are
    // not scaled.
    const double perCm = us ? 1 / kCmPerInch : 1;
    CsvTable t;
    t.header = {"time (s)", "speed (deg/s)", "height of can 1 (" + unit + ")"};
    for (int i = 1; i <= w.cans; ++i)
        t.header.push_back("level of can " + std::to_string(i) + " (" + unit + ")");
    for (const WheelSample& s : model.record()) {
        std::vector<std::string> row{csvNumber(s.time, 1), csvNumber(s.speed, 1),
                                     csvNumber(s.height * perCm, 2)};
        for (int i = 0; i < w.cans; ++i)
            row.push_back(csvNumber(s.level[static_cast<size_t>(i)] * perCm, 2));
        t.rows.push_back(std::move(row));
    }
    return t;
}

} // namespace qx
