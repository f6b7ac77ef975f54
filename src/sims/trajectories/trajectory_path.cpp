// Path points, flight time, hit distance and marker snapping of the projectile model.
// Products are formed in double precision and the loop counters are single-precision
// floats stepped by single-precision steps, so the points fall where the model's
// worked examples put them.
#include "sims/trajectories/trajectory_path.h"

#include "format.h"
#include "legacy_pi.h"

#include <cmath>

namespace qx {

float flightTime(int speed, float angle) {
    const int twiceSpeed = 2 * speed;
    return static_cast<float>(twiceSpeed * std::sin(angle * kLegacyDegToRad) / kGravity + 0.5);
}

GridPoint pathPoint(int speed, float angle, float t) {
    const double a = angle * kLegacyDegToRad;
    const double tt = t;
    const double x = speed * std::cos(a) * tt;
    const double y = speed * std::sin(a) * tt - 0.5 * kGravity * tt * tt;
    return {toInt16(x), toInt16(y)};
}

float distanceToMarker(GridPoint p, MarkerPosition marker) {
    const double dx = p.x - marker.x;
    const double dy = p.y - marker.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::vector<TimedPoint> shotPoints(int speed, float angle, MarkerPosition marker) {
    std::vector<TimedPoint> points;
    const float bound = flightTime(speed, angle);
    for (float t = 0; t <= bound; t += kShotStep) {
        const GridPoint p = pathPoint(speed, angle, t);
        if (p.y < 0) break; // on the ground: this point is not drawn
        points.push_back({t, p});
        if (isHit(distanceToMarker(p, marker))) break;
    }
    return points;
}

std::vector<GridPoint> redrawPath(int speed, float angle, MarkerPosition marker) {
    std::vector<GridPoint> points;
    const float bound = flightTime(speed, angle);
    for (float t = 0; t <= bound; t += kRedrawStep) {
        const GridPoint p = pathPoint(speed, angle, t);
        if (p.y < 0) break;
        points.push_back(p);
        if (isHit(distanceToMarker(p, marker))) break;
    }
    return points;
}

std::vector<FeetPoint> reportPath(int speed, float angle, MarkerPosition marker) {
    std::vector<FeetPoint> points;
    const float bound = flightTime(speed, angle);
    const double a = angle * kLegacyDegToRad;
    for (float t = 0; t <= bound; t += kRedrawStep) {
        const double tt = t;
        const auto x = static_cast<float>(speed * std::cos(a) * tt);
        const auto y = static_cast<float>(speed * std::sin(a) * tt - 0.5 * kGravity * tt * tt);
        if (y < 0 || x > kGridWidth) break;
        points.push_back({x, y});
        const double dx = x - marker.x;
        const double dy = y - marker.y;
        if (isHit(static_cast<float>(std::sqrt(dx * dx + dy * dy)))) break;
    }
    return points;
}

MarkerPosition snapMarker(double x, double y) {
    // A NaN is no place on the grid: it goes to the grid's edge like any value below it.
    if (!(x >= 0)) x = 0;
    if (x > kGridWidth) x = kGridWidth;
    if (!(y >= 0)) y = 0;
    if (y > kGridHeight) y = kGridHeight;
    const auto snap = [](double v) {
        return static_cast<std::int16_t>(kMarkerStep * std::floor((v + 5) / kMarkerStep));
    };
    return {snap(x), snap(y)};
}

std::int16_t angleFromScroll(int tenths) {
    return toInt16(tenths / 10.0);
}

IndicatorEnd angleIndicatorEnd(double x1, double y1, double length, int angle) {
    return {x1 + length * std::cos(angle * kLegacyDegToRad),
            y1 - length * std::sin(angle * kLegacyDegToRad)};
}

} // namespace qx
