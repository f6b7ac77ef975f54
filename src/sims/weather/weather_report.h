// The two printed Weather Watch reports, filled from the model's table and summary: the
// three-page landscape data table (Print File) and the portrait plot report (Print Plots).
#pragma once

#include "sims/weather/weather_model.h"

#include <QImage>
#include <QString>

namespace qx {

class PrintJob;
class Surface;

// The pictures of the three plots as the plot page shows them.
struct WeatherPlotPictures {
    QImage temperature, precipitation, pressure;
};

// The first line of both reports: the simulation's name and the date.
QString weatherReportHeader();

// A data file's name as the window and the reports show it: "NEW", the name of a table not
// saved yet, in the language spoken; a file's own name as it is.
QString shownFileName(const std::string& name);

// Print File: pages of 20 days each, on a landscape job (1100 x 850).
void drawTableReport(PrintJob& job, const WeatherState& state, const QString& header);
// Print Plots: one portrait page (850 x 1100).
void drawPlotReport(Surface& page, const WeatherState& state, const WeatherPlotPictures& plots,
                    const QString& header);

// How a High, Low, Prec or Press text prints in the table: nothing when empty, the
// number in `mask` when the text is a number, otherwise the text as it stands.
QString tableValueText(const std::string& text, const char* mask);

} // namespace qx
