// Loading and saving the launch parameters and the marker.
#include "sims/trajectories/trajectory_settings.h"

#include "clamp.h"
#include "settings_store.h"
#include "sims/trajectories/trajectory_path.h"

namespace qx {

TrajectorySettings TrajectorySettings::load(const SettingsStore& store) {
    TrajectorySettings s;
    s.angle = clampIndex(store.arrowAngle, 0, kMaxAngle);
    s.speed = clampIndex(store.arrowSpeed, 0, kMaxSpeed);
    const MarkerPosition m = snapMarker(store.arrowTargetX, store.arrowTargetY);
    s.targetX = m.x;
    s.targetY = m.y;
    return s;
}

void TrajectorySettings::save(SettingsStore& store) const {
    store.arrowAngle = angle;
    store.arrowSpeed = speed;
    store.arrowTargetX = targetX;
    store.arrowTargetY = targetY;
}

} // namespace qx
