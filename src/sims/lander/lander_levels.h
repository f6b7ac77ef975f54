// The six levels of the game: their names, what the auto-pilot flies, which thruster
// buttons the child sees and what a burst costs.
#pragma once

#include <string>

namespace qx {

enum LanderLevelIndex : int {
    LevelAutoPilot = 0,
    LevelBeginner = 1,
    LevelNovice = 2,
    LevelJunior = 3,
    LevelSenior = 4,
    LevelAdvanced = 5,
};

inline constexpr int kLanderLevelCount = 6;

struct LanderLevel {
    const char* name;     // option caption, e.g. "Auto-Pilot" (English; the window translates)
    int sideFuelCost;     // fuel units per left or right burst
    int upFuelCost;       // fuel units per up burst
    bool autoVertical;    // the vertical auto-pilot flies
    bool autoLateral;     // the lateral auto-pilot flies
    bool padBelowStart;   // the pad is put right under the start position
    bool randomThrust;    // burst strength and fuel leak are random
    bool showLeftRight;   // left and right thruster buttons visible in flight
    bool showUp;          // up thruster button visible in flight
    bool showThrustLabel; // the "Thrusters:" caption visible in flight
};

// The level of `index`, pulled into 0..5.
const LanderLevel& landerLevel(int index);
// The frame caption of the control panel: "<name> Level".
std::string landerLevelCaption(int index);

} // namespace qx
