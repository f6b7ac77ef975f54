// The closed-form flight: every result that follows from thrust, burn time, mass and the
// parachute, and the rocket's speed, altitude and net force at any time of the flight.
#pragma once

namespace qx {

inline constexpr float kChuteLimit = -15;   // fastest descent with a parachute, m/s
inline constexpr float kNoChuteLimit = -60; // fastest descent without one, m/s

// Everything computeFlight derives, single precision, metric.
struct FlightDerived {
    float thrust = 0;       // motor thrust, N
    float burnTime = 0;     // motor burn time, s
    float mass = 0;         // rocket mass, g
    float weight = 0;       // weight, N
    float ratio = 0;        // thrust-to-weight ratio
    float burnoutSpeed = 0; // speed at burnout, the highest speed, m/s
    float burnoutAlt = 0;   // altitude at burnout, m
    float apogeeTime = 0;   // time of the highest point, s
    float maxAlt = 0;       // highest altitude, m
    float descentLimit = 0; // fastest allowed descent speed (negative = downward), m/s
    float landTime = 0;     // time of touchdown, the flight time, s
    float limitTime = 0;    // time the descent speed reaches its limit, s
    float limitAlt = 0;     // altitude at limitTime, m
    float descentSpeed = 0; // descent speed shown as the result (negative), m/s
    bool operator==(const FlightDerived&) const = default;
};

FlightDerived computeFlight(float thrust, float burnTime, float mass, bool chute);

// Phases of a flight.
inline constexpr int kPowered = 1;     // the motor burns
inline constexpr int kCoasting = 0;    // coasting up and falling freely
inline constexpr int kDescending = -1; // descending at constant speed

// The flight at one moment.
struct FlightPoint {
    float time = 0; // flightTime, s since launch
    int phase = kPowered;
    float speed = 0;    // upward speed, m/s
    float altitude = 0; // m
    float netForce = 0; // upward net force, N
    bool operator==(const FlightPoint&) const = default;
};

// The flight on the pad at t = 0: full thrust less the weight.
FlightPoint launchPoint(const FlightDerived& d);

// What happened in one advance, so the caller can sound and show it.
struct FlightEvents {
    bool burnout = false; // the motor has just burnt out
    bool falling = false; // the rocket is falling freely (a parachute may open)
    bool landed = false;  // touchdown: the time is held at landTime
};

// Moves `p` to the formulas' values for its time: the powered, coasting and descending
// blocks in that order, so a phase change is followed at once by the next phase's block.
FlightEvents advanceState(const FlightDerived& d, FlightPoint& p);

} // namespace qx
