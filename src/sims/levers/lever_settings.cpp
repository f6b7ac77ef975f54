// Holding the lever offsets on the beam.
#include "sims/levers/lever_settings.h"

#include "clamp.h"

namespace qx {

void LeverSettings::settle() {
    effortPos = clampInto(effortPos, -fulcrum, 10.0f - fulcrum);
    loadPos = clampInto(loadPos, -fulcrum, 10.0f - fulcrum);
}

} // namespace qx
