// The shots table, recomputed from each remembered shot and the marker it was aimed at.
#include "sims/trajectories/trajectories_export.h"

#include <QCoreApplication>

namespace qx {
namespace {

std::string tr(const char* text) {
    return QCoreApplication::translate("TrajectoriesExport", text).toStdString();
}

} // namespace

CsvTable shotsTable(const TrajectoryState& state) {
    CsvTable t;
    t.header = {tr("shot"),   tr("point"),  tr("time (s)"),
                tr("x (ft)"), tr("y (ft)"), tr("distance to marker (ft)")};
    const auto row = [&](int shot, const std::string& kind, float time, GridPoint p,
                         MarkerPosition marker) {
        t.rows.push_back({std::to_string(shot), kind, csvNumber(time, 2), std::to_string(p.x),
                          std::to_string(p.y), csvNumber(distanceToMarker(p, marker), 2)});
    };
    for (int i = 0; i < state.shotCount; ++i) {
        const Shot& shot = state.shots[static_cast<size_t>(i)];
        const ShotResult& result = state.results[static_cast<size_t>(i)];
        const std::vector<TimedPoint> points = shotPoints(shot.speed, shot.angle, result.marker);
        for (const TimedPoint& p : points)
            row(i + 1, tr("path"), p.t, p.p, result.marker);
        if (result.hit && !points.empty())
            row(i + 1, tr("hit"), points.back().t, points.back().p, result.marker);
        else if (!result.hit)
            row(i + 1, tr("closest"), result.closestTime, {result.closestX, result.closestY},
                result.marker);
    }
    return t;
}

} // namespace qx
