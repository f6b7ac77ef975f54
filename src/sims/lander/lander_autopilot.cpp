// Auto-pilot rules.
#include "sims/lander/lander_autopilot.h"

#include <cmath>

namespace qx {

bool autoPilotWantsUp(int altitude, float velY) {
    if (altitude > 300) return velY > 12;
    if (altitude > 100) return velY > 6;
    return velY > 2 + 0.04 * altitude;
}

SideBurst autoPilotSideBurst(int altitude, int lateralOffset, float velX, int trajStartX,
                             int trajStartY) {
    // The first altitude is never 0 on the shipped pictures; treat a zero one as a line
    // that starts at the pad so that no division by zero steers the craft.
    const double along = trajStartY != 0 ? static_cast<double>(altitude) / trajStartY : 0.0;
    const double d = -static_cast<double>(lateralOffset) - trajStartX * along;
    if (std::fabs(d) <= 2) return SideBurst::None;
    const bool high = altitude > 100;
    const bool low = altitude < 100;
    if (d < 0 && ((high && velX < 5) || (low && velX < 2))) return SideBurst::Left;
    if (d > 0 && ((high && velX > -5) || (low && velX > -2))) return SideBurst::Right;
    return SideBurst::None;
}

} // namespace qx
