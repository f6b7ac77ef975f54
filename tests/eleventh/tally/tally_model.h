// A tally: one button adds one to a count that is kept in the settings file.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "settings_fields.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace qx {

struct TallySettings {
    std::int16_t count = 0; // 0..999
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(20, "tallyCount", s.count, within(0, 999));
    }
};

struct TallyState {
    RunState run = RunState::Ready;
};

using TallyEffect = std::variant<fx::Beep>;

class TallyModel {
  public:
    using Settings = TallySettings;
    using State = TallyState;
    using Effect = TallyEffect;

    explicit TallyModel(const TallySettings& settings) : settings_(settings) {}
    // One more; at 999 the count stays and beeps.
    void add();

    const TallyState& state() const { return state_; }
    const TallySettings& settings() const { return settings_; }
    std::vector<TallyEffect> takeEffects() { return effects_.take(); }

  private:
    TallySettings settings_;
    TallyState state_;
    EffectQueue<TallyEffect> effects_;
};

} // namespace qx
