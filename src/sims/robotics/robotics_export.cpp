// The path table, from the arm's record of its marks.
#include "sims/robotics/robotics_export.h"

namespace qx {

CsvTable pathTable(const ArmState& state) {
    CsvTable t;
    // A file format: its header is the same in every language.
    t.header = {"point", "A1 (deg)", "A2 (deg)", "X (grid units)", "Y (grid units)"};
    int n = 0;
    for (const PathPoint& p : state.path)
        t.rows.push_back({std::to_string(++n), std::to_string(p.a1), std::to_string(p.a2),
                          csvNumber(p.x, 2), csvNumber(p.y, 2)});
    return t;
}

} // namespace qx
