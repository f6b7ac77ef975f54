// Reading the lever settings back into their ranges and storing them.
#include "sims/levers/lever_settings.h"

#include "clamp.h"
#include "settings_store.h"

namespace qx {

LeverSettings LeverSettings::load(const SettingsStore& store) {
    LeverSettings s;
    s.fulcrum = clampInto(store.leverFulcrum, 0.0f, 10.0f);
    s.effortPos = clampInto(store.leverEffortPos, -s.fulcrum, 10.0f - s.fulcrum);
    s.loadPos = clampInto(store.leverLoadPos, -s.fulcrum, 10.0f - s.fulcrum);
    s.loadWeight = clampInto(store.leverLoad, 0.0f, 200.0f);
    return s;
}

void LeverSettings::save(SettingsStore& store) const {
    store.leverFulcrum = fulcrum;
    store.leverEffortPos = effortPos;
    store.leverLoadPos = loadPos;
    store.leverLoad = loadWeight;
}

} // namespace qx
