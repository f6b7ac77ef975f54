// The flight's run control as the model decides it: the Start button's three meanings,
// Exit's Stop, the run timer they start and stop, what Start draws, the stored choices the
// model is made from and the outcome shown until the next start.
#include "lander_effect_kinds.h"
#include "scripted_random.h"
#include "settings_store.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace qx {
namespace {

using E = test::LanderKind;

// The run timer's effects among `effects`, in order.
std::vector<fx::Timer> timersIn(const std::vector<LanderEffect>& effects) {
    // The timers are copied out, so the result stays valid after the effects are gone.
    std::vector<fx::Timer> timers;
    for (const auto& e : effects)
        if (const auto* t = std::get_if<fx::Timer>(&e)) timers.push_back(*t);
    return timers;
}

// Fixture for the run states Ready, Running and Paused. A new model is already Ready but has its
// opening frame queued, so tests drain takeEffects before they compare effects exactly.
class LanderRunControl : public ::testing::Test {
  protected:
    // A flight started at Junior and then left in `run`.
    void flyInto(RunState run) {
        // Both other states are reached through a running flight, so asking for Ready gives a
        // model that has flown and stopped, unlike a fresh one. The drain at the end leaves only
        // the effects of the call under test.
        model.startFlight();
        if (run == RunState::Paused) model.pauseFlight();
        if (run == RunState::Ready) model.stopFlight();
        ASSERT_EQ(model.state().run, run);
        model.takeEffects();
    }
    test::ScriptedRandom random = test::withFallback(0.5f);
    LanderModel model{LanderSettings{LevelJunior, 1}, random};
};

struct StartButtonCase {
    const char* name;
    RunState before;
    RunState after;
    int timerPeriodMs; // the run timer's effect: 500 started, 0 stopped
};

class LanderStartButton : public LanderRunControl,
                          public ::testing::WithParamInterface<StartButtonCase> {};

// Compares the complete list of timer effects, so a second start or a stray stop fails as well.
// The simulated time must not change, because pressing the button never counts as a step.
TEST_P(LanderStartButton, StartsPausesOrResumesWithTheTimer) {
    const StartButtonCase& c = GetParam();
    // The idle case skips flyInto and uses the fresh model, whose time is already 0, so a start
    // that resets the time still matches the value saved below.
    if (c.before != RunState::Ready) flyInto(c.before);
    model.takeEffects();
    const float simTime = model.state().simTime;
    model.startPauseOrResume();
    EXPECT_EQ(model.state().run, c.after);
    EXPECT_EQ(timersIn(model.takeEffects()), std::vector<fx::Timer>{fx::Timer{c.timerPeriodMs}});
    EXPECT_EQ(model.state().simTime, simTime);
}

INSTANTIATE_TEST_SUITE_P(
    Button, LanderStartButton,
    ::testing::Values(StartButtonCase{"IdleStarts", RunState::Ready, RunState::Running, 500},
                      StartButtonCase{"FlyingPauses", RunState::Running, RunState::Paused, 0},
                      StartButtonCase{"PausedResumes", RunState::Paused, RunState::Running, 500}),
    [](const auto& info) { return std::string(info.param.name); });

// `stops` is the expected result of stop(): true when it ended a flight, false when there was
// none, which leaves closing to the caller.
struct ExitCase {
    const char* name;
    RunState before;
    bool stops; // false: Exit closes the window instead
};

class LanderExit : public LanderRunControl, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LanderExit, StopsAFlightPausedOrNot) {
    const ExitCase& c = GetParam();
    if (c.before != RunState::Ready) flyInto(c.before);
    model.takeEffects();
    EXPECT_EQ(model.stop(), c.stops);
    EXPECT_EQ(model.state().run, RunState::Ready);
    // The timer is stopped before FlightStopped is announced, and an idle model queues nothing at
    // all. Comparing the whole list checks both the order and the absence of extras.
    const std::vector<E> want =
        c.stops ? std::vector<E>{E::RunTimer, E::FlightStopped} : std::vector<E>{};
    const std::vector<LanderEffect> effects = model.takeEffects();
    EXPECT_EQ(test::kindsOf(effects), want);
    if (c.stops) {
        EXPECT_EQ(timersIn(effects), std::vector<fx::Timer>{fx::Timer{}});
    }
}

INSTANTIATE_TEST_SUITE_P(Button, LanderExit,
                         ::testing::Values(ExitCase{"Flying", RunState::Running, true},
                                           ExitCase{"Paused", RunState::Paused, true},
                                           ExitCase{"IdleCloses", RunState::Ready, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanderRunControl, OpeningDrawsTheViewWithoutAPad) {
    // A separate random source, so that the draw count belongs to this model alone.
    test::ScriptedRandom fresh = test::withFallback(0.5f);
    LanderModel opened{LanderSettings{}, fresh};
    const std::vector<LanderEffect> effects = opened.takeEffects();
    // Construction queues exactly one effect, so the view has something to show before any flight.
    ASSERT_EQ(test::kindsOf(effects), std::vector<E>{E::Redraw});
    const LanderFrame& frame = std::get<LanderFrame>(effects[0]);
    EXPECT_FALSE(frame.withPad);
    EXPECT_EQ(frame.landerX, opened.viewMarginX());
    EXPECT_EQ(frame.landerY, 5);
    EXPECT_FALSE(opened.state().padPlaced);
    EXPECT_EQ(fresh.drawn, 0); // the pad is placed by the first Start
}

// Start clears the last flight's plot, shows the first values, draws the reference line
// over the first point, then the view with its pad, and starts the timer last.
TEST_F(LanderRunControl, StartDrawsInOrder) {
    // Drops the opening frame, which would otherwise stand first in the list.
    model.takeEffects();
    model.startFlight();
    const std::vector<LanderEffect> effects = model.takeEffects();
    EXPECT_EQ(test::kindsOf(effects),
              (std::vector<E>{E::ClearTrajectory, E::FuelGauge, E::Labels, E::TrajectoryPoint,
                              E::ReferenceLine, E::Redraw, E::RunTimer}));
    const auto* line = test::firstOf<ReferenceLine>(effects);
    ASSERT_NE(line, nullptr);
    // The reference line and the first trajectory point share the flight's starting position, so
    // the plot begins on the line.
    EXPECT_EQ(line->x, model.state().trajStartX);
    EXPECT_EQ(line->y, model.state().trajStartY);
    const auto* point = test::firstOf<TrajectoryPoint>(effects);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, line->x);
    EXPECT_EQ(point->y, line->y);
    EXPECT_TRUE(test::firstOf<LanderFrame>(effects)->withPad);
    EXPECT_TRUE(model.state().padPlaced);
}

// The model is const, so these choices must all be readable without changing it, and the fuel
// costs must already follow the level given at construction, with no setLanderLevel call.
TEST_F(LanderRunControl, MadeFromTheStoredChoices) {
    test::ScriptedRandom fresh = test::withFallback(0.5f);
    const LanderModel senior{LanderSettings{LevelSenior, 0}, fresh};
    EXPECT_EQ(senior.landerLevel(), LevelSenior);
    EXPECT_EQ(senior.landerUnits(), 0);
    EXPECT_EQ(senior.sideFuelCost(), landerLevel(LevelSenior).sideFuelCost);
    EXPECT_EQ(senior.upFuelCost(), landerLevel(LevelSenior).upFuelCost);
    EXPECT_EQ(senior.settings().level, LevelSenior);
}

struct StoredCase {
    const char* name;
    int storedLevel, storedUnits;
    int level, units;
};

class LanderStoredChoices : public ::testing::TestWithParam<StoredCase> {};

// Loading clamps the level to 0..5 and the units to 0..1, and saving writes the clamped values, so
// an out-of-range entry is replaced at the next save. 9 and 7 load as 5 and 1, while -3 and -1
// load as 0 and 0.
TEST_P(LanderStoredChoices, PulledIntoRangeAndWrittenBack) {
    const StoredCase& c = GetParam();
    SettingsStore store;
    // Stored as 16-bit integers, which is why the Extremes row uses SHRT_MAX and SHRT_MIN.
    store["lander"]["landerLevel"] = static_cast<std::int16_t>(c.storedLevel);
    store["lander"]["landerUnits"] = static_cast<std::int16_t>(c.storedUnits);
    const LanderSettings s = qx::loadSettings<qx::LanderSettings>(store.section("lander"));
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.units, c.units);
    SettingsStore saved;
    saveSettings(s, saved["lander"]);
    EXPECT_EQ(saved["lander"]["landerLevel"], c.level);
    EXPECT_EQ(saved["lander"]["landerUnits"], c.units);
}

INSTANTIATE_TEST_SUITE_P(Store, LanderStoredChoices,
                         ::testing::Values(StoredCase{"InRange", 4, 1, 4, 1},
                                           StoredCase{"TooHigh", 9, 7, 5, 1},
                                           StoredCase{"Negative", -3, -1, 0, 0},
                                           StoredCase{"Extremes", SHRT_MAX, SHRT_MIN, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanderRunControl, ChangingUnitsShowsTheLastValuesAgainOnlyAfterAFlight) {
    model.takeEffects();
    model.setLanderUnits(0);
    EXPECT_TRUE(model.takeEffects().empty()) << "nothing shown yet to convert";
    // Starts and stops one flight, still in feet, so that the panel has values to convert. No step
    // is taken, so the elevation stays at its starting 568 m, or 1864 ft.
    flyInto(RunState::Ready);
    model.setLanderUnits(1);
    const std::vector<LanderEffect> effects = model.takeEffects();
    ASSERT_EQ(test::kindsOf(effects), std::vector<E>{E::Labels});
    EXPECT_EQ(std::get<PanelTexts>(effects[0]).readout, model.readout());
    EXPECT_EQ(model.readout().elevation, "568"); // m
    model.setLanderUnits(0);
    // at(0) throws if no effect was queued, and std::get throws if it is of another type, so
    // either failure ends the test with an exception.
    EXPECT_EQ(std::get<PanelTexts>(model.takeEffects().at(0)).readout.elevation, "1864"); // ft
}

TEST_F(LanderRunControl, TheOutcomeStaysUntilTheNextStart) {
    model.startFlight();
    EXPECT_EQ(model.state().outcome, LanderOutcome::None);
    // The 200 steps are only a limit; an untouched craft comes down after about 42.
    for (int i = 0; i < 200 && model.state().run == RunState::Running; ++i)
        model.stepFlight(); // nothing pressed: a crash
    ASSERT_EQ(model.state().run, RunState::Ready);
    EXPECT_EQ(model.state().outcome, LanderOutcome::Crashed);
    // Choosing another level or units between flights leaves it up.
    model.setLanderUnits(0);
    model.setLanderLevel(LevelSenior);
    EXPECT_EQ(model.state().outcome, LanderOutcome::Crashed);
    // Starting clears the outcome, so the None after the stop below shows that stop() did not set
    // one.
    model.startFlight();
    EXPECT_EQ(model.state().outcome, LanderOutcome::None);
    model.stepFlight();
    model.stop(); // the user's Stop is no touchdown: no outcome
    EXPECT_EQ(model.state().outcome, LanderOutcome::None);
}

TEST_F(LanderRunControl, TheLowFuelWarningIsOnOnlyInAFlightBelowTenPercent) {
    model.setLanderLevel(LevelSenior); // the thrusters cost fuel
    EXPECT_FALSE(model.lowFuel());
    model.startFlight();
    // At Senior an up burst costs 2 of 200, or one percent, so 91 bursts bring the gauge to 9;
    // exactly 10 is not yet low. The loop depends on a level where bursts cost fuel and would
    // never end at a free one. No steps are taken, so the flight cannot end meanwhile.
    while (model.fuelPercent() >= LanderModel::kLowFuelPercent)
        model.fireUp();
    EXPECT_TRUE(model.lowFuel());
    model.pauseFlight();
    EXPECT_TRUE(model.lowFuel()) << "still low while paused";
    model.stop();
    // The tank is as empty as before; only the end of the flight turns the warning off.
    EXPECT_FALSE(model.lowFuel()) << "no warning between flights";
}

} // namespace
} // namespace qx
