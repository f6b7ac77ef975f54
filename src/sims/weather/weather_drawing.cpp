// Weather plots on a Surface.
#include "sims/weather/weather_drawing.h"

#include "palette.h"
#include "plot.h"
#include "surface.h"

namespace qx {
namespace {

// Draws the three plots from a finished summary. Each public function first clears the surface and
// sets the scale from its own axis, because all later coordinates are days and values in that
// scale.
constexpr int kBarWidth = 3; // pixels; one bar per day, a little under a day's width apart

void clearTo(Surface& s, const AxisRange& axis) {
    s.cls();
    scalePlot(s, {0, 61, axis.low, axis.high});
}

void drawDays(Surface& s, const std::vector<DayValue>& values, const QColor& colour) {
    if (values.empty()) return;
    // A lone value still shows as a point, and the first lineTo continues from here. Days without
    // a value are bridged by a straight line.
    s.pset(values.front().day, values.front().value, colour);
    for (std::size_t i = 1; i < values.size(); ++i)
        s.lineTo(values[i].day, values[i].value, colour);
}

void drawTrend(Surface& s, const std::optional<TrendLine>& trend, const QColor& colour) {
    // The line spans days 1 to 60 even when the first or last days have no value.
    if (trend) s.line(1, trend->start, 60, trend->end, colour);
}

} // namespace

void drawTemperaturePlot(Surface& s, const WeatherSummary& summary) {
    clearTo(s, summary.tempAxis);
    const QColor red(255, 0, 0), blue(0, 0, 255);
    drawDays(s, summary.highs, red);
    drawTrend(s, summary.highTrend, red);
    drawDays(s, summary.lows, blue);
    drawTrend(s, summary.lowTrend, blue);
}

void drawPrecipitationPlot(Surface& s, const WeatherSummary& summary) {
    clearTo(s, summary.precAxis);
    const int old = s.drawWidth();
    s.setDrawWidth(kBarWidth);
    for (const DayValue& bar : summary.precipitation)
        s.line(bar.day, 0, bar.day, bar.value, qbColor(2));
    // The width stays with the surface, so the caller's is put back.
    s.setDrawWidth(old);
}

void drawPressurePlot(Surface& s, const WeatherSummary& summary) {
    clearTo(s, summary.pressAxis);
    drawDays(s, summary.pressures, qbColor(5));
}

} // namespace qx
