// Formatting of the flight panel.
#include "sims/lander/lander_display.h"

#include "format.h"
#include "units.h"

#include <cstdlib>

namespace qx {

// Turns raw flight values into panel text, scaling pixels, taken as metres, only at the moment of
// formatting. Any index other than metric gives feet, in the headings as well as the factor, so
// the two agree.
double landerUnitFactor(int units) {
    return units == UnitsMetric ? 1.0 : 1.0 / kMetresPerFoot;
}

std::string landerValueHeading(int units) {
    return units == UnitsMetric ? QX_TR_NOOP("qx::LanderWindow", "Value (m)")
                                : QX_TR_NOOP("qx::LanderWindow", "Value (ft)");
}

std::string landerSpeedHeading(int units) {
    return units == UnitsMetric ? QX_TR_NOOP("qx::LanderWindow", "Speed (m/s)")
                                : QX_TR_NOOP("qx::LanderWindow", "Speed (ft/s)");
}

LanderReadout landerReadout(int units, float simTime, int altitude, int lateralOffset, float velX,
                            float velY) {
    const double f = landerUnitFactor(units);
    LanderReadout r;
    r.time = formatMask(simTime, "##0.0 s");
    // Falling is positive in the model but shown as negative.
    r.descent = formatMask(-static_cast<double>(velY) * f, "##0.0");
    r.lateral = formatMask(static_cast<double>(velX) * f, "##0.0");
    r.elevation = altitude > 0 ? formatMask(altitude * f, "###0") : "0";
    // The offset is pad minus craft, so a craft 30 px right of the pad has -30 and reads as 30.
    r.targetLoc =
        std::abs(lateralOffset) < 1 ? kLanderAbove : formatMask(-lateralOffset * f, "##0");
    return r;
}

} // namespace qx
