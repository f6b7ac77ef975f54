// Forward and inverse kinematics of the two-link arm, in the arm's own arithmetic:
// single-precision results, whole-degree angles rounded ties to even.
#include "sims/robotics/arm_kinematics.h"

#include "format.h"

#include <cmath>
#include <cstdlib>

namespace qx {
namespace {

double sign(double v) {
    return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
}

// A turning distance in whole degrees, taken the short way round once.
int turnDistance(double radians, int from) {
    int d = toInt16(radians / kLegacyDegToRad - from);
    if (std::abs(d) > 180) d -= 360 * (d > 0 ? 1 : -1);
    return d;
}

std::int16_t onGrid(double radians, int res) {
    const double whole = roundHalfEven(radians / kLegacyDegToRad);
    return toInt16(res * roundHalfEven(whole / res));
}

} // namespace

ArmPose forwardKinematics(int a1, int a2, int l1, int l2) {
    ArmPose p;
    const double r1 = a1 * kLegacyDegToRad;
    const double r12 = (a1 + a2) * kLegacyDegToRad;
    p.elbowX = toSingle(l1 * std::cos(r1));
    p.elbowY = toSingle(l1 * std::sin(r1));
    p.tipX = toSingle(p.elbowX + l2 * std::cos(r12));
    p.tipY = toSingle(p.elbowY + l2 * std::sin(r12));
    return p;
}

double angleOf(double y, double x) {
    if (y == 0) return x < 0 ? kLegacyPi : 0.0;
    if (x == 0) return sign(y) * kLegacyPi / 2;
    double a = std::atan(y / x);
    if (x < 0) a += sign(y) * kLegacyPi;
    return a;
}

std::optional<JointGoal> solveInverse(float x, float y, const SolveRules& r) {
    const double X = x, Y = y;
    const float c = toSingle((X * X + Y * Y - r.l1 * r.l1 - r.l2 * r.l2) / (2.0 * r.l1 * r.l2));
    const double under = 1.0 - static_cast<double>(c) * c;
    if (!(under >= 0)) return std::nullopt; // outside the ring, or not a number
    const float s = toSingle(std::sqrt(under));

    const double up = angleOf(s, c);    // elbow angle in 0..pi
    const double down = angleOf(-s, c); // elbow angle in -pi..0
    double theta2 = up;
    if (r.elbow == 1) {
        theta2 = down;
    } else if (r.elbow == 2) {
        const int dp = turnDistance(up, r.a2);
        const int dn = turnDistance(down, r.a2);
        if (r.elbowDirection == 0)
            theta2 = dp < dn ? up : down;
        else if (r.elbowDirection == 1)
            theta2 = dp < dn ? down : up;
        else
            theta2 = std::abs(dp) < std::abs(dn) ? up : down;
    }
    const double theta1 =
        angleOf(Y, X) - angleOf(r.l2 * std::sin(theta2), r.l1 + r.l2 * std::cos(theta2));
    if (!std::isfinite(theta1) || !std::isfinite(theta2)) return std::nullopt;

    JointGoal g;
    g.theta1 = theta1;
    g.theta2 = theta2;
    g.a1 = onGrid(theta1, r.res1);
    g.a2 = onGrid(theta2, r.res2);
    return g;
}

} // namespace qx
