// The unit table and the placing of the sky pictures.
#include "sims/rocketry/rocket_units.h"

#include "units.h"

namespace qx {

UnitInfo unitInfo(int units) {
    if (units == UnitsUS)
        return {static_cast<float>(kOuncesPerGramRocketry),
                static_cast<float>(1 / kMetresPerFoot),
                "Mass (oz)",
                "ft/s",
                "ft",
                " ounces",
                " feet"};
    return {1, 1, "Mass (g)", "m/s", "m", " grams", " meters"};
}

PictureTops pictureTops(double sky, double rocketHeight, double chuteHeight, double overlap,
                        double altitude, double maxAlt) {
    const double f = maxAlt > 0 ? altitude / maxAlt : 0;
    PictureTops t;
    t.rocket = (sky - rocketHeight) * (1 - f) + (chuteHeight - overlap) * f;
    t.smoke = t.rocket + rocketHeight;
    t.chute = t.rocket - chuteHeight + overlap;
    return t;
}

} // namespace qx
