// The four lever settings the bench keeps between runs: fulcrum position and the effort
// and load offsets from it, in lever units, and the load weight.
#pragma once

namespace qx {

struct SettingsStore;

struct LeverSettings {
    float fulcrum = 5;     // fulcrum position from the beam's left end, lever units 0..10
    float effortPos = -5;  // effort position minus fulcrum position ("D Effort"), lever units
    float loadPos = 5;     // load position minus fulcrum position ("D Load"), lever units
    float loadWeight = 10; // load weight, 0..200

    // Pulls every stored value into its range (NaN to the minimum). The offsets are
    // held so that the effort and the load stay on the beam (0..10 from its left end).
    static LeverSettings load(const SettingsStore& store);
    void save(SettingsStore& store) const;

    bool operator==(const LeverSettings&) const = default;
};

} // namespace qx
