// Putting the stored marker on the grid.
#include "sims/trajectories/trajectory_settings.h"

#include "sims/trajectories/trajectory_path.h"

namespace qx {

void TrajectorySettings::settle() {
    const MarkerPosition m = snapMarker(targetX, targetY);
    targetX = m.x;
    targetY = m.y;
}

} // namespace qx
