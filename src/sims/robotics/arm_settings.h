// The robot arm's stored parameters: mode, joint angles and resolutions, link lengths,
// move rules, the end point and the number of path points, pulled into range on load.
#pragma once

#include "settings_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace qx {

// Modes, as the index of the mode option buttons.
inline constexpr int kForward = 0;
inline constexpr int kInverse = 1;
inline constexpr int kPath = 2;

// Turning rules per joint and the elbow choice share the third index "Shortest".
inline constexpr int kCounterClockwise = 0;
inline constexpr int kClockwise = 1;
inline constexpr int kShortest = 2;
inline constexpr int kElbowUp = 0;   // "A2 > 0"
inline constexpr int kElbowDown = 1; // "A2 < 0"

// Move orders.
inline constexpr int kA1First = 0;
inline constexpr int kA2First = 1;
inline constexpr int kTogether = 2;

// Degrees per joint step for each resolution index; every entry divides 360.
inline constexpr std::array<int, 16> kResTable{1,  2,  3,  4,  5,  6,  10, 12,
                                               15, 20, 24, 30, 36, 45, 60, 90};
inline constexpr int kMaxResIndex = 15;
inline constexpr int kMinLink = 1;      // grid units
inline constexpr int kMaxLink = 9;      // grid units
inline constexpr int kReach = 10;       // L1 + L2, grid units
inline constexpr int kMinPathSteps = 1; // path points
inline constexpr int kMaxPathSteps = 50;
inline constexpr float kGridHalf = 10; // the grid spans -10..10 grid units each way

// An angle on a joint's grid: the nearest multiple of `res` degrees (ties to even),
// brought back into -180..180 by a whole turn when the multiple falls outside it.
std::int16_t quantiseAngle(int degrees, int res);

struct ArmSettings {
    std::int16_t mode = kForward;             // 0 Forward, 1 Inverse, 2 Path
    std::array<std::int16_t, 2> angle{};      // A1 (from +x), A2 (from link 1), degrees
    std::array<std::int16_t, 2> resolution{}; // index into kResTable, per joint
    std::int16_t l1 = 5;                      // link 1 length, grid units
    std::int16_t l2 = 5;                      // link 2 length, grid units
    std::int16_t moveOrder = kA1First;        // 0 A1 first, 1 A2 first, 2 together
    std::array<std::int16_t, 2> direction{};  // turning rule per joint
    std::int16_t elbow = kElbowUp;            // elbow solution rule
    float endX = 0;                           // desired point / path end x, grid units
    float endY = 0;                           // desired point / path end y, grid units
    std::int16_t pathSteps = kMinPathSteps;   // number of path points N

    // Degrees per step of joint j.
    int res(int j) const {
        return kResTable[static_cast<std::size_t>(resolution[static_cast<std::size_t>(j)])];
    }

    // Every value pulled into its range: indices, lengths 1..9, angles in -180..180, the
    // end point inside the grid (NaN to the minimum), path points 1..50.
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(10, "robotMode", s.mode, within(kForward, kPath));
        f.field(10, "robotAngle1", s.angle[0], within(-180, 180));
        f.field(10, "robotAngle2", s.angle[1], within(-180, 180));
        f.field(11, "robotResolution1", s.resolution[0], within(0, kMaxResIndex));
        f.field(11, "robotResolution2", s.resolution[1], within(0, kMaxResIndex));
        f.field(11, "robotL1", s.l1, within(kMinLink, kMaxLink));
        f.field(11, "robotL2", s.l2, within(kMinLink, kMaxLink));
        f.field(12, "robotMoveOrder", s.moveOrder, within(kA1First, kTogether));
        f.field(12, "robotDirection1", s.direction[0], within(kCounterClockwise, kShortest));
        f.field(12, "robotDirection2", s.direction[1], within(kCounterClockwise, kShortest));
        f.field(13, "robotElbow", s.elbow, within(kElbowUp, kShortest));
        f.field(13, "robotEndX", s.endX, within(-kGridHalf, kGridHalf));
        f.field(13, "robotEndY", s.endY, within(-kGridHalf, kGridHalf));
        f.field(13, "robotPathSteps", s.pathSteps, within(kMinPathSteps, kMaxPathSteps));
    }
    // L2 = 10 - L1, and each angle on its joint's grid.
    void settle();
};

} // namespace qx
