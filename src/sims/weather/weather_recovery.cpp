// The recovery file's text, written and read.
#include "sims/weather/weather_recovery.h"

#include <algorithm>

namespace qx {
namespace {

// Written by formatRecoveryFile and compared exactly by readRecoveryFile, so changing it makes
// recovery files already on disk unreadable: they are then neither offered nor removed.
constexpr const char* kMark = "Weather Watch recovery";

const char* encodingName(WeatherEncoding e) {
    return e == WeatherEncoding::Windows1252 ? "Windows-1252" : "UTF-8";
}

} // namespace

std::string formatRecoveryFile(const WeatherRecovery& recovery) {
    return std::string("\"") + kMark + "\",\"" + recovery.fileName + "\",\"" +
           encodingName(recovery.encoding) + "\"\r\n" + formatDataFile(recovery.bytes);
}

std::optional<WeatherRecovery> readRecoveryFile(std::string_view text) {
    // find_first_of gives npos when the text has no line break. The min turns that into the text's
    // size, so the second substr below yields an empty body instead of throwing.
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n"), text.size());
    const DataFileFields header = readDataFields(text.substr(0, lineEnd));
    if (header.fields.size() != 3 || header.fields[0] != kMark) return std::nullopt;
    WeatherRecovery r;
    if (!header.fields[1].empty()) r.fileName = header.fields[1];
    // Only the exact name switches the encoding; any other third field keeps the default UTF-8.
    if (header.fields[2] == encodingName(WeatherEncoding::Windows1252))
        r.encoding = WeatherEncoding::Windows1252;
    const DataFileFields body = readDataFields(text.substr(lineEnd));
    const std::size_t days = body.fields.size() / kWeatherFields;
    for (std::size_t d = 0; d < days; ++d)
        for (std::size_t f = 0; f < kWeatherFields; ++f)
            r.bytes[d][f] = body.fields[d * kWeatherFields + f];
    return r;
}

} // namespace qx
