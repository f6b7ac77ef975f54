// The weather data files on disk, in one folder: a file is read only as far as its 360th
// field, and a save writes a temporary file beside the old one, checks every write and
// the flush to the disk, and only then renames it over the old file, so a failed save
// (full disk, read-only folder) leaves the old file as it was.
#pragma once

#include "sims/weather/weather_files.h"

#include <cstddef>
#include <string>

namespace qx {

class WeatherDataFolder final : public WeatherFiles {
  public:
    // `folder` ends with the path separator (the base folder).
    explicit WeatherDataFolder(std::string folder) : folder_(std::move(folder)) {}

    // Larger files are not weather data (a full one is about 5 KB); reading gives up there.
    static constexpr std::size_t kReadLimit = 1 << 20;

    std::vector<std::string> entries() override;
    DataFileRead read(const std::string& name) override;
    // A data file that is a symbolic link, or not a regular file, is not replaced.
    DataFileWrite write(const std::string& name, const std::string& text) override;

  private:
    // The name on disk of `name` + ".wwd": the exact one when it exists, else one that
    // differs only in the case of its letters (as the list shows names in upper case).
    std::string fileName(const std::string& name);

    std::string folder_;
};

} // namespace qx
