// The model of ARCHITECTURE.md's example, as code: it keeps the contract, and the
// contract refuses a model that drifts from it.
#include "effects.h"
#include "simulation_model.h"

#include <gtest/gtest.h>
#include <variant>

namespace qx {
namespace {

struct SwingSettings {
    float length = 100; // string length, cm
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(1, "swingLength", s.length, within(10, 200));
    }
};
struct SwingState {
    RunState run = RunState::Ready;
    float angle = 0; // degrees
};
struct SwingSegment {
    float x1, y1, x2, y2; // a plot segment, plot units
};
using SwingEffect = std::variant<fx::PlaySound, SwingSegment>;

class SwingModel {
  public:
    using Settings = SwingSettings;
    using State = SwingState;
    using Effect = SwingEffect;

    explicit SwingModel(const SwingSettings& s) : settings_(s) {}
    void start() {
        state_.run = RunState::Running;
        effects_.post(fx::PlaySound{"ding.wav"});
    }
    void tick() {
        effects_.post(SwingSegment{0, state_.angle, 1, state_.angle + 1});
        state_.angle += 1;
    }
    const SwingState& state() const { return state_; }
    const SwingSettings& settings() const { return settings_; }
    std::vector<SwingEffect> takeEffects() { return effects_.take(); }

  private:
    SwingSettings settings_;
    SwingState state_;
    EffectQueue<SwingEffect> effects_;
};

static_assert(SimulationModel<SwingModel>);

// Each drift from the contract, one at a time, is refused.
struct NoRunState : SwingModel {
    struct State {
        float angle = 0;
    };
    const State& state() const { return state_; }
    State state_;
};
static_assert(!SimulationModel<NoRunState>, "a state without a RunState");

struct UndeclaredSettings : SwingModel {
    struct Settings {
        float length = 100;
    };
    Settings settings() const { return {}; }
};
static_assert(!SimulationModel<UndeclaredSettings>, "settings without their field list");

struct SecondOutputChannel {
    using Settings = SwingSettings;
    using State = SwingState;
    using Effect = SwingEffect;
    const SwingState& state() const;
    const SwingSettings& settings() const;
    std::vector<SwingSegment> takeEffects(); // not the model's own effect type
};
static_assert(!SimulationModel<SecondOutputChannel>, "effects of another type");

TEST(SimulationModel, TheExampleRunsAsTheContractSays) {
    SettingsSection stored;
    stored["swingLength"] = 500; // off the range: loading pulls it in
    SwingModel model(loadSettings<SwingSettings>(stored));
    EXPECT_EQ(model.settings().length, 200.f);
    model.start();
    model.tick();
    const std::vector<SwingEffect> effects = model.takeEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(std::get<fx::PlaySound>(effects[0]).file, "ding.wav");
    EXPECT_EQ(std::get<SwingSegment>(effects[1]).y2, 1.f);
    EXPECT_TRUE(model.takeEffects().empty()) << "each effect is taken once";
    EXPECT_EQ(model.state().run, RunState::Running);
    saveSettings(model.settings(), stored);
    EXPECT_EQ(stored.get("swingLength"), 200.0);
}

} // namespace
} // namespace qx
