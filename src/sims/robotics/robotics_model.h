// The two-link robot arm and its moves: joint steps with wrapping, parameter changes
// within their limits, the end point a grid click sets, and the timed move that turns
// the joints one step per tick to a point (Inverse) or along a line of points (Path).
#pragma once

#include "sims/robotics/arm_effects.h"
#include "simulation_model.h"
#include "translatable.h"

#include <vector>

namespace qx {

class ArmModel {
  public:
    using Settings = ArmSettings;
    using State = ArmState;
    using Effect = ArmEffect;

    static constexpr int kMoveTickMs = 50; // move timer interval, ms
    // The message for a point out of reach; the window base shows it translated.
    static constexpr const char* kRefusalTitle =
        QX_TR_NOOP("qx::SimulationWindow", "Invalid Parameters");
    static constexpr const char* kRefusalText =
        QX_TR_NOOP("qx::SimulationWindow", "Robot arm cannot reach desired end point");

    // What the window does when it opens: the settings taken (already pulled into range),
    // the arm placed, the start recorded, the grid drawn.
    explicit ArmModel(const ArmSettings& settings);

    // Option buttons.
    void setMode(int mode);
    void setDirection(int joint, int rule);
    void setMoveOrder(int order);
    void setElbow(int rule);

    // Joint spin buttons: one resolution step counter-clockwise / clockwise.
    void stepJointUp(int joint);
    void stepJointDown(int joint);
    // Parameter spin buttons (+1 up, -1 down); a spin past a limit does nothing.
    void changeResolution(int joint, int delta);
    void changeLinks(int link, int delta); // link 0: the L1 spin button, 1: the L2 one
    void changePathSteps(int delta);

    // A click on the grid at (x, y), grid units; ignored in Forward mode and while moving.
    void setEndPoint(float x, float y);
    bool canReach(float x, float y) const;

    void toggleMove(); // "&Move" / "&Stop"
    void returnToStart();
    void moveTick();
    void clearPath();

    bool moving() const { return state_.run == RunState::Running; }
    const ArmState& state() const { return state_; }
    const ArmSettings& settings() const { return state_.settings; }
    std::vector<ArmEffect> takeEffects() { return effects_.take(); }

  private:
    ArmSettings& s() { return state_.settings; }
    ArmScene scene() const;
    SolveRules rules() const;
    void forwardKinematics();
    void setStart();
    void redrawEverything();
    // The grid cleared (the path starts afresh) or the arm moved on it (the path grows).
    void postRedrawGrid();
    void postDrawArm();
    void stepJoint(int joint, bool up);
    void turnJoint(int joint, int difference);
    bool solveGoal();
    // Moving starts or ends: the run state and the move timer together.
    void setMoving(bool moving);
    void setPathGoal();
    void refuse();
    void sound(const char* file);

    ArmState state_;
    EffectQueue<ArmEffect> effects_;
};

} // namespace qx
