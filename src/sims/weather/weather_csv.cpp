// The CSV table of the weather records and their statistics.
#include "sims/weather/weather_csv.h"

namespace qx {
namespace {

std::string shown(const std::string& label) {
    return label == "---" ? std::string() : label;
}

} // namespace

CsvTable weatherCsvTable(const WeatherState& state) {
    CsvTable t;
    t.header = {"day",
                "date",
                "high temperature",
                "low temperature",
                "precipitation",
                "barometric pressure",
                "comment"};
    for (int day = 1; day <= kWeatherDays; ++day) {
        std::vector<std::string> row{std::to_string(day)};
        for (int f = 1; f <= kWeatherFields; ++f)
            row.push_back(state.text(day, f));
        t.rows.push_back(std::move(row));
    }
    // From the table as it stands now, which the plot page may not have seen yet.
    const WeatherSummary s = summariseWeather(state.dayRecords, state.summary);
    const auto add = [&](const char* what, const std::string& high, const std::string& low,
                         const std::string& prec, const std::string& press) {
        t.rows.push_back({what, "", shown(high), shown(low), shown(prec), shown(press), ""});
    };
    add("highest", s.lblTHH, s.lblTHL, s.lblPH, s.lblPresH);
    add("average", s.lblTAH, s.lblTAL, "", "");
    add("lowest", s.lblTLH, s.lblTLL, "", s.lblPresL);
    // A trend label keeps its old text when there is no trend now; the file does not.
    add("trend", s.highTrend ? s.lblHT : "", s.lowTrend ? s.lblLT : "", "", "");
    add("total", "", "", s.lblPT, "");
    return t;
}

} // namespace qx
