// The path table, from the arm's record of its marks.
#include "sims/robotics/robotics_export.h"

#include <QCoreApplication>

namespace qx {
namespace {

std::string tr(const char* text) {
    return QCoreApplication::translate("RoboticsExport", text).toStdString();
}

} // namespace

CsvTable pathTable(const ArmState& state) {
    CsvTable t;
    t.header = {tr("point"), tr("A1 (deg)"), tr("A2 (deg)"), tr("X (grid units)"),
                tr("Y (grid units)")};
    int n = 0;
    for (const PathPoint& p : state.path)
        t.rows.push_back({std::to_string(++n), std::to_string(p.a1), std::to_string(p.a2),
                          csvNumber(p.x, 2), csvNumber(p.y, 2)});
    return t;
}

} // namespace qx
