// The two auto-pilots: the vertical one brakes the fall harder the lower the craft is,
// the lateral one keeps the craft on the straight line from its start point to the pad.
#pragma once

namespace qx {

enum class SideBurst { None, Left, Right };

// True when the up thruster should fire: `altitude` px above the pad, `velY` px per
// step (positive falling).
bool autoPilotWantsUp(int altitude, float velY);

// The side burst that steers back to the reference line from (`trajStartX`,
// `trajStartY`) to the pad at (0, 0). A left burst pushes the craft to the right. No
// burst at an altitude of exactly 100 px or within 2 px of the line.
SideBurst autoPilotSideBurst(int altitude, int lateralOffset, float velX, int trajStartX,
                             int trajStartY);

} // namespace qx
