// What a model call asks the window to do, in the order it happened: sounds to play,
// the crash text, the end of the flight, label texts, trajectory points and redraws.
#pragma once

#include <string>
#include <vector>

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

struct LanderEvent {
    enum Kind {
        SideThrustSound, // "THRUSTR2.WAV" from memory, asynchronously
        UpThrustSound,   // "THRUSTR1.WAV" from memory, asynchronously
        LowFuelBeep,     // the system beep
        FuelGauge,       // `value` = gauge percentage 0..100
        Labels,          // `readout` holds the panel texts
        PlotPoint,       // trajectory point (`x`, `y`) = (-lateral offset, altitude), px
        ShowCrash,       // the crash text becomes visible
        LandOkSound,     // "LAND_OK.WAV" from its file, synchronously
        LandBadSound,    // "LAND_BAD.WAV" from its file, synchronously
        FlightStopped,   // the flight ended (touchdown): run the stop action
        Redraw,          // compose the view and move the scanner markers
    };
    Kind kind;
    int value = 0;
    int x = 0, y = 0;
    LanderReadout readout{};
};

using LanderEvents = std::vector<LanderEvent>;

} // namespace qx
