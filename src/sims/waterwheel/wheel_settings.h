// The wheel's parameters as the model uses them, metric, read from the settings store
// and pulled into the range the parameter dialog can reach in either unit system.
#pragma once

#include "settings_fields.h"
#include "units.h"

#include <cstdint>

namespace qx {

inline constexpr int kWheelMaxCans = 6;

struct WheelSettings {
    int units = 1;           // 0 US (English), 1 Metric
    int cans = 4;            // N, cans on the wheel, 2..6
    float stickLength = 100; // L, spoke length (wheel diameter), cm
    float stickMass = 200;   // Ms, mass of the spokes, g
    float canDiameter = 10;  // d, cm
    float canHeight = 10;    // H, cm
    float canMass = 50;      // mc, mass of an empty can, g
    float emptyTime = 10;    // Te, time for a full can to drain, s
    float fillTime = 10;     // Tf, time for the full stream to fill a can, s
    float friction = 0.1f;   // f, no unit, 0..1

    // Every field pulled into the dialog's limits (the wider of the US and metric ones,
    // so no value entered in either system changes); NaN becomes the minimum. A zero
    // fill time, empty time, stick length or can diameter would divide by zero.
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(6, "wheelUnits", s.units, within(UnitsUS, UnitsMetric));
        f.field(6, "wheelCans", s.cans, within(2, kWheelMaxCans));
        f.field(7, "wheelStickLength", s.stickLength, storedRange(1));
        f.field(7, "wheelStickMass", s.stickMass, storedRange(2));
        f.field(7, "wheelCanDiameter", s.canDiameter, storedRange(3));
        f.field(7, "wheelCanHeight", s.canHeight, storedRange(4));
        f.field(7, "wheelCanMass", s.canMass, storedRange(5));
        f.field(8, "wheelEmptyTime", s.emptyTime, storedRange(6));
        f.field(8, "wheelFillTime", s.fillTime, storedRange(7));
        f.field(8, "wheelFriction", s.friction, storedRange(8));
    }
    // Parameter row `row`'s stored range: the union of its metric and US limits, metric.
    static FieldRange storedRange(int row);
    bool operator==(const WheelSettings&) const = default;
};

} // namespace qx
