// The pendulum's stored parameters, always metric whatever units the window shows.
#pragma once

#include "settings_fields.h"
#include "units.h"

namespace qx {

struct PendulumSettings {
    int units = UnitsMetric; // UnitsUS or UnitsMetric
    float massG = 1000;      // bob mass, g
    float lengthCm = 100;    // string length, cm
    float friction = 0;      // friction coefficient, 0..1
    float angleDeg = 30;     // release angle, degrees, 1..45

    // Angle and friction are pulled into the range their spin buttons cover: a run
    // divides by the angle (plot ranges) and a negative friction would feed the swing.
    // Mass and length only lose what is not a number here; the rows of the unit system
    // shown pull them into that system's range. A unit code other than 0 or 1 is Metric.
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(4, "pendUnits", s.units, withinElseDefault(UnitsUS, UnitsMetric));
        f.field(5, "pendMass", s.massG, within(0, 1e9));
        f.field(5, "pendLength", s.lengthCm, within(0, 1e9));
        f.field(5, "pendFriction", s.friction, within(0, 1));
        f.field(5, "pendAngle", s.angleDeg, within(1, 45));
    }
};

} // namespace qx
