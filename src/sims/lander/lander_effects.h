// What a model call asks the window to do, in the order it happened: sounds to play,
// the crash text, the end of the flight, label texts, trajectory points and redraws.
#pragma once

#include "effects.h"

#include <string>
#include <variant>

namespace qx {

// The texts of the flight panel.
struct LanderReadout {
    std::string time;      // lblTime, "##0.0 s"
    std::string elevation; // lblElevation, altitude value
    std::string descent;   // lblDescent, altitude speed (negative while falling)
    std::string targetLoc; // lblTargetLoc, position value or "Above"
    std::string lateral;   // lblLateral, position speed

    bool operator==(const LanderReadout&) const = default;
};

// The sounds: the thrusters from memory, mixed over whatever plays; the landings from
// their files, holding the window until they have sounded.
inline constexpr const char* kSideThrustSound = "THRUSTR2.WAV";
inline constexpr const char* kUpThrustSound = "THRUSTR1.WAV";
inline constexpr const char* kLandOkSound = "LAND_OK.WAV";
inline constexpr const char* kLandBadSound = "LAND_BAD.WAV";

struct FuelGauge {
    int percent = 0; // gauge 0..100
};
struct PanelTexts {
    LanderReadout readout;
};
// A trajectory point (-lateral offset, altitude), px.
struct TrajectoryPoint {
    int x = 0, y = 0;
};
// The crash text becomes visible.
struct ShowCrash {};
// The flight ended (touchdown): the window goes back to its idle look.
struct FlightStopped {};
// Compose the view and move the scanner markers.
struct Redraw {};

using LanderEffect = std::variant<fx::PlaySound, fx::Beep, FuelGauge, PanelTexts, TrajectoryPoint,
                                  ShowCrash, FlightStopped, Redraw>;

} // namespace qx
