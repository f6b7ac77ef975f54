// The wheel, the stream and the strip-chart columns, drawn on any Surface.
#pragma once

#include "sims/waterwheel/wheel_state.h"

#include <QColor>
#include <QRectF>

namespace qx {

class Surface;

// Colour of can i (0-based): palette light cyan, yellow, light magenta, light green, a
// light blue lighter than the palette's, light red.
QColor wheelCanColor(int i);

// The wheel's user coordinates: the axle at the origin, y upward, cm.
struct WheelScale {
    double x1, y1, x2, y2;
};
WheelScale wheelScale(const WheelState& sizes);

// One frame of the wheel on a cleared `surface` already scaled by wheelScale.
void drawWheel(Surface& surface, const DrawWheel& frame, const WheelState& sizes);

// The stream below the flow gauge (`gauge` in the picture's pixels) down to the bottom
// of the picture, or its place cleared when the flow is off.
void drawStream(Surface& surface, const QRectF& gauge, int flowSetting);

// Strip-chart rows in a chart of `height` pixels: 0 at the top, height - 1 at the bottom.
double speedRow(float speed, int height);                          // +210 at the top
double heightRow(float y, const WheelState& sizes, int height);    // R at the top
double levelRow(float level, const WheelState& sizes, int height); // H at the top

// The new right-hand column of each chart (scrolled already), in pixel coordinates.
void drawSpeedColumn(Surface& chart, const ChartStep& step);
void drawHeightColumn(Surface& chart, const ChartStep& step, const WheelState& sizes);
void drawLevelColumn(Surface& chart, const ChartStep& step, const WheelState& sizes);
// The speed chart's zero line across the whole width.
void drawSpeedZeroLine(Surface& chart);

} // namespace qx
