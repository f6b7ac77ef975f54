// The weather data files on disk, in one folder, as far as the model needs no Qt: the
// listing, and reading a file only as far as its 360th field. Writing is left to the
// window's side, which has the project's one atomic file writer.
#pragma once

#include "sims/weather/weather_files.h"

#include <cstddef>
#include <string>

namespace qx {

class WeatherDataFolder : public WeatherFiles {
  public:
    // `folder` ends with the path separator (the base folder).
    explicit WeatherDataFolder(std::string folder) : folder_(std::move(folder)) {}

    // Larger files are not weather data (a full one is about 5 KB); reading gives up there.
    static constexpr std::size_t kReadLimit = 1 << 20;

    std::vector<std::string> entries() override;
    DataFileRead read(const std::string& name) override;

  protected:
    // The name on disk of `name` + ".wwd": the exact one when it exists, else one that
    // differs only in the case of its letters (as the list shows names in upper case).
    std::string fileName(const std::string& name);
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};

} // namespace qx
