// The drawn lever in the 320 x 200 unit space: the class that follows from the offsets,
// the x of fulcrum, load and effort, the shape templates, their rotation about the pivot
// and the tilt limits at which a beam end touches the ground.
#pragma once

#include "legacy_pi.h"

#include <array>
#include <cstdint>

namespace qx {

namespace lever {

inline constexpr float kLength = 10;                          // lever length, lever units
inline constexpr float kUnitsPerLever = 24;                   // drawing units per lever unit
inline constexpr float kBeamLeft = 40;                        // x of the beam's left end, units
inline constexpr float kBeamRight = 279;                      // x of the beam's right end, units
inline constexpr float kPivotY = 64;                          // y of the pivot, units
inline constexpr float kMaxTilt = 11 * kLegacyPiSingle / 180; // radians
inline constexpr float kClearance = 20;   // ground clearance of a beam end, units
inline constexpr float kTimeStep = 0.2f;  // s per motion step
inline constexpr float kRestoring = 1;    // damping and restoring coefficient
inline constexpr int kStepPeriodMs = 200; // real time per motion step

} // namespace lever

// One shape point in whole units.
struct LeverPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const LeverPoint&) const = default;
};

// The 22 shape points, numbered 1..22 as below (index = number - 1): 1-4 the beam,
// 5-8 the load box, 9-15 the effort arrow pointing up, 16-22 pointing down.
struct LeverPoints {
    std::array<LeverPoint, 22> p{};
    const LeverPoint& operator[](int number) const {
        return p[static_cast<std::size_t>(number - 1)];
    }
    LeverPoint& operator[](int number) { return p[static_cast<std::size_t>(number - 1)]; }
    bool operator==(const LeverPoints&) const = default;
};

inline constexpr int kBeamFirst = 1, kLoadFirst = 5, kArrowUpFirst = 9, kArrowDownFirst = 16;
inline constexpr int kArrowPoints = 7;

// 1 when effort and load are on opposite sides of the fulcrum, 2 when the effort is
// farther from it than the load, else 3 (equal distances, an effort at the fulcrum).
int classifyLever(float effortPos, float loadPos);
// "1st", "2nd" or "3rd" (English; the window translates it).
const char* leverClassName(int leverClass);

// Where fulcrum, load and effort are drawn, units.
struct LeverXs {
    float fulcrumX = 0;
    float loadX = 0;
    float effortX = 0;
};
LeverXs leverXs(float fulcrum, float effortPos, float loadPos);

// The unrotated shape points for these positions.
LeverPoints shapeTemplate(const LeverXs& xs);
// A template point turned by `angle` radians (positive lowers the left side) about
// (fulcrumX, 64), its vertical offset scaled by 5/6, rounded half to even.
LeverPoint rotatePoint(LeverPoint point, float fulcrumX, float angle);
LeverPoints rotateShape(const LeverPoints& shape, float fulcrumX, float angle);

// The steepest tilts before a beam end drops by the ground clearance, radians:
// `max` (left end down, positive) from the left arm, `min` (negative) from the right.
struct TiltLimits {
    float min = -lever::kMaxTilt;
    float max = lever::kMaxTilt;
};
TiltLimits tiltLimits(float fulcrum);

// The angle in whole degrees, truncated toward zero.
int wholeDegrees(float angle);

} // namespace qx
