// The touchdown test and what a touchdown step still does afterwards.
#include "lander_effect_kinds.h"
#include "scripted_random.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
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

// A craft at the start is `startAltitude` px above the ground on a surface picture that
// high (its altitude is the picture's height less 132 px), so a short hands-off fall meets
// the ground at a chosen speed: 0.3, 0.96, 1.62, 2.28, 2.94, 3.6 px per step...
class LanderTouchdown : public ::testing::Test {
  protected:
    // Flies to the step before the ground: the next step touches down.
    void flyToGround(int level, int startAltitude, bool emptyTank = false) {
        LanderGeometry geometry;
        geometry.backgroundHeight = 132 + startAltitude;
        model = std::make_unique<LanderModel>(LanderSettings{}, random, geometry);
        model->setLanderLevel(level);
        model->startFlight();
        ASSERT_EQ(model->altitude(), startAltitude);
        for (int i = 0; emptyTank && model->state().fuel > 0 && i < 400; ++i)
            (i % 2 == 0) ? model->fireLeft() : model->fireRight();
        for (int i = 0; model->altitude() > 0 && i < 100; ++i)
            model->stepFlight();
        ASSERT_EQ(model->state().run, RunState::Running);
        model->takeEffects();
    }
    std::vector<test::LanderKind> kinds(const std::vector<LanderEffect>& effects) {
        return test::kindsOf(effects);
    }
    static std::ptrdiff_t indexOf(const std::vector<test::LanderKind>& list, test::LanderKind k) {
        return std::find(list.begin(), list.end(), k) - list.begin();
    }
    test::ScriptedRandom random = test::withFallback(0.5f);
    std::unique_ptr<LanderModel> model;
};

TEST_F(LanderTouchdown, CrashShowsTextPlaysSoundStopsAndFinishesTheStep) {
    flyToGround(LevelJunior, 1 + 1 + 2 + 2 + 3); // meets the ground at 3.6 px per step
    const std::int16_t landerY = model->state().landerY;
    model->stepFlight();
    using E = test::LanderKind;
    EXPECT_EQ(kinds(model->takeEffects()),
              (std::vector<E>{E::FuelGauge, E::Labels, E::TrajectoryPoint, E::RunTimer,
                              E::ShowOutcome, E::LandBadSound, E::FlightStopped, E::Labels,
                              E::TrajectoryPoint, E::Redraw}));
    EXPECT_EQ(model->state().run, RunState::Ready);
    EXPECT_EQ(model->state().outcome, LanderOutcome::Crashed);
    EXPECT_EQ(model->state().landerY, landerY + 4); // the move still happens: round(3.6)
}

TEST_F(LanderTouchdown, FarFromThePadSlowIsAGoodLanding) {
    random.values = {0.9888f};   // the pad at x = round(535 x 0.9888) = 529, far to the right
    flyToGround(LevelJunior, 1); // meets the ground at 0.96 px per step
    EXPECT_EQ(model->state().padX, 529);
    EXPECT_EQ(model->lateralOffset(), 529 + 71 - (67 + 52));
    model->stepFlight();
    const std::vector<LanderEffect> events = model->takeEffects();
    EXPECT_NE(test::indexOfKind(events, LanderEvent::LandOkSound), -1);
    // "Landed" comes up before the good landing's sound, as "Crash!!" does before its own.
    EXPECT_LT(test::indexOfKind(events, LanderEvent::ShowOutcome),
              test::indexOfKind(events, LanderEvent::LandOkSound));
    EXPECT_EQ(model->state().outcome, LanderOutcome::Landed);
    const auto* point = test::firstOf<TrajectoryPoint>(events);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, -481); // the remaining distance is shown
    const auto* texts = test::firstOf<PanelTexts>(events);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->readout.targetLoc, "-1578"); // 481 m in feet
}

TEST_F(LanderTouchdown, AutoPilotMayStillBurnInTheLastStep) {
    flyToGround(LevelBeginner, 9);
    ASSERT_GT(landerFall(model->state().velY), 2.0f) << "no burst wanted at the ground";
    model->stepFlight(); // faster than 2 + 0 at the ground: the up burst comes after the verdict
    const std::vector<LanderEffect> effects = model->takeEffects();
    const std::vector<test::LanderKind> list = kinds(effects);
    const auto landed =
        std::min(indexOf(list, LanderEvent::LandOkSound), indexOf(list, LanderEvent::LandBadSound));
    ASSERT_LT(landed, static_cast<std::ptrdiff_t>(list.size()));
    EXPECT_GT(indexOf(list, LanderEvent::UpThrustSound), landed);
    EXPECT_LT(indexOf(list, LanderEvent::UpThrustSound), static_cast<std::ptrdiff_t>(list.size()));
    EXPECT_TRUE(model->state().firedUp);
    const LanderFrame* frame = test::lastOf<LanderFrame>(effects);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->flameUp); // not drawn: the flight has stopped
}

TEST_F(LanderTouchdown, ExhaustedAutoPilotCannotBrake) {
    flyToGround(LevelAutoPilot, 1 + 1 + 2 + 2 + 3, true);
    EXPECT_EQ(model->state().fuel, 0);
    model->stepFlight();
    for (const auto& e : model->takeEffects()) {
        EXPECT_NE(test::kindOf(e), LanderEvent::UpThrustSound);
        EXPECT_NE(test::kindOf(e), LanderEvent::SideThrustSound);
    }
    EXPECT_EQ(model->state().run, RunState::Ready);
    EXPECT_EQ(model->state().fuel, 0);
}

} // namespace
} // namespace qx
