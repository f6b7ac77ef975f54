// The fixed nine-position circuit board: element codes, their resistances, the board
// limits and the position boxes in board units.
#pragma once

#include <array>
#include <cstdint>

namespace qx {
namespace circuit {

inline constexpr int kPositions = 9; // positions 1..9; odd ones upright, even ones on top
inline constexpr int kBranches = 5;  // upright branches 1..5 (positions 1, 3, 5, 7, 9)

// Element codes as stored in the board.
inline constexpr std::int16_t kBatteryUp = 1;    // positive end up (upright) or left (top)
inline constexpr std::int16_t kBatteryDown = -1; // positive end down (upright) or right (top)
inline constexpr std::int16_t kLamp = 2;
inline constexpr std::int16_t kBurntLamp = -2;
inline constexpr std::int16_t kClosedSwitch = 3;
inline constexpr std::int16_t kOpenSwitch = -3;
inline constexpr std::int16_t kWire = 4;
inline constexpr std::int16_t kEmpty = 5;

// Resistances, ohm.
inline constexpr float OpenResistance = 10000;
inline constexpr float WireResistance = 1 / OpenResistance; // 0.0001
inline constexpr float LampResistance = 1;

inline constexpr float kBatteryVoltage = 1.5f;     // electromotive force, V
inline constexpr float kBatteryOffset = 0.00001f;  // each later battery this much weaker, V
inline constexpr float CurrentThreshold = 0.05f;   // smaller currents count as none, A
inline constexpr float kShortCircuitCurrent = 10;  // more than this is a short circuit, A
inline constexpr float kFullBrightnessCurrent = 3; // a lamp is white from here up, A

// How many of each the element palette lets onto the board.
inline constexpr int kMaxBatteries = 2;
inline constexpr int kMaxLamps = 5;
inline constexpr int kMaxSwitches = 5;

// Position boxes, board units (x 0..319 across, y 0..120 down): top-left corners.
inline constexpr std::array<int, 10> posX{0, 7, 39, 71, 103, 135, 167, 199, 231, 263};
inline constexpr std::array<int, 10> posY{0, 51, 3, 51, 3, 51, 3, 51, 3, 51};
inline constexpr int kBoxWidth = 49;  // board units
inline constexpr int kBoxHeight = 41; // board units

inline constexpr bool isUpright(int position) {
    return position % 2 == 1;
}
inline constexpr bool isBattery(int code) {
    return code == kBatteryUp || code == kBatteryDown;
}
inline constexpr bool isLamp(int code) {
    return code == kLamp || code == kBurntLamp;
}
inline constexpr bool isSwitch(int code) {
    return code == kClosedSwitch || code == kOpenSwitch;
}
// True for the codes of the table; anything else is treated as an empty position.
inline constexpr bool isKnownCode(int code) {
    return isBattery(code) || isLamp(code) || isSwitch(code) || code == kWire || code == kEmpty;
}

// The position whose box strictly contains board point (x, y), or 0 for none.
int positionAt(double x, double y);

using Grid = std::array<std::int16_t, 10>; // codes of positions 1..9 (index 0 unused)

} // namespace circuit
} // namespace qx
