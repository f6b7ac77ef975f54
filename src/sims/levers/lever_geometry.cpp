// Lever classification, shape points and their rotation, and the tilt limits.
#include "sims/levers/lever_geometry.h"

#include "format.h"
#include "legacy_pi.h"
#include "translatable.h"

#include <cmath>

namespace qx {

// Turns lever values into drawable points: leverXs places fulcrum, load and effort, shapeTemplate
// builds the level shapes from those, and rotateShape turns them point by point. Points are whole
// numbers after both stages, so a new angle should start from the template; turning an already
// turned shape adds up the rounding. Classification looks at the signs first: offsets -5 and 5
// give class 1, effort 10 with load 5 gives class 2, and a zero offset falls through to the
// comparison of distances.
int classifyLever(float effortPos, float loadPos) {
    if (effortPos * loadPos < 0) return 1;
    if (std::fabs(effortPos) > std::fabs(loadPos)) return 2;
    return 3;
}

const char* leverClassName(int leverClass) {
    switch (leverClass) {
    case 1:
        return QX_TR_NOOP("qx::LeverWindow", "1st");
    case 2:
        return QX_TR_NOOP("qx::LeverWindow", "2nd");
    default:
        return QX_TR_NOOP("qx::LeverWindow", "3rd");
    }
}

LeverXs leverXs(float fulcrum, float effortPos, float loadPos) {
    LeverXs xs;
    xs.fulcrumX = lever::kBeamLeft + fulcrum * lever::kUnitsPerLever;
    xs.loadX = xs.fulcrumX + loadPos * lever::kUnitsPerLever;
    xs.effortX = xs.fulcrumX + effortPos * lever::kUnitsPerLever;
    return xs;
}

namespace {

std::int16_t whole(double v) {
    return toInt16(v);
}

} // namespace

LeverPoints shapeTemplate(const LeverXs& xs) {
    LeverPoints s;
    s[1] = {40, 59};
    s[2] = {40, 63};
    s[3] = {279, 59};
    s[4] = {279, 63};
    // The left edge is rounded once and the right one derived from it, so the box keeps its width
    // wherever the load is; load x 280 gives 264 to 295.
    const std::int16_t lx = whole(xs.loadX - 16.0f);
    s[5] = {lx, 32};
    s[6] = {static_cast<std::int16_t>(lx + 31), 32};
    s[7] = {lx, 58};
    s[8] = {static_cast<std::int16_t>(lx + 31), 58};
    const auto at = [](int x, int y) {
        return LeverPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    };
    const int up = whole(xs.effortX - 2.0f);
    s[9] = at(up, 58);
    s[10] = at(up, 42);
    s[11] = at(up - 4, 42);
    s[12] = at(up + 2, 35);
    s[13] = at(up + 8, 42);
    s[14] = at(up + 4, 42);
    s[15] = at(up + 4, 58);
    const int down = whole(xs.effortX + 2.0f);
    s[16] = at(down, 35);
    s[17] = at(down, 51);
    s[18] = at(down + 4, 51);
    s[19] = at(down - 2, 58);
    s[20] = at(down - 8, 51);
    s[21] = at(down - 4, 51);
    s[22] = at(down - 4, 35);
    return s;
}

LeverPoint rotatePoint(LeverPoint point, float fulcrumX, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float dx = static_cast<float>(point.x) - fulcrumX;
    const float dy = static_cast<float>(point.y) - lever::kPivotY;
    const float x = fulcrumX + c * dx + s * dy;
    // Screen y grows downward, so a positive angle lowers points left of the pivot. The 5/6
    // scaling applies at angle zero too: a y of 59 becomes 59.83 and comes out as 60.
    const float y = lever::kPivotY + (-s * dx + c * dy) * 5.0f / 6.0f;
    return {whole(x), whole(y)};
}

LeverPoints rotateShape(const LeverPoints& shape, float fulcrumX, float angle) {
    LeverPoints out;
    for (std::size_t i = 0; i < shape.p.size(); ++i)
        out.p[i] = rotatePoint(shape.p[i], fulcrumX, angle);
    return out;
}

namespace {

// The angle at which an arm of `arm` units has dropped by the ground clearance.
float armLimit(float arm) {
    // Arms of 20 or less cannot drop that far within the maximum tilt, and returning here keeps
    // the root below from a zero or negative value.
    if (!(arm > lever::kClearance)) return lever::kMaxTilt;
    // 400 is the clearance squared, which makes this the angle whose sine is 20 / arm. An arm of
    // 120 gives about 9.6 degrees; below roughly 105 units the 11 degree cap takes over.
    const float drop = std::atan(lever::kClearance / std::sqrt(arm * arm - 400.0f));
    return drop < lever::kMaxTilt ? drop : lever::kMaxTilt;
}

} // namespace

TiltLimits tiltLimits(float fulcrum) {
    const float left = lever::kUnitsPerLever * fulcrum;
    const float right = lever::kUnitsPerLever * (lever::kLength - fulcrum);
    // The longer arm has the tighter limit: fulcrum 2 gives arms of 48 and 192, so 11 degrees with
    // the left end down but about -6 the other way.
    return {-armLimit(right), armLimit(left)};
}

int wholeDegrees(float angle) {
    return static_cast<int>(std::trunc(angle * 180.0f / kLegacyPiSingle));
}

} // namespace qx
