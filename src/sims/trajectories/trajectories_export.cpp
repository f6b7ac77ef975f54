// The shots table, recomputed from each remembered shot and the marker it was aimed at.
#include "sims/trajectories/trajectories_export.h"

namespace qx {

// A file format: the header and the kinds of row are English in every language.
CsvTable shotsTable(const TrajectoryState& state) {
    CsvTable t;
    t.header = {"shot", "point", "time (s)", "x (ft)", "y (ft)", "distance to marker (ft)"};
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
            row(i + 1, "path", p.t, p.p, result.marker);
        if (result.hit && !points.empty())
            row(i + 1, "hit", points.back().t, points.back().p, result.marker);
        else if (!result.hit)
            row(i + 1, "closest", result.closestTime, {result.closestX, result.closestY},
                result.marker);
    }
    return t;
}

} // namespace qx
