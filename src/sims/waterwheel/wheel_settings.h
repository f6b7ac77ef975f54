// The wheel's parameters as the model uses them, metric, read from the settings store
// and pulled into the range the parameter dialog can reach in either unit system.
#pragma once

#include <cstdint>

namespace qx {

struct SettingsStore;

struct WheelSettings {
    int units = 1;           // 0 US (English), 1 Metric
    int cans = 4;            // N, cans on the wheel, 2..6
    float stickLength = 100; // L, spoke length (wheel diameter), cm
    float stickMass = 200;   // Ms, mass of the spokes, g
    float canDiameter = 10;  // d, cm
    float canHeight = 10;    // H, cm
    float canMass = 50;      // mc, mass of an empty can, g
    float emptyTime = 10;    // Te, time for a full can to drain, s
    float fillTime = 10;     // Tf, time for the full stream to fill a can, s
    float friction = 0.1f;   // f, no unit, 0..1

    // Every field pulled into the dialog's limits (the wider of the US and metric ones,
    // so no value entered in either system changes); NaN becomes the minimum. A zero
    // fill time, empty time, stick length or can diameter would divide by zero.
    static WheelSettings load(const SettingsStore& store);
    void save(SettingsStore& store) const;

    bool operator==(const WheelSettings&) const = default;
};

} // namespace qx
