// The Moon Lander's stored choices.
#pragma once

#include "settings_fields.h"

namespace qx {

// The stored choices: the level index 0..5 and the units (0 US, 1 Metric).
struct LanderSettings {
    int level = 0;
    int units = 0;
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(3, "landerUnits", s.units, within(0, 1));
        f.field(3, "landerLevel", s.level, within(0, 5));
    }
};

} // namespace qx
