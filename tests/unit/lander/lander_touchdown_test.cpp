// The touchdown test and what a touchdown step still does afterwards.
#include "lander_effect_kinds.h"
#include "scripted_random.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx {
namespace {

using LanderEvent = test::LanderKind;

struct LandingCase {
    const char* name;
    float velY; // px per step at touchdown
    bool good;
};

class LanderLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(LanderLanding, OnlyTheVerticalSpeedDecides) {
    EXPECT_EQ(landerLandsSafely(GetParam().velY), GetParam().good);
}

INSTANTIATE_TEST_SUITE_P(Speeds, LanderLanding,
                         ::testing::Values(LandingCase{"Gentle", 1.0f, true},
                                           LandingCase{"JustBelowLimit", 3.49f, true},
                                           LandingCase{"AtLimitCrashes", 3.5f, false},
                                           LandingCase{"TieBelowRoundsDown", 2.5f, true},
                                           LandingCase{"Fast", 6.0f, false},
                                           LandingCase{"RisingFastCrashes", -3.5f, false},
                                           LandingCase{"RisingSlowLands", -3.49f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class LanderTouchdown : public ::testing::Test {
  protected:
    // A flight one step before the ground: altitude 0 at the next step.
    void flyToGround(int level, float velY, std::int16_t fuel = 200) {
        model.setLanderLevel(level);
        model.startFlight();
        LanderState s = model.state();
        s.landerY = 573; // altitude 668 - (573 + 115) + 20 = 0
        s.velY = velY;
        s.fuel = fuel;
        model.setState(s);
        model.takeEffects();
    }
    std::vector<test::LanderKind> kinds(const std::vector<LanderEffect>& effects) {
        return test::kindsOf(effects);
    }
    test::ScriptedRandom random = test::withFallback(0.5f);
    LanderModel model{random};
};

TEST_F(LanderTouchdown, CrashShowsTextPlaysSoundStopsAndFinishesTheStep) {
    flyToGround(LevelJunior, 5.0f);
    model.stepFlight();
    using E = test::LanderKind;
    EXPECT_EQ(
        kinds(model.takeEffects()),
        (std::vector<E>{E::FuelGauge, E::Labels, E::TrajectoryPoint, E::ShowCrash, E::LandBadSound,
                        E::FlightStopped, E::Labels, E::TrajectoryPoint, E::Redraw}));
    EXPECT_EQ(model.state().run, RunState::Ready);

    EXPECT_EQ(model.state().landerY, 573 + 6); // the move still happens: round(5.66)
}

TEST_F(LanderTouchdown, FarFromThePadSlowIsAGoodLanding) {
    flyToGround(LevelJunior, 1.0f);
    LanderState s = model.state();
    s.landerX = 500;
    s.padX = 0;
    model.setState(s);
    model.stepFlight();
    const std::vector<LanderEffect> events = model.takeEffects();
    EXPECT_NE(test::indexOfKind(events, LanderEvent::LandOkSound), -1);
    EXPECT_EQ(test::indexOfKind(events, LanderEvent::ShowCrash), -1);
    const auto* point = test::firstOf<TrajectoryPoint>(events);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, 500 + 52 - 71); // the remaining distance is shown
    const auto* texts = test::firstOf<PanelTexts>(events);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->readout.targetLoc, "1578"); // 481 m in feet
}

TEST_F(LanderTouchdown, AutoPilotMayStillBurnInTheLastStep) {
    flyToGround(LevelBeginner, 3.0f);
    model.stepFlight(); // 3.66 > 2 + 0: the up burst comes after the crash
    const std::vector<LanderEffect> events = model.takeEffects();
    const int crash = test::indexOfKind(events, LanderEvent::LandBadSound);
    const int burst = test::indexOfKind(events, LanderEvent::UpThrustSound);
    ASSERT_NE(crash, -1);
    ASSERT_NE(burst, -1);
    EXPECT_LT(crash, burst); // the burst comes in the same step, after the crash
    EXPECT_TRUE(model.state().firedUp);
    EXPECT_FALSE(model.takeFrame().flameUp); // not drawn: the flight has stopped
}

TEST_F(LanderTouchdown, ExhaustedAutoPilotCannotBrake) {
    flyToGround(LevelAutoPilot, 3.0f, 0);
    model.stepFlight();
    for (const auto& e : model.takeEffects()) {
        EXPECT_NE(test::kindOf(e), LanderEvent::UpThrustSound);
        EXPECT_NE(test::kindOf(e), LanderEvent::SideThrustSound);
    }
    EXPECT_EQ(model.state().fuel, 0);
}

} // namespace
} // namespace qx
