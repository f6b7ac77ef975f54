// The rocket's stored parameters as the positions of its three scroll bars, the parachute
// choice and the unit system, with the mass range that follows the thrust.
#pragma once

#include "settings_fields.h"

#include <cstdint>

namespace qx {

inline constexpr float kRocketGravity = 9.81f; // m/s^2

// Scroll-bar positions: thrust and burn time in tenths, mass in whole grams.
inline constexpr int kThrustMin = 20;  // 2.0 N
inline constexpr int kThrustMax = 100; // 10.0 N
inline constexpr int kBurnMin = 5;     // 0.5 s
inline constexpr int kBurnMax = 50;    // 5.0 s
inline constexpr int kLargeStep = 10;  // every bar's large step

// The mass bar's range for a thrust, grams: the weight between 20 % and 70 % of it.
int massMinimum(float thrust);
int massMaximum(float thrust);

struct RocketSettings {
    int thrustPos = kThrustMin; // thrust bar position, tenths of a newton
    int burnPos = kBurnMin;     // burn-time bar position, tenths of a second
    int massPos = 41;           // mass bar position, grams
    bool chute = true;          // a parachute is fitted
    int units = 1;              // 0 US (English), 1 Metric

    float thrust() const { return static_cast<float>(thrustPos) / 10; } // N
    float burnTime() const { return static_cast<float>(burnPos) / 10; } // s
    float mass() const { return static_cast<float>(massPos); }          // g
    bool operator==(const RocketSettings&) const = default;

    // Stored thrust and burn time pulled onto their bars (nearest tenth, 2..10 N and
    // 0.5..5 s), the mass to whole grams and then (settle) into the range the thrust
    // allows, the choices into 0..1; NaN becomes the minimum.
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(16, "rocketThrust", s.thrustPos, positions(10, kThrustMin, kThrustMax));
        f.field(16, "rocketBurnTime", s.burnPos, positions(10, kBurnMin, kBurnMax));
        f.field(16, "rocketMass", s.massPos, positions(1, 0, 32767));
        f.field(16, "rocketUnits", s.units, within(0, 1));
        f.field(16, "rocketChute", s.chute, within(0, 1));
    }
    void settle();
};

} // namespace qx
