// The two-link arm's geometry: where the elbow and tip lie for given joint angles, the
// angle of a point as the arm computes it (with pi taken as kLegacyPi), and the joint
// angles that put the tip on a point under the user's elbow and turning rules.
#pragma once

#include "legacy_pi.h"

#include <cstdint>
#include <optional>

namespace qx {

struct ArmPose {
    float elbowX = 0, elbowY = 0; // end of link 1, grid units
    float tipX = 0, tipY = 0;     // end of link 2, grid units
};

// Elbow and tip for shoulder angle a1 (from +x) and elbow angle a2 (from link 1),
// degrees, and link lengths l1, l2 in grid units. The angle sum is taken whole.
ArmPose forwardKinematics(int a1, int a2, int l1, int l2);

// Angle of the point (x, y) from the +x axis, radians in (-kLegacyPi, kLegacyPi].
double angleOf(double y, double x);

// What the inverse problem needs besides the point.
struct SolveRules {
    int l1 = 5, l2 = 5;     // link lengths, grid units
    int a2 = 0;             // current elbow angle, degrees (for "Shortest")
    int elbow = 0;          // 0 A2 > 0, 1 A2 < 0, 2 shortest
    int elbowDirection = 0; // turning rule of the elbow joint (0 CCW, 1 CW, 2 shortest)
    int res1 = 1, res2 = 1; // degrees per step of each joint
};

struct JointGoal {
    double theta1 = 0, theta2 = 0; // exact solution, radians
    std::int16_t a1 = 0, a2 = 0;   // on the joints' grids, degrees (a1 may pass +-180)
};

// The joint angles that reach (x, y), or nothing when the point lies outside the ring
// the arm can reach (nearer than |l1 - l2| or farther than l1 + l2) or the numbers fail.
std::optional<JointGoal> solveInverse(float x, float y, const SolveRules& rules);

} // namespace qx
