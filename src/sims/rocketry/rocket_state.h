// What the rocket model shows its window (the snapshot) and asks it to do (the effects).
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/rocketry/rocket_flight.h"
#include "sims/rocketry/rocket_settings.h"

#include <variant>
#include <vector>

namespace qx {

// The plots' value ranges, fixed at launch; time runs from 0 to `timeEnd` on all three.
struct PlotScales {
    float timeEnd = 1;                         // s
    float forceTop = 1, forceBottom = -1;      // N
    float speedTop = 1, speedBottom = -1;      // m/s
    float altitudeTop = 1, altitudeBottom = 0; // m
    bool operator==(const PlotScales&) const = default;
};

PlotScales plotScales(const FlightDerived& d);

// Clear the three plots, give them these ranges, put their zero lines from 0 to the
// end time and start each plot's line at (0, 0).
struct ClearPlots {
    PlotScales scales;
    bool operator==(const ClearPlots&) const = default;
};
// One segment on each plot, from its last point to this moment's force, speed and
// altitude.
struct PlotTo {
    FlightPoint point;
    bool operator==(const PlotTo&) const = default;
};
// The launch button takes the keyboard focus.
struct FocusLaunch {
    bool operator==(const FocusLaunch&) const = default;
};

using RocketEffect =
    std::variant<fx::PlaySound, fx::StopSound, ClearPlots, PlotTo, FocusLaunch, fx::Timer>;

struct RocketState {
    RocketSettings settings; // bar positions, parachute and units, as stored
    int massMin = 0;         // mass bar's range for the thrust, g
    int massMax = 0;
    FlightDerived derived; // the results of computeFlight
    FlightPoint flight;    // the flight now
    // The flight as flown since the last launch: the launch point and one point a tick,
    // the last at the stop or at touchdown.
    std::vector<FlightPoint> flown;
    PlotScales scales; // set at the last launch
    // The parameters and results the last flight ended with: a bar moved in flight
    // changes the flight at once, one moved after it ended does not.
    RocketSettings flownSettings;
    FlightDerived flownDerived;

    // Ready: nothing flown yet; Running: in flight, the timer runs; Done: the last flight
    // ended or was stopped, its plots stand (replay and Print allowed) until a launch.
    RunState run = RunState::Ready;
    bool replaying = false; // a repaint or the report is replaying the flight
    bool loading = false;   // the stored settings are being taken in
    bool landed = false;    // the last flight ended by touching down

    // The sky pictures: the altitude they stand for (m), the highest altitude the sky
    // stood for when they last moved (m; a bar moved after a stop leaves them where they
    // are), and which are showing.
    float pictureAltitude = 0;
    float pictureMaxAlt = 1;
    bool smokeShown = true;
    bool chuteShown = false;
};

} // namespace qx
