// The auto-pilots' rules and a whole Auto-Pilot flight.
#include "lander_effect_kinds.h"
#include "random_source.h"
#include "scripted_random.h"
#include "sims/lander/lander_autopilot.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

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
    LanderModel model(LanderSettings{}, random, geometry);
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

// A whole Auto-Pilot flight, judged by what the two auto-pilots are for rather than by its
// numbers (which follow the seeded random pad place).
TEST(AutoPilotFlight, SeededFlightLandsSlowlyOnThePadWithFuelToSpare) {
    SeededRandom random(2024);
    LanderModel model(LanderSettings{}, random);
    model.setLanderLevel(LevelAutoPilot);
    model.setLanderUnits(1); // metres: one pixel is one metre on the panel
    model.startFlight();
    const LanderState start = model.state();
    const LanderGeometry& g = model.geometry();
    int steps = 0;
    std::vector<LanderEffect> last;
    while (model.state().run != RunState::Ready && steps < 400) {
        model.stepFlight();
        last = model.takeEffects();
        ++steps;
    }
    ASSERT_EQ(model.state().run, RunState::Ready) << "no touchdown in 400 steps";
    EXPECT_EQ(model.state().outcome, LanderOutcome::Landed);
    EXPECT_NE(test::indexOfKind(last, LanderEvent::LandOkSound), -1);

    // The lateral pilot steers along the line from the start to the pad: the craft's
    // middle comes down over the pad (within half its width of the pad's middle),
    // although it started hundreds of pixels to one side of it.
    ASSERT_GT(std::abs(start.padX + g.padWidth / 2 - (start.landerX + g.landerWidth / 2)),
              g.padWidth)
        << "the seeded pad should lie well to one side of the start";
    const auto* touchdown = test::lastOf<TrajectoryPoint>(last); // (-offset, altitude)
    ASSERT_NE(touchdown, nullptr);
    const int offset = -touchdown->x;
    EXPECT_LE(touchdown->y, 0);
    EXPECT_LE(std::abs(offset), g.padWidth / 2);
    // Near the ground it pushes only while the drift is below 2 px a step, and one burst
    // adds 0.4: it never leaves the craft drifting faster than 2.4 px a step.
    EXPECT_LE(std::fabs(model.state().velX), 2.4f);
    // The fuel lasts: 200 units at 1 a side burst and 2 an up burst.
    EXPECT_GT(model.state().fuel, 0);
    // No step falls more than 12 px plus one step of gravity, 12.66 px, so the descent
    // from the start altitude takes at least that many steps.
    const int startAltitude =
        g.backgroundHeight - g.padHeight / 2 - (start.landerY + g.landerHeight) + 20;
    EXPECT_GE(steps, static_cast<int>(startAltitude / 12.66f));
    // The panel's last word is the distance left to the pad at touchdown, in metres.
    const auto* texts = test::lastOf<PanelTexts>(last);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->readout.targetLoc, std::abs(offset) < 1 ? "Above" : std::to_string(-offset));
}

} // namespace
} // namespace qx
