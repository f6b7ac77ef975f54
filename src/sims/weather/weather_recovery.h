// The recovery file: a table that had not been saved when the program was ended with
// nobody there to answer (a signal, a logout, a lost display), kept until Weather Watch
// next opens and offers it back. It is a data file with one header line before it:
//
//   "Weather Watch recovery","<file name>","<encoding>"
//   <the 60 lines a save would write, the fields as their bytes are kept>
//
// The file name is the data file the table belonged to ("NEW" for none) and the
// encoding "UTF-8" or "Windows-1252", the one its new and edited texts are saved in.
#pragma once

#include "sims/weather/weather_encoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace qx {

// In the base folder; its extension is not the data files', so no list shows it.
inline constexpr const char* kWeatherRecoveryFile = "quorx4.wwr";

struct WeatherRecovery {
    std::string fileName = "NEW";
    WeatherEncoding encoding = WeatherEncoding::Utf8;
    DayRecords bytes; // each field's bytes, as a save writes them
};

std::string formatRecoveryFile(const WeatherRecovery& recovery);
// None when `text` does not begin with the recovery header. Days the text lacks (it is
// written whole or not at all, so only a hand-made file lacks any) are left empty.
std::optional<WeatherRecovery> readRecoveryFile(std::string_view text);

} // namespace qx
