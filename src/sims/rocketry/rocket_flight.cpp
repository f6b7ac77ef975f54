// The flight formulas, in single precision as the results are shown.
#include "sims/rocketry/rocket_flight.h"

#include "sims/rocketry/rocket_settings.h"

#include <cmath>

namespace qx {

// Works out a vertical flight from constant-acceleration formulas and then reads it off at a given
// time. computeFlight fills FlightDerived in order of dependency: weight, burnout, highest point,
// then the descent. launchPoint makes the starting FlightPoint from those results, and
// advanceState moves it to whatever time the caller has put in p.time, the phase stored in the
// point choosing the formula. The mass must be above zero, because the thrust is divided by the
// weight.
FlightDerived computeFlight(float thrust, float burnTime, float mass, bool chute) {
    constexpr float g = kRocketGravity;
    FlightDerived d;
    d.thrust = thrust;
    d.burnTime = burnTime;
    d.mass = mass;
    d.descentLimit = chute ? kChuteLimit : kNoChuteLimit;
    d.weight = g * mass / 1000;
    d.ratio = thrust / d.weight;
    d.burnoutSpeed = g * (d.ratio - 1) * burnTime;
    d.burnoutAlt = 0.5f * g * (d.ratio - 1) * burnTime * burnTime;
    d.apogeeTime = d.burnoutSpeed / g + burnTime;
    d.maxAlt = d.burnoutAlt + 0.5f * d.burnoutSpeed * d.burnoutSpeed / g;

    // Free fall from the top first; the limit holds when the fall would be faster.
    d.landTime = d.apogeeTime + std::sqrt(2 * d.maxAlt / g);
    const float impact = -g * (d.landTime - d.apogeeTime);
    // Both speeds are negative, so the smaller one is the faster fall.
    if (impact < d.descentLimit) {
        // Subtracting the negative limit adds time: at -15 m/s the free fall lasts 15 / 9.81 =
        // 1.53 s and uses up 11.5 m, and the rest is covered at 15 m/s.
        d.limitTime = d.apogeeTime - d.descentLimit / g;
        d.limitAlt = d.maxAlt - 0.5f * d.descentLimit * d.descentLimit / g;
        d.landTime = d.limitTime - d.limitAlt / d.descentLimit;
        d.descentSpeed = d.descentLimit;
    } else {
        d.limitTime = d.landTime;
        d.limitAlt = 0;
        d.descentSpeed = impact;
    }
    return d;
}

FlightPoint launchPoint(const FlightDerived& d) {
    FlightPoint p;
    p.netForce = d.thrust - d.weight;
    return p;
}

FlightEvents advanceState(const FlightDerived& d, FlightPoint& p) {
    constexpr float g = kRocketGravity;
    FlightEvents ev;
    const float t = p.time;
    if (p.phase == kPowered) {
        if (t < d.burnTime) {
            p.speed = g * (d.ratio - 1) * t;
            p.altitude = 0.5f * g * (d.ratio - 1) * t * t;
        } else {
            // The coasting block below runs in the same call and replaces this speed and altitude
            // with those for the time past burnout; the force stays at minus the weight until the
            // fall begins.
            p.phase = kCoasting;
            ev.burnout = true;
            p.netForce = -d.weight;
            p.speed = d.burnoutSpeed;
            p.altitude = d.burnoutAlt;
        }
    }
    if (p.phase == kCoasting) {
        if (t < d.limitTime) {
            const float since = t - d.burnTime; // s since burnout
            p.speed = d.burnoutSpeed - g * since;
            // Drag grows from nothing at the top to the whole weight at the limit.
            if (p.speed < 0)
                p.netForce = d.weight * ((t - d.apogeeTime) / (d.limitTime - d.apogeeTime) - 1);
            p.altitude = d.burnoutAlt + d.burnoutSpeed * since - 0.5f * g * since * since;
            ev.falling = p.speed < 0;
        } else {
            p.phase = kDescending;
            p.netForce = 0;
            p.speed = d.descentSpeed;
            p.altitude = d.limitAlt + d.descentSpeed * (t - d.limitTime);
        }
    }
    if (p.phase == kDescending) {
        if (t < d.landTime) {
            p.speed = d.descentSpeed;
            p.altitude = d.limitAlt + d.descentSpeed * (t - d.limitTime);
        } else {
            // A step past touchdown is pulled back, so the flight ends at the computed time
            // whatever the tick length.
            p.time = d.landTime;
            p.altitude = 0;
            ev.landed = true;
        }
    }
    return ev;
}

} // namespace qx
