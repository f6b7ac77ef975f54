// Drawing the pendulum picture and the two plot curves on any Surface, so the window's
// pictures and the tests' recorder share one set of instructions.
#pragma once

#include "sims/pendulum/pendulum_types.h"

#include <vector>

namespace qx {

class Surface;

namespace pendulum_drawing {

// Picture coordinates in cm: 168 either side of the pivot, 220.5 down, y growing upward.
inline constexpr double kHalfWidth = 0.8 * 210;     // cm
inline constexpr double kDepth = 1.05 * 210;        // cm
inline constexpr double kSupportHalf = 0.05 * 210;  // cm, half the support's width
inline constexpr double kSupportDepth = 0.03 * 210; // cm

// Gives `picture` the pendulum coordinate system.
void scalePendulum(Surface& picture);
// One whole frame: cleared, string, bob (outline 0, filled 11), support (12).
void drawPendulumFrame(Surface& picture, const PendulumPicture& pendulum);

// The plots' coordinate systems for a run released at `angleRange` degrees with a phase
// plot `phaseRange` degrees per second high either way.
void scaleAnglePlot(Surface& plot, float angleRange);
void scalePhasePlot(Surface& plot, float angleRange, float phaseRange);
// One tick's piece of a plot, in colour 12.
void drawSegment(Surface& plot, const PlotSegment& segment);
// The whole curve again from the sample record (nothing when only the release is there).
void drawAngleCurve(Surface& plot, const std::vector<PendulumSample>& samples);
void drawPhaseCurve(Surface& plot, const std::vector<PendulumSample>& samples);

} // namespace pendulum_drawing
} // namespace qx
