// ModelWindow: the model is made from the window's own section of the store, shown as
// state then effects in the order they came, runs its timer through fx::Timer only, and
// its settings reach the store when the window closes or the program ends, not before.
#include "fake_services.h"
#include "model_window.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qx {
namespace {

struct MeterSettings {
    std::int16_t step = 1; // 1..9
    // One list of fields serves reading and writing alike, Self being the settings type, const or
    // not. The range is applied here, so a stored 40 arrives as 9.
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(30, "meterStep", s.step, within(1, 9));
    }
};
struct MeterState {
    RunState run = RunState::Ready;
    int reading = 0;
};
struct Reading {
    int value = 0;
};
using MeterEffect = std::variant<fx::Beep, fx::Timer, Reading>;

// The smallest model that uses every kind of effect: commands change the state and queue effects,
// and the window collects them with takeEffects() on its next refresh.
class MeterModel {
  public:
    using Settings = MeterSettings;
    using State = MeterState;
    using Effect = MeterEffect;
    explicit MeterModel(const MeterSettings& s) : settings_(s) {}
    void start() {
        state_.run = RunState::Running;
        effects_.post(fx::Timer{50});
    }
    void tick() {
        state_.reading += settings_.step;
        effects_.post(Reading{state_.reading});
        // With step 9 the readings are 9, 18 and 27, and 27 >= 3 * 9 ends the run on the third
        // tick. The reading is posted before the stop, so the window shows it first.
        if (state_.reading >= 3 * settings_.step) {
            state_.run = RunState::Done;
            effects_.post(fx::Timer{});
            effects_.post(fx::Beep{});
        }
    }
    void setStep(int step) { settings_.step = static_cast<std::int16_t>(step); }
    const MeterState& state() const { return state_; }
    const MeterSettings& settings() const { return settings_; }
    std::vector<MeterEffect> takeEffects() { return effects_.take(); }

  private:
    MeterSettings settings_;
    MeterState state_;
    EffectQueue<MeterEffect> effects_;
};

class MeterWindow : public ModelWindow<MeterWindow, MeterModel> {
    // The base class calls the private showState, showEffect and timer1Tick below, so it has to be
    // a friend.
    friend Base;

  public:
    explicit MeterWindow(const SimContext& c) : Base(c, "meter", 3000, 1500) {}
    void start() {
        model_.start();
        refresh();
    }
    // A command must be followed by refresh(), or its new state and effects would wait unseen
    // until the next one.
    void setStep(int step) {
        model_.setStep(step);
        refresh();
    }
    PacedTimer* timer() { return runTimer(); }
    std::vector<std::string> shown;

  private:
    void showState(const MeterState& s) { shown.push_back("state " + std::to_string(s.reading)); }
    // Only Reading and fx::Timer have an overload here. The beep has none and leaves no entry in
    // shown.
    void showEffect(const Reading& r) { shown.push_back("reading " + std::to_string(r.value)); }
    void showEffect(const fx::Timer& t) { shown.push_back("timer " + std::to_string(t.periodMs)); }
    void timer1Tick() {
        model_.tick();
        refresh();
    }
};
static_assert(SimulationModel<MeterModel>);

class ModelWindowTest : public ::testing::Test {
  protected:
    test::FakeEnvironment env;
    QWidget launcher;
    void tick(MeterWindow& w) {
        // The clock moves on by a whole period first, so the timer sees a tick that came on time.
        env.clock.now += w.timer()->period();
        w.timer()->fire();
    }
};

TEST_F(ModelWindowTest, ShowsStateThenEffectsAndRunsTheTimerOnlyThroughItsEffect) {
    env.settings["meter"]["meterStep"] = 40; // pulled into 1..9 on the way in
    MeterWindow w(env.context(&launcher));
    EXPECT_EQ(w.model().settings().step, 9);
    EXPECT_FALSE(w.timer()->isActive());
    w.start();
    EXPECT_TRUE(w.timer()->isActive());
    EXPECT_EQ(w.timer()->period(), 50);
    for (int i = 0; i < 3; ++i)
        tick(w);
    EXPECT_FALSE(w.timer()->isActive()) << "stopped by fx::Timer{}";
    ASSERT_EQ(env.sound.played.size(), 1u);
    EXPECT_EQ(env.sound.played[0].flags, 3) << "a shared effect (the beep) goes to the kit";
    // Nothing comes before start(), so making the window shows no state by itself. Each refresh
    // then gives one state followed by its effects in posting order.
    const std::vector<std::string> want = {"state 0",   "timer 50",   "state 9",
                                           "reading 9", "state 18",   "reading 18",
                                           "state 27",  "reading 27", "timer 0"};
    EXPECT_EQ(w.shown, want);
}

TEST_F(ModelWindowTest, SettingsReachTheStoreWhenTheWindowClosesAndWhenTheProgramEnds) {
    {
        MeterWindow w(env.context(&launcher));
        w.show();
        w.setStep(4);
        EXPECT_FALSE(env.settings.section("meter").get("meterStep")) << "not on every command";
        w.close();
        EXPECT_EQ(env.settings.section("meter").get("meterStep"), 4.0);
    }
    // A new window reads the 4 that closing the first one wrote.
    MeterWindow w(env.context(&launcher));
    EXPECT_EQ(w.model().settings().step, 4);
    w.setStep(6);
    // The second window is never closed before the check: keepWork alone must write the 6.
    w.keepWork(QuitReason::NobodyToAsk);
    EXPECT_EQ(env.settings.section("meter").get("meterStep"), 6.0);
    EXPECT_TRUE(env.settings.section("pendulum").empty()) << "a window writes its own section only";
}

} // namespace
} // namespace qx
