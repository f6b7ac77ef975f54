// The arithmetic of one projectile shot: whole-foot path points, the flight-time bound,
// the hit radius, the paths a redraw and the report trace, the marker's snapping, the
// angle scroll bar's rounding and the angle indicator's free end.
#pragma once

#include <cstdint>
#include <vector>

namespace qx {

inline constexpr double kGravity = 32.2;    // ft/s²
inline constexpr float kHitRadius = 5.66f;  // ft; a path point nearer than this hits
inline constexpr float kShotStep = 0.01f;   // s, the time step of a shot taken
inline constexpr float kRedrawStep = 0.05f; // s, the time step of a redraw and the report
inline constexpr int kGridWidth = 1000;     // ft
inline constexpr int kGridHeight = 500;     // ft
inline constexpr int kMaxAngle = 90;        // degrees
inline constexpr int kMaxSpeed = 300;       // ft/s
inline constexpr int kMarkerStep = 10;      // ft, the marker's snapping grid

// A point of a path on the grid, whole feet.
struct GridPoint {
    std::int16_t x = 0, y = 0;
    bool operator==(const GridPoint&) const = default;
};

// A point of a path in unrounded feet (the report draws these).
struct FeetPoint {
    float x = 0, y = 0;
    bool operator==(const FeetPoint&) const = default;
};

// The marker's centre, feet, multiples of 10.
struct MarkerPosition {
    std::int16_t x = 0, y = 0;
    bool operator==(const MarkerPosition&) const = default;
};

// Upper bound of the flight time, s: 2·v·sin(a) / g + 0.5, with 2·v formed as a whole number.
float flightTime(int speed, float angle);

// The path point at time t (s), each coordinate rounded to whole feet, ties to even.
GridPoint pathPoint(int speed, float angle, float t);

// Distance from a path point to the marker centre, ft, in single precision.
float distanceToMarker(GridPoint p, MarkerPosition marker);

// True when a distance counts as a hit.
inline bool isHit(float distance) {
    return distance < kHitRadius;
}

// A point of a shot taken and the time it is reached.
struct TimedPoint {
    float t = 0; // s, the shot's own loop counter
    GridPoint p; // ft
    bool operator==(const TimedPoint&) const = default;
};

// The points a shot taken draws (0.01 s steps): up to the last point above ground, or up
// to and with the first point within the hit radius of the marker.
std::vector<TimedPoint> shotPoints(int speed, float angle, MarkerPosition marker);

// The points a redraw draws for one remembered shot (0.05 s steps): up to the last point
// above ground, or up to and with the first point within the hit radius of the marker.
std::vector<GridPoint> redrawPath(int speed, float angle, MarkerPosition marker);

// The same for the report, in unrounded feet: it also ends past the grid's right edge.
std::vector<FeetPoint> reportPath(int speed, float angle, MarkerPosition marker);

// A wanted marker centre (ft) clamped to the grid and rounded to the nearest 10 ft,
// halves upward.
MarkerPosition snapMarker(double x, double y);

// The launch angle a position of the angle scroll bar (tenths of a degree) stands for:
// whole degrees, ties to even (455 -> 46, 445 -> 44).
std::int16_t angleFromScroll(int tenths);

// The free end of the angle indicator: from (x1, y1) `length` units along the launch
// direction, in a picture whose y grows downward.
struct IndicatorEnd {
    double x = 0, y = 0;
};
IndicatorEnd angleIndicatorEnd(double x1, double y1, double length, int angle);

} // namespace qx
