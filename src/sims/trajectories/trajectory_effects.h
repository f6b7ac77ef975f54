// What the projectile model asks its window to draw, sound or hide, and the snapshot
// the window shows.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/trajectories/trajectory_path.h"
#include "sims/trajectories/trajectory_settings.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace qx {

inline constexpr int kMaxShots = 40;

// One remembered shot.
struct Shot {
    float angle = 0;        // launch angle, whole degrees
    std::int16_t speed = 0; // launch speed, ft/s
    bool operator==(const Shot&) const = default;
};

// Draw a path on the grid: a dot at the origin, then straight segments through
// `points` in order (grid feet).
struct DrawPath {
    std::vector<GridPoint> points;
    bool operator==(const DrawPath&) const = default;
};
// Clear the grid picture (its grid lines stay).
struct ClearGrid {
    bool operator==(const ClearGrid&) const = default;
};
// Hide the result message now, before the shot is drawn and sounded.
struct HideMessage {
    bool operator==(const HideMessage&) const = default;
};
// Show the result message now, once the shot has been drawn and sounded.
struct ShowResult {
    bool operator==(const ShowResult&) const = default;
};

using TrajectoryEffect = std::variant<HideMessage, ClearGrid, fx::PlaySound, DrawPath, ShowResult>;

// How a shot went.
struct ShotResult {
    bool hit = false;
    float closest = 10000;     // nearest approach to the marker, ft
    std::int16_t closestX = 0; // the path point of the nearest approach, ft
    std::int16_t closestY = 0;
    float closestTime = 0; // when the path reached that point, s
    MarkerPosition marker; // where the marker stood when the shot was taken, ft
    GridPoint end;         // the last point drawn, ft
    int drawn = 0;         // number of points drawn
    bool operator==(const ShotResult&) const = default;
};

struct TrajectoryState {
    // A shot is taken and drawn whole inside its command, with no timer: always Ready.
    RunState run = RunState::Ready;
    TrajectorySettings settings;                 // angle, speed and the marker
    int shotCount = 0;                           // remembered shots, 0..40
    std::array<Shot, kMaxShots> shots{};         // shots[0..shotCount-1]
    std::array<ShotResult, kMaxShots> results{}; // how each of shots[] went
    ShotResult last;                             // the last shot taken
    std::string message;                         // the result message (plain English)
    bool messageVisible = false;                 // whether the result message shows
    bool dragging = false;                       // the marker is held by the mouse
};

} // namespace qx
