// The base folder as the weather model sees it: list its entries, read the start of a
// data file, and replace a data file whole. Injected, so tests can use a folder in memory.
#pragma once

#include "sims/weather/weather_records.h"

#include <string>
#include <vector>

namespace qx {

struct DataFileRead {
    bool opened = false; // false: the file could not be opened (see `error`)
    // What went wrong: the platform's words, or an English sentence the message box
    // translates (the message adds a period where the text has none).
    std::string error;
    DataFileFields fields; // the fields read, up to 360
};

struct DataFileWrite {
    bool ok = false;
    std::string error; // what went wrong, as DataFileRead::error
};

class WeatherFiles {
  public:
    virtual ~WeatherFiles() = default;
    // The names of the regular files in the base folder, as they are on disk.
    virtual std::vector<std::string> entries() = 0;
    // Reads the data file `name` + ".wwd" until its 360th field.
    virtual DataFileRead read(const std::string& name) = 0;
    // Puts `text` in the data file `name` + ".wwd" so that it is either all there or the
    // old file is left as it was.
    virtual DataFileWrite write(const std::string& name, const std::string& text) = 0;
};

} // namespace qx
