// Plain values the pendulum model hands to its window: samples, plot segments, the
// picture of the pendulum, one parameter row, and the effects of its commands.
#pragma once

#include "effects.h"

#include <variant>

namespace qx {

// One entry of the sample record.
struct PendulumSample {
    float time = 0;  // simulated time, s
    float theta = 0; // angle from the vertical, rad (positive to the right)
    float omega = 0; // angular speed, rad/s
};

// A straight piece of a plot, in the plot's own coordinates.
struct PlotSegment {
    float x1 = 0, y1 = 0; // start point
    float x2 = 0, y2 = 0; // end point
};

// Where the pendulum is drawn, in the picture's coordinates (cm, pivot at the origin,
// y growing upward). As an effect: draw one frame of the pendulum picture.
struct PendulumPicture {
    float angle = 0;   // angle shown, degrees
    int bobX = 0;      // bob centre, whole cm right of the pivot
    int bobY = 0;      // bob centre, whole cm above the pivot (negative: below)
    int bobRadius = 0; // drawn bob radius, cm
};

// One parameter row as the spin buttons step it, in the unit system shown.
struct ParamRow {
    float value = 0;   // displayed value
    float minimum = 0; // lowest value the spin button reaches
    float maximum = 0; // highest value the spin button reaches
    float step = 0;    // change per spin-button click
};

// A run starts: the angle plot spans 0..20 s and +-angleRange degrees, the phase plot
// +-angleRange degrees across and +-phaseRange degrees per second up.
struct PlotsSetUp {
    float angleRange = 1; // degrees
    float phaseRange = 1; // degrees per second
};
// Both plots are wiped (a Reset).
struct PlotsCleared {};
// One tick's new piece of each plot.
struct TickSegments {
    PlotSegment angle; // (s, degrees)
    PlotSegment phase; // (degrees, degrees per second)
};
using PendulumEffect =
    std::variant<fx::PlaySound, PendulumPicture, PlotsSetUp, PlotsCleared, TickSegments, fx::Timer>;

} // namespace qx
