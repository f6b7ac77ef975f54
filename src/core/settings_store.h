// The process-wide record of every simulation parameter, in the order of the settings
// file. Lengths are centimetres and masses grams whatever units a window shows; the
// store checks no ranges (each window clamps what it reads).
#pragma once

#include <array>
#include <cstdint>

namespace qx {

struct SettingsStore {
    std::array<std::int16_t, 10> circuitGrid{};    // board codes, indices 1..9 (0 unused)
    float leverFulcrum = 0;                        // fulcrum position along the beam, lever units
    float leverEffortPos = 0;                      // effort position minus fulcrum, signed
    float leverLoadPos = 0;                        // load position minus fulcrum, signed
    float leverLoad = 0;                           // load weight
    std::int16_t landerUnits = 0;                  // 0 US (English), 1 Metric
    std::int16_t landerLevel = 0;                  // level index 0..5
    std::int16_t pendUnits = 0;                    // 0 US (English), 1 Metric
    float pendMass = 0;                            // bob mass, g
    float pendLength = 0;                          // string length, cm
    float pendFriction = 0;                        // friction coefficient
    float pendAngle = 0;                           // release angle, degrees
    std::int16_t wheelUnits = 0;                   // 0 US (English), 1 Metric
    std::int16_t wheelCans = 0;                    // number of cans on the wheel
    float wheelStickLength = 0;                    // spoke length, cm
    float wheelStickMass = 0;                      // spoke mass, g
    float wheelCanDiameter = 0;                    // can diameter, cm
    float wheelCanHeight = 0;                      // can height, cm
    float wheelCanMass = 0;                        // empty can mass, g
    float wheelEmptyTime = 0;                      // time for a full can to drain, s
    float wheelFillTime = 0;                       // time for the full stream to fill a can, s
    float wheelFriction = 0;                       // wheel friction coefficient
    std::int16_t arrowAngle = 0;                   // launch angle, whole degrees
    std::int16_t arrowSpeed = 0;                   // launch speed, ft/s
    std::int16_t arrowTargetX = 0;                 // target marker x, ft
    std::int16_t arrowTargetY = 0;                 // target marker y, ft
    std::int16_t robotMode = 0;                    // mode index
    std::array<std::int16_t, 2> robotAngle{};      // joint angles, whole degrees
    std::array<std::int16_t, 2> robotResolution{}; // step-size index per joint
    std::int16_t robotL1 = 0;                      // first link length, grid units
    std::int16_t robotL2 = 0;                      // second link length, grid units
    std::int16_t robotMoveOrder = 0;               // joint move order index
    std::array<std::int16_t, 2> robotDirection{};  // turning rule per joint
    std::int16_t robotElbow = 0;                   // elbow choice index
    float robotEndX = 0;                           // desired end point x
    float robotEndY = 0;                           // desired end point y
    std::int16_t robotPathSteps = 0;               // number of path steps
    std::int16_t spareInt1 = 0;                    // kept and rewritten unchanged
    std::int16_t spareInt2 = 0;
    float spareReal1 = 0;
    float spareReal2 = 0;
    float rocketThrust = 0;          // motor thrust, N
    float rocketBurnTime = 0;        // motor burn time, s
    float rocketMass = 0;            // rocket mass, g
    std::int16_t rocketUnits = 0;    // 0 US (English), 1 Metric
    std::int16_t rocketChute = 0;    // 1 parachute fitted, 0 none
    std::int16_t probToothpicks = 0; // toothpicks dropped per run
    std::int16_t probCoins = 0;      // number of coins
    std::int16_t probFlips = 0;      // flips per run
    std::int16_t probDice = 0;       // number of dice
    std::int16_t probRolls = 0;      // rolls per run

    bool operator==(const SettingsStore&) const = default;
};

} // namespace qx
