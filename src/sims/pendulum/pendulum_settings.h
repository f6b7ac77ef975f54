// The pendulum's stored parameters, always metric whatever units the window shows.
#pragma once

#include "clamp.h"
#include "settings_store.h"
#include "units.h"

#include <cstdint>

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
    // shown pull them into that system's range.
    static PendulumSettings load(const SettingsStore& s) {
        PendulumSettings p;
        p.units = s.pendUnits == UnitsUS ? UnitsUS : UnitsMetric;
        p.massG = clampInto(s.pendMass, 0.0f, 1e9f);
        p.lengthCm = clampInto(s.pendLength, 0.0f, 1e9f);
        p.friction = clampInto(s.pendFriction, 0.0f, 1.0f);
        p.angleDeg = clampInto(s.pendAngle, 1.0f, 45.0f);
        return p;
    }
    void save(SettingsStore& s) const {
        s.pendUnits = static_cast<std::int16_t>(units);
        s.pendMass = massG;
        s.pendLength = lengthCm;
        s.pendFriction = friction;
        s.pendAngle = angleDeg;
    }
};

} // namespace qx
