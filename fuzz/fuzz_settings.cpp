// Fuzzes the settings file reader: any text reads without harm, a read stops cleanly
// (the fields it did not reach keep what they held), and a store read whole is written
// as text that reads back to the same store and the same text.
#include "fuzz_check.h"

#include "settings_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qx::fuzz::check;

// The 62 values of a written store, in file order.
std::vector<std::string> values(const qx::SettingsStore& store) {
    const std::string text = qx::formatSettings(store);
    std::vector<std::string> out;
    std::string item;
    for (char c : text) {
        if (c == ',' || c == '\n') {
            out.push_back(item);
            item.clear();
        } else if (c != '\r') {
            item += c;
        }
    }
    return out;
}

// A store whose every field holds a value no read is likely to produce, so a field a
// read overwrote by mistake shows.
qx::SettingsStore markedStore() {
    std::string text;
    for (std::size_t i = 0; i < qx::kSettingsValueCount; ++i)
        text += std::to_string(-1000 - static_cast<int>(i)) + ",";
    qx::SettingsStore store;
    const qx::SettingsReadResult r = qx::parseSettings(text, store);
    check(r.ok(), "the marked store reads whole", r.problem);
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const qx::SettingsStore marked = markedStore();
    static const std::vector<std::string> markedValues = values(marked);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    qx::SettingsStore store = marked;
    const qx::SettingsReadResult read = qx::parseSettings(text, store);
    check(read.valuesRead <= qx::kSettingsValueCount, "no more than 62 values are read");
    check(read.ok() == read.problem.empty(), "a read is either whole or says what was wrong");
    check(!read.ok() || read.valuesRead == qx::kSettingsValueCount,
          "a whole read took all 62 values", std::to_string(read.valuesRead));

    const std::vector<std::string> got = values(store);
    check(got.size() == qx::kSettingsValueCount, "a store writes 62 values");
    for (std::size_t i = read.valuesRead; i < got.size(); ++i)
        check(got[i] == markedValues[i], "a field after the values read keeps its value",
              "value " + std::to_string(i + 1) + " is " + got[i] + ", was " + markedValues[i] +
                  " (" + std::to_string(read.valuesRead) + " read)");
    if (!read.ok()) return 0;

    const std::string written = qx::formatSettings(store);
    qx::SettingsStore again;
    const qx::SettingsReadResult reread = qx::parseSettings(written, again);
    check(reread.ok(), "written text reads whole", reread.problem + "\n" + written);
    check(again == store, "written text reads back to the same store", written);
    check(qx::formatSettings(again) == written, "a store read back writes the same text", written);
    return 0;
}
