// The one-page printed report of a finished run: parameters, both plots framed, the
// time and the axis names, in page coordinates of hundredths of an inch.
#pragma once

#include "sims/pendulum/pendulum_types.h"

#include <QString>
#include <array>
#include <vector>

namespace qx {

class Surface;

struct PendulumReport {
    QString header;                  // first line, begins "Pendulum"
    std::array<QString, 4> captions; // "Angle (deg)" ... as the window shows them
    std::array<QString, 4> values;   // the value labels' texts
    QString timeText;                // "20.00 Seconds"
    float angle = 1;                 // release angle, degrees (the plots' half-height)
    float phaseScale = 1;            // deg/s, the phase plot's half-height
    std::vector<PendulumSample> samples;
};

// Draws the report on a page scaled 850 x 1100 with the printer font already set.
void drawPendulumReport(Surface& page, const PendulumReport& report);

} // namespace qx
