// The weather data folder with its saves: a data file is replaced whole through the
// project's atomic writer (temporary file, every write, the flush and the sync checked,
// then the rename), so a failed save (full disk, read-only folder) leaves the old file.
#pragma once

#include "sims/weather/weather_data_folder.h"

namespace qx {

class WeatherDiskFolder final : public WeatherDataFolder {
  public:
    using WeatherDataFolder::WeatherDataFolder;

    // A data file that is a symbolic link, or not a regular file, is not replaced.
    DataFileWrite write(const std::string& name, const std::string& text) override;
};

} // namespace qx
