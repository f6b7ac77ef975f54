// Reading and writing the settings file "quorx4.ini": comma-separated lines, each holding
// the values its fields' declarations place on it (settings_fields.h), in declaration
// order. The suite's ten simulations and the spare values make 19 lines of 62 values.
#pragma once

#include "settings_fields.h"
#include "settings_store.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

// What a read found. `valuesRead` counts the values taken from the text, in file order;
// the fields after them keep what the store held before the read.
struct SettingsReadResult {
    std::size_t valuesRead = 0;
    bool ok() const { return problem.empty(); }
    std::string problem; // empty when every value was read; otherwise what was wrong
};

// How many lines a well-formed file of `layout` has.
std::size_t settingsLineCount(const SettingsLayout& layout);

// Parses the file's text into `store`. Items are separated by commas and line ends
// alike; surrounding spaces are ignored. Reading stops at the first value that is not a
// number or does not fit its field; the earlier values are kept.
SettingsReadResult parseSettings(std::string_view text, const SettingsLayout& layout,
                                 SettingsStore& store);

// The file's text: one line of the layout after another, each ending in CR LF, no spaces,
// integers plain, reals in plain decimal notation with the fewest significant digits that
// restore the value. A field the store lacks is written with its default.
std::string formatSettings(const SettingsLayout& layout, const SettingsStore& store);

// A real as the settings file writes it ("70", "0.5", "-3.25", "0.00001").
std::string settingsRealText(float value);

// Four values the file has always carried for nobody; they are read and written back
// unchanged.
struct SpareSettings {
    std::int16_t int1 = 0, int2 = 0;
    float real1 = 0, real2 = 0;
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(14, "spareInt1", s.int1, within(-32768, 32767));
        f.field(14, "spareInt2", s.int2, within(-32768, 32767));
        f.field(15, "spareReal1", s.real1, within(-3.4e38, 3.4e38));
        f.field(15, "spareReal2", s.real2, within(-3.4e38, 3.4e38));
    }
};
// Appends the spare values, in section "spare", to a layout.
void describeSpareSettings(SettingsLayout& layout);

} // namespace qx
