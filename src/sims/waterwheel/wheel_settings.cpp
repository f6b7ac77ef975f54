// Loading the wheel's parameters into range and storing them back.
#include "sims/waterwheel/wheel_settings.h"

#include "sims/waterwheel/wheel_rows.h"

#include "clamp.h"
#include "settings_store.h"
#include "units.h"

#include <algorithm>

namespace qx {
namespace {

// Row `row`'s value pulled into the union of its metric and US limits, metric.
float loadRow(const SettingsStore& store, int row) {
    const auto& r = wheelRows()[static_cast<size_t>(row)];
    const float lo = std::min(r.metricMin, wheelToMetric(row, UnitsUS, r.usMin));
    const float hi = std::max(r.metricMax, wheelToMetric(row, UnitsUS, r.usMax));
    return clampInto(wheelField(store, row), lo, hi);
}

} // namespace

WheelSettings WheelSettings::load(const SettingsStore& store) {
    WheelSettings s;
    s.units = clampInto<int>(store.wheelUnits, UnitsUS, UnitsMetric);
    s.cans = clampInto<int>(store.wheelCans, 2, kWheelMaxCans);
    s.stickLength = loadRow(store, 1);
    s.stickMass = loadRow(store, 2);
    s.canDiameter = loadRow(store, 3);
    s.canHeight = loadRow(store, 4);
    s.canMass = loadRow(store, 5);
    s.emptyTime = loadRow(store, 6);
    s.fillTime = loadRow(store, 7);
    s.friction = loadRow(store, 8);
    return s;
}

void WheelSettings::save(SettingsStore& store) const {
    store.wheelUnits = static_cast<std::int16_t>(units);
    store.wheelCans = static_cast<std::int16_t>(cans);
    store.wheelStickLength = stickLength;
    store.wheelStickMass = stickMass;
    store.wheelCanDiameter = canDiameter;
    store.wheelCanHeight = canHeight;
    store.wheelCanMass = canMass;
    store.wheelEmptyTime = emptyTime;
    store.wheelFillTime = fillTime;
    store.wheelFriction = friction;
}

} // namespace qx
