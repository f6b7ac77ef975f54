// The unit table and the placing of the sky pictures.
#include "sims/rocketry/rocket_units.h"

#include "translatable.h"
#include "units.h"

namespace qx {

// The texts in English; the window and the report translate them in the contexts named.
UnitInfo unitInfo(int units) {
    if (units == UnitsUS)
        return {
            static_cast<float>(kOuncesPerGramRocketry),    static_cast<float>(1 / kMetresPerFoot),
            QX_TR_NOOP("qx::RocketryWindow", "Mass (oz)"), QX_TR_NOOP("qx::RocketryWindow", "ft/s"),
            QX_TR_NOOP("qx::RocketryWindow", "ft"),        QX_TR_NOOP("RocketryReport", " ounces"),
            QX_TR_NOOP("RocketryReport", " feet")};
    return {1,
            1,
            QX_TR_NOOP("qx::RocketryWindow", "Mass (g)"),
            QX_TR_NOOP("qx::RocketryWindow", "m/s"),
            QX_TR_NOOP("qx::RocketryWindow", "m"),
            QX_TR_NOOP("RocketryReport", " grams"),
            QX_TR_NOOP("RocketryReport", " meters")};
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
