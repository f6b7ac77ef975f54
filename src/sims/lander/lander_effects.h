// What a model call asks the window to do, in the order it happened: sounds to play,
// the run timer, the outcome of a touchdown, the end of the flight, label texts, the trajectory
// plot and the frames to draw.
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
// A new flight's plot: nothing of the last flight on it.
struct ClearTrajectory {};
// The reference line from the flight's start (x, y) to the pad at (0, 0), px.
struct ReferenceLine {
    int x = 0, y = 0;
};
// A touchdown's outcome has come up: it is on the screen before its landing sound plays.
struct ShowOutcome {};
// The flight ended (touchdown or Stop): the plot is cleared.
struct FlightStopped {};

// A frame to compose in the view, with the scanner markers, in surface pixels.
struct LanderFrame {
    int viewLeft = 0, viewTop = 0; // surface part shown in the viewer
    int padX = 0, padY = 0;        // pad sprite top-left
    int landerX = 0, landerY = 0;  // lander sprite top-left
    bool withPad = false;          // a flight has placed the pad (before, none is drawn)
    bool flameLeft = false;        // flames to draw in this frame
    bool flameRight = false;
    bool flameUp = false;
    double scannerLander = 0; // craft centre as a fraction of the surface width
    double scannerPad = 0;    // pad centre as a fraction of the surface width
};

using LanderEffect =
    std::variant<fx::PlaySound, fx::Beep, fx::Timer, FuelGauge, PanelTexts, TrajectoryPoint,
                 ClearTrajectory, ReferenceLine, ShowOutcome, FlightStopped, LanderFrame>;

} // namespace qx
