// The four lever settings the bench keeps between runs: fulcrum position and the effort
// and load offsets from it, in lever units, and the load weight.
#pragma once

#include "settings_fields.h"

namespace qx {

struct LeverSettings {
    float fulcrum = 5;     // fulcrum position from the beam's left end, lever units 0..10
    float effortPos = -5;  // effort position minus fulcrum position ("D Effort"), lever units
    float loadPos = 5;     // load position minus fulcrum position ("D Load"), lever units
    float loadWeight = 10; // load weight, 0..200

    // Every stored value pulled into its range (NaN to the minimum).
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(2, "leverFulcrum", s.fulcrum, within(0, 10));
        f.field(2, "leverEffortPos", s.effortPos, within(-10, 10));
        f.field(2, "leverLoadPos", s.loadPos, within(-10, 10));
        f.field(2, "leverLoad", s.loadWeight, within(0, 200));
    }
    // The offsets are held so that the effort and the load stay on the beam (0..10 from
    // its left end).
    void settle();

    bool operator==(const LeverSettings&) const = default;
};

} // namespace qx
