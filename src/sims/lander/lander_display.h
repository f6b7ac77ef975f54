// The flight values as the panel shows them, in feet or metres: one surface pixel
// counts as one metre and one step's velocity is shown as if it were per second.
#pragma once

#include "sims/lander/lander_effects.h"
#include "translatable.h"

#include <string>

namespace qx {

// Display factor: 1 for Metric (index 1), feet per metre for US (index 0).
double landerUnitFactor(int units);
// The position value while the craft is right over the pad (English; the window
// translates it).
inline constexpr const char* kLanderAbove = QX_TR_NOOP("qx::LanderWindow", "Above");

// Column headings: "Value (ft)" / "Value (m)" and "Speed (ft/s)" / "Speed (m/s)".
std::string landerValueHeading(int units);
std::string landerSpeedHeading(int units);

// The panel texts for a state. `altitude` and `lateralOffset` in px, velocities in px
// per step, `simTime` in s.
LanderReadout landerReadout(int units, float simTime, int altitude, int lateralOffset, float velX,
                            float velY);

} // namespace qx
