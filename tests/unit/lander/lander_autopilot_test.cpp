// The auto-pilots' rules and a whole Auto-Pilot flight.
#include "lander_effect_kinds.h"
#include "random_source.h"
#include "scripted_random.h"
#include "sims/lander/lander_autopilot.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_model.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using LanderEvent = test::LanderKind;

struct UpCase {
    const char* name;
    int altitude; // px
    float velY;   // px per step
    bool fires;
};

class AutoPilotUp : public ::testing::TestWithParam<UpCase> {};

TEST_P(AutoPilotUp, BrakesHarderNearTheGround) {
    EXPECT_EQ(autoPilotWantsUp(GetParam().altitude, GetParam().velY), GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Rules, AutoPilotUp,
                         ::testing::Values(UpCase{"HighAllowsTwelve", 301, 12.0f, false},
                                           UpCase{"HighAboveTwelve", 301, 12.1f, true},
                                           UpCase{"MiddleAboveSix", 300, 6.1f, true},
                                           UpCase{"MiddleAtSix", 101, 6.0f, false},
                                           UpCase{"LowAtHundredAboveSix", 100, 6.1f, true},
                                           UpCase{"LowLimitAtFifty", 50, 4.0f, false},
                                           UpCase{"LowAboveLimit", 50, 4.01f, true},
                                           UpCase{"GroundAboveTwo", 0, 2.01f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SideCase {
    const char* name;
    int altitude;
    int lateralOffset; // px, positive when the pad is to the right
    float velX;
    SideBurst burst;
};

class AutoPilotSide : public ::testing::TestWithParam<SideCase> {};

// Reference line from (-200, 400) to the pad: at altitude 200 it passes x = -100.
TEST_P(AutoPilotSide, SteersBackToTheLine) {
    const SideCase& c = GetParam();
    EXPECT_EQ(autoPilotSideBurst(c.altitude, c.lateralOffset, c.velX, -200, 400), c.burst);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AutoPilotSide,
    ::testing::Values(SideCase{"OnTheLine", 200, 100, 0, SideBurst::None},
                      SideCase{"WithinTwo", 200, 102, 0, SideBurst::None},
                      SideCase{"LeftOfLinePushesRight", 200, 103, 0, SideBurst::Left},
                      SideCase{"LeftButFastEnough", 200, 103, 5.0f, SideBurst::None},
                      SideCase{"RightOfLinePushesLeft", 200, 90, 0, SideBurst::Right},
                      SideCase{"RightButFastEnough", 200, 90, -5.0f, SideBurst::None},
                      SideCase{"LowLeftSlowLimit", 50, 60, 2.0f, SideBurst::None},
                      SideCase{"LowLeft", 50, 60, 1.9f, SideBurst::Left},
                      SideCase{"ExactlyHundredLeft", 100, 150, 0, SideBurst::None},
                      SideCase{"ExactlyHundredRight", 100, -150, 0, SideBurst::None}),
    [](const auto& info) { return std::string(info.param.name); });

struct HundredCase {
    const char* name;
    int altitude; // px, at the second step
    bool steers;  // a side burst in that step
};

class AutoPilotAtHundred : public ::testing::TestWithParam<HundredCase> {};

// A flight pushed off its line before the first step: at the second step the craft is
// 3.5 px right of the line and drifting away, which the auto-pilot corrects at every
// altitude but 100 exactly. The surface picture's height sets the start altitude (the
// picture's height less 132 px) and the pad lies at the picture's left edge.
TEST_P(AutoPilotAtHundred, SteersAboveAndBelowButNotAtHundred) {
    test::ScriptedRandom random = test::withFallback(0.5f);
    random.values = {0.0f};
    LanderGeometry geometry;
    geometry.backgroundHeight = 132 + GetParam().altitude + 1;
    LanderModel model(random, geometry);
    model.setLanderLevel(LevelAutoPilot);
    model.startFlight();
    for (int i = 0; i < 10; ++i)
        model.fireRight(); // 4 px per step to the left
    model.stepFlight();    // still on the line it starts from: no correction
    ASSERT_EQ(model.altitude(), GetParam().altitude);
    EXPECT_FLOAT_EQ(model.state().velX, -4.0f);
    model.takeEffects();
    model.stepFlight();
    int bursts = 0;
    for (const auto& e : model.takeEffects())
        bursts += test::kindOf(e) == LanderEvent::SideThrustSound;
    EXPECT_EQ(bursts, GetParam().steers ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Flights, AutoPilotAtHundred,
                         ::testing::Values(HundredCase{"AtHundredNone", 100, false},
                                           HundredCase{"OneBelowSteers", 99, true},
                                           HundredCase{"OneAboveSteers", 101, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoPilotFlight, SeededFlightLandsWell) {
    SeededRandom random(2024);
    LanderModel model(random);
    model.setLanderLevel(LevelAutoPilot);
    model.startFlight();
    const LanderState start = model.state();
    int steps = 0;
    std::vector<LanderEffect> last;
    while (model.state().run != RunState::Ready && steps < 400) {
        model.stepFlight();
        last = model.takeEffects();
        ++steps;
    }
    ASSERT_EQ(model.state().run, RunState::Ready);
    bool good = false;
    for (const auto& e : last) {
        EXPECT_NE(test::kindOf(e), LanderEvent::ShowCrash);
        good = good || test::kindOf(e) == LanderEvent::LandOkSound;
    }
    EXPECT_TRUE(good);
    // Golden values of the last step.
    EXPECT_EQ(start.padX, 315);
    EXPECT_EQ(steps, 92);
    EXPECT_EQ(model.state().landerX, 333);
    EXPECT_EQ(model.state().landerY, 575);
    EXPECT_FLOAT_EQ(model.state().velY, 1.3599923f);
    EXPECT_FLOAT_EQ(model.state().velX, 6.5565111e-08f);
    EXPECT_EQ(model.state().fuel, 46);
    EXPECT_EQ(std::get<PanelTexts>(last[1]).readout.targetLoc, "-3");
}

} // namespace
} // namespace qx
