// The grid picture: its dotted lines, box and axes, the captions and prompt, the arm in
// blue and red with the light red marks its tip leaves, the end-point marker and the
// green path line, drawn on any Surface (the screen picture keeps what is drawn).
#pragma once

#include "sims/robotics/arm_effects.h"

#include <QString>

namespace qx {
class Surface;
}

namespace qx {

class RoboticsDrawing {
  public:
    // Grid units across and down the picture: -11..11 each way, y growing upward.
    static constexpr double kExtent = 11;

    // Gives the picture its coordinate system and remembers `pose` as the arm on it.
    void attach(Surface& grid, const ArmPose& pose);

    // Clears the picture, prints "X", "Y" and the mode's prompt, then draws the arm fresh.
    void redrawGrid(Surface& grid, const ArmScene& scene);
    // Erases the arm as last drawn and draws it at the scene's pose; with `trail` the old
    // tip keeps a light red mark, without it the old mark is wiped.
    void drawArm(Surface& grid, const ArmScene& scene, bool trail);
    void eraseEndMarker(Surface& grid, float x, float y);
    void drawPathLine(Surface& grid, float x1, float y1, float x2, float y2);

    // The prompt under the grid for a mode ("" in Forward mode), untranslated.
    static const char* prompt(int mode);

    const ArmPose& drawn() const { return drawn_; }

  private:
    ArmPose drawn_; // the arm as last drawn, grid units
};

} // namespace qx
