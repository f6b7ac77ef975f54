// The projectile model: shots at the target marker with the hit test and the closest
// approach, the memory of the last 40 shots and their redraw, the launch parameters
// and the dragging of the marker.
#pragma once

#include "random_source.h"
#include "sims/trajectories/trajectory_effects.h"

namespace qx {

// The marker picture's size on the grid, ft: 375 twips square on a grid of
// 6015 × 4815 twips showing 1000 × 500 ft.
inline constexpr float kMarkerWidthFeet = 375.0f * kGridWidth / 6015.0f;
inline constexpr float kMarkerHeightFeet = 375.0f * kGridHeight / 4815.0f;

class TrajectoryModel {
  public:
    using Settings = TrajectorySettings;
    using State = TrajectoryState;
    using Effect = TrajectoryEffect;

    TrajectoryModel(const TrajectorySettings& settings, RandomSource& random);

    // Fires one shot at the marker, remembers it, draws its path and tells how it went.
    void takeShot();
    // Draws every remembered shot again (coarser steps, ending at the present marker);
    // nothing while the marker is dragged.
    void redrawShots();
    // Forgets every shot, hides the message and clears the grid.
    void clearShots();

    // A position of the angle scroll bar, tenths of a degree.
    void setAngleScroll(int tenths);
    // A launch speed, ft/s.
    void setSpeed(int speed);

    // The marker's size on the grid, ft (as laid out on the screen).
    void setMarkerSize(float widthFeet, float heightFeet);
    // The mouse pressed on the marker at (px, py): feet right of and below its
    // top-left corner.
    void pressMarker(float px, float py);
    // The mouse moved on the marker (only while it is held).
    void moveMarker(float px, float py);
    // The mouse released on the marker; the grid is repainted where it was.
    void releaseMarker(float px, float py);
    // Moves the marker by whole snapping steps (the keyboard's way to drag it).
    void nudgeMarker(int stepsRight, int stepsUp);

    const TrajectoryState& state() const { return state_; }
    const TrajectorySettings& settings() const { return state_.settings; }
    MarkerPosition marker() const { return {state_.settings.targetX, state_.settings.targetY}; }
    std::vector<TrajectoryEffect> takeEffects() { return effects_.take(); }

    // The hit messages, by the random draw 0..4, and the start of the miss message.
    static const char* hitMessage(int r);
    static std::string missMessage(int closestX, int closestY);

  private:
    void hideMessage();
    void placeMarker(double x, double y);

    TrajectoryState state_;
    RandomSource& random_;
    EffectQueue<TrajectoryEffect> effects_;
    float markerWidth_ = kMarkerWidthFeet;   // ft
    float markerHeight_ = kMarkerHeightFeet; // ft
    std::int16_t grabDX_ = 0;                // pointer right of the marker centre, ft
    std::int16_t grabDY_ = 0;                // pointer above the marker centre, ft
};

} // namespace qx
