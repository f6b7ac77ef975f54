// The sky strip's background and the three profile plots, drawn on any Surface: each plot
// is cleared to its launch range and then grows one segment a tick.
#pragma once

#include "plot.h"
#include "sims/rocketry/rocket_state.h"

#include <QColor>
#include <array>
#include <vector>

namespace qx {
class Surface;
}

namespace qx {

enum Profile { AltitudeProfile = 0, SpeedProfile = 1, ForceProfile = 2 };

// The three plots' ranges, in Profile order: time across, the value up.
std::array<PlotRange, 3> profileRanges(const PlotScales& scales);
// The colour each profile is drawn in.
QColor profileColour(Profile p);
// The value a profile plots for a moment of the flight.
double profileValue(Profile p, const FlightPoint& point);

// Clears a plot to its range and starts its line at (0, 0).
void startProfile(Surface& plot, Profile p, const PlotRange& range);
// One segment from the plot's last point to this moment.
void plotTo(Surface& plot, Profile p, const FlightPoint& point);
// A whole flight, from a cleared plot.
void drawProfile(Surface& plot, Profile p, const PlotRange& range,
                 const std::vector<FlightPoint>& points);

// The sky behind the rocket: blue above, a strip of ground with the launch pad below.
void drawSky(Surface& sky);

} // namespace qx
