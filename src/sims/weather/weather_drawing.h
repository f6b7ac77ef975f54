// The three plots of the plot page, drawn on any Surface from the summary PlotWeather
// made: temperatures with their trend lines, precipitation bars and pressure.
#pragma once

#include "sims/weather/weather_stats.h"

namespace qx {

class Surface;

// Each clears the surface, and draws its curve only when the plot has usable data.
// x runs from 0 to 61 (the day); y from the axis high (top) to the axis low (bottom).
void drawTemperaturePlot(Surface& s, const WeatherSummary& summary);
void drawPrecipitationPlot(Surface& s, const WeatherSummary& summary);
void drawPressurePlot(Surface& s, const WeatherSummary& summary);

} // namespace qx
