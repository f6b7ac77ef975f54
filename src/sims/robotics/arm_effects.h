// What the arm model asks its window to draw or sound, and the snapshot it shows.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/robotics/arm_kinematics.h"
#include "sims/robotics/arm_settings.h"

#include <variant>
#include <vector>

namespace qx {

// What a drawing of the arm needs: the mode (prompt and end-point marker), the arm
// and the end point, grid units.
struct ArmScene {
    int mode = kForward;
    ArmPose pose;
    float endX = 0, endY = 0;
    bool operator==(const ArmScene&) const = default;
};

// Clear the grid, print its captions and the mode's prompt, draw the arm afresh.
struct RedrawGrid {
    ArmScene scene;
    bool operator==(const RedrawGrid&) const = default;
};
// Move the arm to the scene's pose; with `trail` the old tip keeps a light red mark.
struct DrawArm {
    ArmScene scene;
    bool trail = true;
    bool operator==(const DrawArm&) const = default;
};
// Wipe the end-point marker at (x, y) before the end point moves.
struct EraseEndMarker {
    float x = 0, y = 0;
    bool operator==(const EraseEndMarker&) const = default;
};
// The green straight line of a path, from the end point to the start point.
struct DrawPathLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const DrawPathLine&) const = default;
};

// fx::Timer runs the move timer, one joint step every ArmModel::kMoveTickMs while moving.
using ArmEffect = std::variant<fx::PlaySound, fx::ShowMessage, fx::Timer, RedrawGrid, DrawArm,
                               EraseEndMarker, DrawPathLine>;

// One place the tip has been, as a mark on the grid shows it.
struct PathPoint {
    std::int16_t a1 = 0, a2 = 0; // joint angles, degrees
    float x = 0, y = 0;          // tip, grid units
    bool operator==(const PathPoint&) const = default;
};

struct ArmState {
    ArmSettings settings;                  // the stored parameters, with the current joint angles
    ArmPose pose;                          // elbow and tip for the current angles
    float startX = 0, startY = 0;          // tip at the start of the next move, grid units
    std::int16_t startA1 = 0, startA2 = 0; // joint angles at the start, degrees
    float goalX = 0, goalY = 0;            // point the arm is moving to, grid units
    std::int16_t goalA1 = 0, goalA2 = 0;   // joint angles it is moving to, degrees
    std::int16_t pathIndex = 0;            // current path point, 1..N
    RunState run = RunState::Ready;        // Ready (idle) or Running (moving)
    // The tip positions the grid shows since it was last cleared, oldest first; the
    // last one is the arm as it stands.
    std::vector<PathPoint> path;
};

} // namespace qx
