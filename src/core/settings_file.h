// Reading and writing the settings file "quorx4.ini": 19 comma-separated lines holding
// the store's 62 values in a fixed order.
#pragma once

#include "settings_store.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qx {

inline constexpr std::size_t kSettingsValueCount = 62;
inline constexpr std::size_t kSettingsLineCount = 19;

// What a read found. `valuesRead` counts the values taken from the text, in file order;
// the fields after them keep what the store held before the read.
struct SettingsReadResult {
    std::size_t valuesRead = 0;
    bool ok() const { return problem.empty(); }
    std::string problem; // empty when all 62 values were read; otherwise what was wrong
};

// Parses the file's text into `store`. Items are separated by commas and line ends
// alike; surrounding spaces are ignored. Reading stops at the first value that is not a
// number or does not fit its field; the earlier values are kept.
SettingsReadResult parseSettings(std::string_view text, SettingsStore& store);

// The file's text: 19 lines ending in CR LF, no spaces, integers plain, reals in plain
// decimal notation with the fewest significant digits that restore the value.
std::string formatSettings(const SettingsStore& store);

// A real as the settings file writes it ("70", "0.5", "-3.25", "0.00001").
std::string settingsRealText(float value);

} // namespace qx
