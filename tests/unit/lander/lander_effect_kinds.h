// Names for the lander's effects, so tests can list and count them by what they do.
#pragma once

#include "scripted_random.h"
#include "sims/lander/lander_model.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qx::test {

// Reduces each LanderEffect to a plain enum value, so that tests can compare, count and find
// effects without looking at their contents. kindOf does the mapping, and kindsOf, countKind and
// indexOfKind are built on it. When a test needs an effect's data, firstOf and lastOf return a
// pointer to the typed effect inside the caller's vector. withFallback prepares the random source
// that the flight tests hand to the model.
enum class LanderKind {
    SideThrustSound,
    UpThrustSound,
    LowFuelBeep,
    RunTimer,
    FuelGauge,
    Labels,
    TrajectoryPoint,
    ClearTrajectory,
    ReferenceLine,
    ShowOutcome,
    LandOkSound,
    LandBadSound,
    FlightStopped,
    Redraw,
    OtherSound,
};

// std::visit needs a handler for every alternative of LanderEffect, so a new effect type calls for
// a lambda here and normally an enum value too. A started and a stopped timer both map to
// RunTimer; a test that cares which it was has to read the period.
inline LanderKind kindOf(const LanderEffect& e) {
    return std::visit(Overloaded{[](const fx::PlaySound& s) {
                                     // The sounds share one effect type, so only the file tells
                                     // them apart; a file not listed here becomes OtherSound.
                                     if (s.file == kSideThrustSound)
                                         return LanderKind::SideThrustSound;
                                     if (s.file == kUpThrustSound) return LanderKind::UpThrustSound;
                                     if (s.file == kLandOkSound) return LanderKind::LandOkSound;
                                     if (s.file == kLandBadSound) return LanderKind::LandBadSound;
                                     return LanderKind::OtherSound;
                                 },
                                 [](const fx::Beep&) { return LanderKind::LowFuelBeep; },
                                 [](const fx::Timer&) { return LanderKind::RunTimer; },
                                 [](const FuelGauge&) { return LanderKind::FuelGauge; },
                                 [](const PanelTexts&) { return LanderKind::Labels; },
                                 [](const TrajectoryPoint&) { return LanderKind::TrajectoryPoint; },
                                 [](const ClearTrajectory&) { return LanderKind::ClearTrajectory; },
                                 [](const ReferenceLine&) { return LanderKind::ReferenceLine; },
                                 [](const ShowOutcome&) { return LanderKind::ShowOutcome; },
                                 [](const FlightStopped&) { return LanderKind::FlightStopped; },
                                 [](const LanderFrame&) { return LanderKind::Redraw; }},
                      e);
}

// Keeps the order of the effects, which lets a test compare a whole sequence with one EXPECT_EQ.
inline std::vector<LanderKind> kindsOf(const std::vector<LanderEffect>& effects) {
    std::vector<LanderKind> k;
    for (const auto& e : effects)
        k.push_back(kindOf(e));
    return k;
}

inline int countKind(const std::vector<LanderEffect>& effects, LanderKind kind) {
    return static_cast<int>(
        std::count_if(effects.begin(), effects.end(),
                      [kind](const LanderEffect& e) { return kindOf(e) == kind; }));
}

// Where the first effect of `kind` stands in `effects`, or -1 when there is none.
inline int indexOfKind(const std::vector<LanderEffect>& effects, LanderKind kind) {
    const auto it = std::find_if(effects.begin(), effects.end(),
                                 [kind](const LanderEffect& e) { return kindOf(e) == kind; });
    return it == effects.end() ? -1 : static_cast<int>(it - effects.begin());
}

// The first or the last effect of type E, or null when there is none.
template <class E> const E* firstOf(const std::vector<LanderEffect>& effects) {
    // The pointer refers to an element of `effects`, so the vector must outlive it. Tests that
    // read through the pointer keep the result of takeEffects in a named variable first; a
    // temporary will do only for a null check within the same expression.
    for (const auto& e : effects)
        if (const E* found = std::get_if<E>(&e)) return found;
    return nullptr;
}
template <class E> const E* lastOf(const std::vector<LanderEffect>& effects) {
    // Searches from the back, so after several frames the caller gets the newest one.
    for (auto it = effects.rbegin(); it != effects.rend(); ++it)
        if (const E* found = std::get_if<E>(&*it)) return found;
    return nullptr;
}

// The flight tests script a few numbers and then want the middle of the range.
inline ScriptedRandom withFallback(float value) {
    ScriptedRandom random;
    random.fallback = value;
    return random;
}

} // namespace qx::test
