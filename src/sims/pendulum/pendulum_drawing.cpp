// Pendulum picture and plot curves, drawn through the Surface operations.
#include "sims/pendulum/pendulum_drawing.h"

#include "legacy_pi.h"
#include "palette.h"
#include "sims/pendulum/pendulum_model.h"
#include "surface.h"

namespace qx::pendulum_drawing {
namespace {

// Gives the pendulum picture and its two plots their coordinate systems and draws on them in those
// units. Samples hold radians, so the curve functions convert them to degrees, while pictures and
// segments arrive ready to draw. A surface has to be scaled before anything is drawn on it, or the
// coordinates would land in the wrong places.
float degrees(float radians) {
    return static_cast<float>(radians / kLegacyDegToRad);
}

} // namespace

void scalePendulum(Surface& picture) {
    picture.scale(-kHalfWidth, 0, kHalfWidth, -kDepth);
}

void drawPendulumFrame(Surface& picture, const PendulumPicture& p) {
    picture.cls();
    // The order matters: the bob covers the string's lower end, and the support, drawn last,
    // covers its top.
    picture.line(0, 0, p.bobX, p.bobY, qbColor(0));
    picture.setFillStyle(FillStyle::Solid);
    picture.setFillColor(qbColor(11));
    picture.circle(p.bobX, p.bobY, p.bobRadius, qbColor(0));
    picture.box(-kSupportHalf, 0, kSupportHalf, -kSupportDepth, qbColor(12), BoxMode::Filled);
}

void scaleAnglePlot(Surface& plot, float angleRange) {
    plot.scale(0, angleRange, PendulumModel::kRunLimit, -angleRange);
}

void scalePhasePlot(Surface& plot, float angleRange, float phaseRange) {
    plot.scale(-angleRange, phaseRange, angleRange, -phaseRange);
}

void drawSegment(Surface& plot, const PlotSegment& s) {
    plot.line(s.x1, s.y1, s.x2, s.y2, qbColor(12));
}

void drawAngleCurve(Surface& plot, const std::vector<PendulumSample>& samples) {
    if (samples.size() < 2) return;
    plot.setForeColor(qbColor(12));
    // The curve starts at the release, whose time is 0, so the loop begins with the second sample.
    plot.setCurrent(0, degrees(samples[0].theta));
    for (size_t i = 1; i < samples.size(); ++i)
        plot.lineTo(samples[i].time, degrees(samples[i].theta), qbColor(12));
}

void drawPhaseCurve(Surface& plot, const std::vector<PendulumSample>& samples) {
    if (samples.size() < 2) return;
    plot.setForeColor(qbColor(12));
    plot.setCurrent(degrees(samples[0].theta), degrees(samples[0].omega));
    for (size_t i = 1; i < samples.size(); ++i)
        plot.lineTo(degrees(samples[i].theta), degrees(samples[i].omega), qbColor(12));
}

} // namespace qx::pendulum_drawing
