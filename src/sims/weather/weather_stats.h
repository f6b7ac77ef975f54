// Weather statistics from the record table: the leading-number conversion, the extremes,
// averages and totals with their empty-data rules, the least-squares trends, the
// readable axis ranges (NiceAxis), and the texts the plot page's labels show.
#pragma once

#include "sims/weather/weather_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// The number at the start of a text: blanks skipped, an optional minus sign, then digits
// with at most one decimal point; 0 when there is none ("1.2.3" is 1.2, "7-" is 7).
// Saturates at +-1e30 so sums of 60 values stay finite.
float leadingNumber(std::string_view text);

// An axis range, in the data's units.
struct AxisRange {
    float low = 0;
    float high = 0;
    bool operator==(const AxisRange&) const = default;
};

// A range that covers low..high in `divisions` steps of 1, 2 or 5 times a power of ten,
// rescaled by tens until both ends are below 10 in magnitude (32-bit arithmetic).
AxisRange niceAxis(int divisions, float low, float high);

// A plotted value: its day (1..60, the x coordinate) and value.
struct DayValue {
    int day = 0;
    float value = 0; // temperature, precipitation or pressure, in the class's own units
};

// A trend line in day coordinates, from (1, start) to (60, end).
struct TrendLine {
    float start = 0;
    float end = 0;
};

// The trend label of a least-squares slope `b` (per entry): 59 b as "+#0.0", "> 60",
// "#0.0" or "< -60".
std::string trendText(float slope);

// Everything the plot page shows, as computed by PlotWeather.
struct WeatherSummary {
    // Temperature summary: highest, average and lowest of the highs and of the lows,
    // and their trends ("---" without usable data; the trends keep their text then).
    std::string lblTHH = "---", lblTAH = "---", lblTLH = "---", lblHT;
    std::string lblTHL = "---", lblTAL = "---", lblTLL = "---", lblLT;
    std::string lblTempH = "70", lblTempL = "50";   // temperature axis top and bottom
    std::string lblPH = "---", lblPT = "---";       // highest and total precipitation
    std::string lblPrecH = "100";                   // precipitation axis top (bottom is "0")
    std::string lblPresH = "---", lblPresL = "---"; // highest and lowest pressure
    std::string lblPressH = "31", lblPressL = "28"; // pressure axis top and bottom

    AxisRange tempAxis{50, 70};
    AxisRange precAxis{0, 100};
    AxisRange pressAxis{28, 31};

    // The curves; empty when their plot has no usable data.
    std::vector<DayValue> highs, lows, pressures;
    std::vector<DayValue> precipitation; // one bar per day with a filled High field
    std::optional<TrendLine> highTrend, lowTrend;
};

// Recomputes the summary from the table. The trend labels of `previous` stay when there
// is no trend to show.
WeatherSummary summariseWeather(const DayRecords& records, const WeatherSummary& previous = {});

} // namespace qx
