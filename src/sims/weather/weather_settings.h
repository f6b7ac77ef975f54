// Weather Watch keeps nothing in the settings file: what the child types is kept in data
// files of its own. These empty settings load and store nothing; they let the model keep
// the same contract with its window as every other model.
#pragma once

namespace qx {

struct SettingsStore;

struct WeatherSettings {
    static WeatherSettings load(const SettingsStore&) { return {}; }
    void save(SettingsStore&) const {}
};

} // namespace qx
