// The contract every simulation model keeps with its window, checked by the compiler:
// commands in; a state snapshot, its settings and a list of effects out. A window
// static_asserts its model against it, so a model that drifts from the contract does not
// build.
#pragma once

#include "run_state.h"
#include "settings_fields.h"

#include <concepts>
#include <vector>

namespace qx {

template <class M>
concept SimulationModel = requires(M& model, const M& shown) {
    // Its settings declare their stored fields once (settings_fields.h).
    requires DeclaredSettings<typename M::Settings>;
    typename M::State;
    typename M::Effect;
    // What the window shows, read after every command; where the run stands is part of it.
    { shown.state() } -> std::convertible_to<const typename M::State&>;
    { shown.state().run } -> std::convertible_to<RunState>;
    // The settings as they stand, for the window to store when it closes.
    { shown.settings() } -> std::convertible_to<typename M::Settings>;
    // What the commands since the last call asked for, oldest first.
    { model.takeEffects() } -> std::same_as<std::vector<typename M::Effect>>;
};

} // namespace qx
