// The Moon Lander's stored choices.
#pragma once

#include "clamp.h"
#include "settings_store.h"

#include <cstdint>

namespace qx {

// The stored choices: the level index 0..5 and the units (0 US, 1 Metric).
struct LanderSettings {
    int level = 0;
    int units = 0;
    static LanderSettings load(const SettingsStore& s) {
        return {clampIndex(s.landerLevel, 0, 5), clampIndex(s.landerUnits, 0, 1)};
    }
    void save(SettingsStore& s) const {
        s.landerLevel = static_cast<std::int16_t>(level);
        s.landerUnits = static_cast<std::int16_t>(units);
    }
};

} // namespace qx
