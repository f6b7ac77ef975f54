// The auto-pilots' rules and a whole Auto-Pilot flight.
#include "lander_effect_kinds.h"
#include "random_source.h"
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

TEST(AutoPilotFlight, NoSideBurstAtAltitudeHundred) {
    SeededRandom random(1);
    LanderModel model(random);
    model.setLanderLevel(LevelAutoPilot);
    model.startFlight();
    LanderState s = model.state();
    s.landerY = 473; // altitude 668 - (473 + 115) + 20 = 100 at the next step
    s.landerX = 300; // far right of the line
    s.velX = 0;
    s.velY = -0.3f; // no up burst either
    model.setState(s);
    model.takeEffects();
    model.stepFlight();
    for (const auto& e : model.takeEffects())
        EXPECT_NE(test::kindOf(e), LanderEvent::SideThrustSound);
    EXPECT_EQ(model.state().velX, 0.0f);
}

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
