// The printed launch report: the input parameters and launch values in the display
// units, and the flown altitude, speed and net-force curves (always metric) in three
// framed plots with their dotted zero lines.
#pragma once

#include "sims/rocketry/rocket_state.h"

#include <QString>
#include <vector>

namespace qx {
class Surface;
}

namespace qx {

// What the report needs: the last flight as flown, with the parameters and results it
// ended with (the units are those shown when Print was pressed).
struct LaunchRecord {
    RocketSettings settings;
    FlightDerived derived;
    std::vector<FlightPoint> points; // from the launch point, one a step
};

// Draws the report on a page of 850 x 1100 hundredths of an inch.
void drawRocketryReport(Surface& page, const QString& header, const LaunchRecord& record);

} // namespace qx
