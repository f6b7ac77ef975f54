// The stored parameters of the Trajectories window: launch angle and speed and the
// target marker's centre, pulled into range (and the marker snapped) when loaded.
#pragma once

#include "settings_fields.h"
#include "sims/trajectories/trajectory_path.h"

#include <cstdint>

namespace qx {

struct TrajectorySettings {
    std::int16_t angle = 45;    // launch angle, whole degrees, 0..90
    std::int16_t speed = 100;   // launch speed, ft/s, 0..300
    std::int16_t targetX = 500; // marker centre x, ft, 0..1000, a multiple of 10
    std::int16_t targetY = 250; // marker centre y, ft, 0..500, a multiple of 10

    // Angle and speed pulled into their ranges; the marker clamped to the grid and put
    // on the nearest multiple of 10 ft (settle).
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(9, "arrowAngle", s.angle, within(0, kMaxAngle));
        f.field(9, "arrowSpeed", s.speed, within(0, kMaxSpeed));
        f.field(9, "arrowTargetX", s.targetX, within(-32768, 32767));
        f.field(9, "arrowTargetY", s.targetY, within(-32768, 32767));
    }
    void settle();
    bool operator==(const TrajectorySettings&) const = default;
};

} // namespace qx
