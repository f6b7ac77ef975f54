// The rocket's control: the mass range following the thrust, launch, the tick's sounds
// and plot segments, touchdown, a stopped flight, the replay and a second launch.
#include "sims/rocketry/rocketry_model.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace qx;
namespace fx = qx::fx;

RocketSettings settings(int thrustPos, int burnPos, int massPos, bool chute) {
    RocketSettings s;
    s.thrustPos = thrustPos;
    s.burnPos = burnPos;
    s.massPos = massPos;
    s.chute = chute;
    return s;
}

// The first effect of kind E, or null when there is none.
template <class E> const E* firstOf(const std::vector<RocketEffect>& effects) {
    for (const RocketEffect& e : effects)
        if (const E* found = std::get_if<E>(&e)) return found;
    return nullptr;
}

struct Sound {
    std::string file; // empty for a stop
    float time;       // flight time when it was asked for, s
};

// Runs the timer until the flight ends (at most `limit` ticks); returns the sounds.
std::vector<Sound> fly(RocketModel& m, int limit = 10000) {
    std::vector<Sound> sounds;
    for (int i = 0; i < limit && m.flying(); ++i) {
        m.timerTick();
        for (const RocketEffect& e : m.takeEffects()) {
            if (const auto* p = std::get_if<fx::PlaySound>(&e))
                sounds.push_back({p->file, m.state().flight.time});
            if (std::holds_alternative<fx::StopSound>(e))
                sounds.push_back({"", m.state().flight.time});
        }
    }
    return sounds;
}

TEST(RocketModel, RaisingTheThrustPullsTheMassUpToTheNewMinimum) {
    RocketModel m(settings(20, 10, 41, true));
    m.takeEffects();
    m.setThrustPos(100);
    const RocketState& st = m.state();
    EXPECT_EQ(st.massMin, 204);
    EXPECT_EQ(st.massMax, 714);
    EXPECT_EQ(st.settings.massPos, 204);
    EXPECT_FLOAT_EQ(st.derived.mass, 204); // and the results follow at once
    EXPECT_NEAR(st.derived.weight, 2.001, 0.0005);
    EXPECT_FALSE(m.takeEffects().empty()); // the launch button takes the focus
}

TEST(RocketModel, LoweringTheThrustPullsTheMassDownToTheNewMaximum) {
    RocketModel m(settings(100, 10, 714, true));
    m.setThrustPos(20);
    EXPECT_EQ(m.state().massMin, 41);
    EXPECT_EQ(m.state().massMax, 143);
    EXPECT_EQ(m.settings().massPos, 143);
    m.setMassPos(30); // the bar cannot go below its minimum
    EXPECT_EQ(m.settings().massPos, 41);
}

TEST(RocketModel, AFullFlightSoundsMotorStopChuteAndLanding) {
    RocketModel m(settings(100, 50, 204, true));
    m.takeEffects();
    m.launchOrStop();
    ASSERT_TRUE(m.flying());
    const auto launch = m.takeEffects();
    ASSERT_EQ(launch.size(), 4u); // focus, the timer started, plots cleared, motor
    EXPECT_NE(firstOf<FocusLaunch>(launch), nullptr);
    ASSERT_NE(firstOf<fx::Timer>(launch), nullptr);
    EXPECT_EQ(*firstOf<fx::Timer>(launch), fx::Timer{RocketModel::kTickMs});
    EXPECT_NE(firstOf<ClearPlots>(launch), nullptr);
    const auto* motor = firstOf<fx::PlaySound>(launch);
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(*motor, (fx::PlaySound{"rocket.wav", fx::SoundMode::Asynchronous}));
    EXPECT_EQ(m.state().run, RunState::Running);

    const auto sounds = fly(m);
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0].file, ""); // the motor stops at burnout
    EXPECT_NEAR(sounds[0].time, 5, 0.026);
    EXPECT_EQ(sounds[1].file, "xpoof.wav"); // the chute opens just past the top
    EXPECT_NEAR(sounds[1].time, 25.0, 0.026);
    EXPECT_EQ(sounds[2].file, "tada.wav");
    EXPECT_FLOAT_EQ(sounds[2].time, m.state().derived.landTime);

    const RocketState& st = m.state();
    EXPECT_EQ(st.run, RunState::Done); // Print allowed
    EXPECT_TRUE(st.landed);
    EXPECT_FLOAT_EQ(st.pictureAltitude, 0); // back on the pad
    EXPECT_FALSE(st.chuteShown);
    EXPECT_FALSE(st.smokeShown);
}

// The run timer goes with the flight: started at the launch, stopped by a stop or at
// touchdown, and a tick after the flight ended does nothing.
TEST(RocketModel, TheRunTimerRunsFromTheLaunchToTheStopOrTouchdown) {
    const auto timers = [](const std::vector<RocketEffect>& effects) {
        std::vector<fx::Timer> out;
        for (const RocketEffect& e : effects)
            if (const auto* t = std::get_if<fx::Timer>(&e)) out.push_back(*t);
        return out;
    };
    const std::vector<fx::Timer> started{fx::Timer{RocketModel::kTickMs}}, stopped{fx::Timer{}};
    RocketModel m(settings(20, 10, 100, true));
    EXPECT_EQ(m.state().run, RunState::Ready);
    EXPECT_TRUE(timers(m.takeEffects()).empty());
    m.launchOrStop();
    EXPECT_EQ(timers(m.takeEffects()), started);
    m.timerTick();
    EXPECT_TRUE(timers(m.takeEffects()).empty());
    m.launchOrStop(); // stop
    EXPECT_EQ(m.state().run, RunState::Done);
    EXPECT_EQ(timers(m.takeEffects()), stopped);
    m.timerTick();
    EXPECT_TRUE(m.takeEffects().empty());

    m.launchOrStop();
    EXPECT_EQ(timers(m.takeEffects()), started);
    std::vector<RocketEffect> last;
    while (m.flying()) {
        m.timerTick();
        last = m.takeEffects();
    }
    EXPECT_EQ(m.state().run, RunState::Done);
    EXPECT_TRUE(m.state().landed);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(std::get<fx::Timer>(last.back()), fx::Timer{}); // after the landing sound
}

TEST(RocketModel, NoParachuteNoPoof) {
    RocketModel m(settings(20, 10, 100, false));
    m.launchOrStop();
    m.takeEffects();
    const auto sounds = fly(m);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].file, "");
    EXPECT_EQ(sounds[1].file, "tada.wav");
}

TEST(RocketModel, EachTickPlotsTheStateBeforeAdvancing) {
    RocketModel m(settings(20, 10, 100, true));
    m.launchOrStop();
    m.takeEffects();
    m.timerTick();
    const auto first = m.takeEffects();
    ASSERT_EQ(first.size(), 1u);
    const FlightPoint& p = std::get<PlotTo>(first[0]).point;
    EXPECT_FLOAT_EQ(p.time, 0);
    EXPECT_NEAR(p.netForce, 2 - 0.981, 1e-5);
    EXPECT_FLOAT_EQ(m.state().flight.time, 0.05f);
    EXPECT_NEAR(m.state().pictureAltitude, m.state().flight.altitude, 1e-6);
}

TEST(RocketModel, StoppedMidwayAllowsPrintAndReplaysTheFlightSoFar) {
    RocketModel m(settings(20, 10, 100, true));
    m.launchOrStop();
    for (int i = 0; i < 30; ++i)
        m.timerTick();
    const float stopAt = m.state().flight.time;
    const float altitude = m.state().flight.altitude;
    m.launchOrStop();
    const RocketState& st = m.state();
    EXPECT_EQ(st.run, RunState::Done); // Print allowed
    EXPECT_FALSE(st.landed);
    EXPECT_FLOAT_EQ(st.pictureAltitude, altitude); // the rocket stays in the air

    const auto points = m.replay();
    ASSERT_EQ(points.size(), 31u); // the launch point and one a step
    EXPECT_EQ(points.back(), st.flight);
    EXPECT_FLOAT_EQ(points.back().time, stopAt);
    EXPECT_EQ(st.flown, points); // the record of the flight holds the same steps
    EXPECT_FALSE(m.state().replaying);
    EXPECT_EQ(m.state().run, RunState::Done); // replaying leaves Print alone
}

TEST(RocketModel, ReplayOfALongFlightEndsAtTouchdownInSilence) {
    RocketModel m(settings(100, 50, 204, true));
    m.launchOrStop();
    fly(m);
    m.takeEffects();
    const auto points = m.replay();
    EXPECT_NEAR(static_cast<double>(points.size()), 189.0 / 0.05 + 1, 2);
    EXPECT_FLOAT_EQ(points.back().time, m.state().derived.landTime);
    EXPECT_FLOAT_EQ(points.back().altitude, 0);
    EXPECT_TRUE(m.takeEffects().empty());

    // A lighter thrust afterwards would land sooner, but this flight was flown: the
    // replay still runs its 189 s.
    m.setThrustPos(20);
    ASSERT_LT(m.state().derived.landTime, 20);
    EXPECT_EQ(m.replay(), points);
    EXPECT_EQ(m.state().flown, points);
}

// After a flight every parameter is free to move again; the flight that was flown keeps
// the parameters and results it was flown with, and its replay stays that flight.
struct ChangeAfterFlight {
    const char* name;
    int ticks; // ticks before the stop; 0 flies to touchdown
    void (*change)(RocketModel&);
};

class RocketModelAfterFlight : public ::testing::TestWithParam<ChangeAfterFlight> {};

TEST_P(RocketModelAfterFlight, KeepsTheFlightThatWasFlown) {
    const ChangeAfterFlight& c = GetParam();
    RocketModel m(settings(20, 15, 100, true)); // 23 m high, down under the parachute
    m.launchOrStop();
    if (c.ticks > 0) {
        for (int i = 0; i < c.ticks; ++i)
            m.timerTick();
        m.launchOrStop();
    } else {
        fly(m);
    }
    const RocketState& st = m.state();
    const RocketSettings flownWith = st.settings;
    const FlightDerived results = st.derived;
    const std::vector<FlightPoint> flown = st.flown;
    ASSERT_EQ(m.replay(), flown);

    c.change(m);
    ASSERT_NE(st.derived, results); // the window shows the next flight's results
    EXPECT_EQ(st.flownSettings, flownWith);
    EXPECT_EQ(st.flownDerived, results);
    EXPECT_EQ(st.flown, flown);
    EXPECT_EQ(m.replay(), flown);
    EXPECT_FLOAT_EQ(m.timeReached(), flown.back().time);
    EXPECT_EQ(st.run, RunState::Done);
}

const ChangeAfterFlight kChangesAfterFlight[] = {
    {"ThrustAfterTouchdown", 0, [](RocketModel& m) { m.setThrustPos(100); }},
    {"BurnTimeAfterTouchdown", 0, [](RocketModel& m) { m.setBurnPos(5); }},
    {"MassAfterTouchdown", 0, [](RocketModel& m) { m.setMassPos(143); }},
    {"ParachuteAfterTouchdown", 0, [](RocketModel& m) { m.setChute(false); }},
    {"ThrustAfterAStop", 40, [](RocketModel& m) { m.setThrustPos(30); }},
    {"MassAfterAStop", 40, [](RocketModel& m) { m.setMassPos(60); }},
};
INSTANTIATE_TEST_SUITE_P(Rows, RocketModelAfterFlight, ::testing::ValuesIn(kChangesAfterFlight),
                         [](const auto& info) { return std::string(info.param.name); });

// A bar moved in flight changes the flight at once: it ends with, and is recorded with,
// the new value.
TEST(RocketModel, AFlightChangedInFlightIsRecordedWithWhatItEndedWith) {
    RocketModel m(settings(100, 50, 204, true));
    m.launchOrStop();
    for (int i = 0; i < 20; ++i)
        m.timerTick();
    m.setBurnPos(5);
    const FlightDerived changed = m.state().derived;
    fly(m);
    m.setBurnPos(50); // and back once it has landed
    EXPECT_EQ(m.state().flownSettings.burnPos, 5);
    EXPECT_EQ(m.state().flownDerived, changed);
    EXPECT_FLOAT_EQ(m.state().flown.back().time, changed.landTime);
}

TEST(RocketModel, LaunchingAgainPutsTheRocketBackOnThePad) {
    RocketModel m(settings(20, 10, 100, true));
    m.launchOrStop();
    for (int i = 0; i < 50; ++i)
        m.timerTick();
    m.launchOrStop();
    ASSERT_GT(m.state().pictureAltitude, 0);
    ASSERT_TRUE(m.state().chuteShown);
    m.launchOrStop();
    const RocketState& st = m.state();
    EXPECT_EQ(st.run, RunState::Running);
    EXPECT_FLOAT_EQ(st.pictureAltitude, 0);
    EXPECT_FALSE(st.chuteShown);
    EXPECT_TRUE(st.smokeShown);
    EXPECT_FLOAT_EQ(st.flight.time, 0);
    EXPECT_EQ(st.flight.phase, kPowered);
}

TEST(RocketModel, ParametersChangedInFlightTakeEffectAtOnce) {
    RocketModel m(settings(100, 50, 204, true));
    m.launchOrStop();
    for (int i = 0; i < 20; ++i) // one second of burn
        m.timerTick();
    m.setBurnPos(5); // the motor has already burnt longer than half a second
    m.takeEffects();
    EXPECT_FLOAT_EQ(m.state().derived.burnTime, 0.5f);
    const auto sounds = fly(m);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0].file, "");
    EXPECT_NEAR(sounds[0].time, 1.05, 1e-4);
    EXPECT_TRUE(m.state().landed);
}

} // namespace
