// Display units (all computation is metric) and where the sky pictures go for an
// altitude.
#pragma once

namespace qx {

struct UnitInfo {
    float massFactor;         // shown mass per gram: 1, or 0.03527 oz
    float lengthFactor;       // shown length per metre: 1, or 1 / 0.3048 ft
    const char* massHeading;  // "Mass (g)" / "Mass (oz)"
    const char* speedUnit;    // "m/s" / "ft/s"
    const char* distanceUnit; // "m" / "ft"
    const char* massWord;     // in the report: " grams" / " ounces"
    const char* distanceWord; // in the report: " meters" / " feet"
};

// 0 US (English), 1 Metric.
UnitInfo unitInfo(int units);

// Tops of the sky pictures for altitude h, in the sky's units (twips or pixels, the
// same for all lengths): the rocket climbs from the pad (top = sky - rocket height) until,
// at the highest point, the parachute above it touches the top of the sky.
struct PictureTops {
    double rocket, smoke, chute;
};
PictureTops pictureTops(double sky, double rocketHeight, double chuteHeight, double overlap,
                        double altitude, double maxAlt);

} // namespace qx
