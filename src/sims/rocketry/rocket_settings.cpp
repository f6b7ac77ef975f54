// Loading and saving the rocket's parameters.
#include "sims/rocketry/rocket_settings.h"

#include "clamp.h"
#include "format.h"
#include "settings_store.h"

namespace qx {
namespace {

// A stored value on a bar of `lo..hi` positions, `perUnit` positions a unit.
int position(float value, float perUnit, int lo, int hi) {
    const float v = clampInto(value * perUnit, static_cast<float>(lo), static_cast<float>(hi));
    return static_cast<int>(roundHalfEven(v));
}

} // namespace

int massMinimum(float thrust) {
    return static_cast<int>(roundHalfEven(1000 * 0.2f * thrust / kRocketGravity));
}

int massMaximum(float thrust) {
    return static_cast<int>(roundHalfEven(1000 * 0.7f * thrust / kRocketGravity));
}

RocketSettings RocketSettings::load(const SettingsStore& store) {
    RocketSettings s;
    s.thrustPos = position(store.rocketThrust, 10, kThrustMin, kThrustMax);
    s.burnPos = position(store.rocketBurnTime, 10, kBurnMin, kBurnMax);
    s.massPos = position(store.rocketMass, 1, massMinimum(s.thrust()), massMaximum(s.thrust()));
    s.chute = clampIndex(store.rocketChute, 0, 1) == 1;
    s.units = clampIndex(store.rocketUnits, 0, 1);
    return s;
}

void RocketSettings::save(SettingsStore& store) const {
    store.rocketThrust = thrust();
    store.rocketBurnTime = burnTime();
    store.rocketMass = mass();
    store.rocketChute = chute ? 1 : 0;
    store.rocketUnits = static_cast<std::int16_t>(units);
}

} // namespace qx
