// Per-step flight rules: gravity, the minimum vertical move, bursts, fuel and the pad.
#include "format.h"
#include "lander_effect_kinds.h"
#include "scripted_random.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qx {
namespace {

using test::countKind;
using test::kindOf;
using LanderEvent = test::LanderKind;

// Drives LanderModel through whole flights and tests the helpers landerFall, landerStepY and
// landerUpBurst on their own. The fixture's startAt begins a flight and drains the queued effects,
// so a later takeEffects holds only what the test itself caused. Thruster calls change speed, fuel
// and flame flags at once, while stepFlight applies gravity, moves the craft and hands out the
// frame. Random numbers come from a scripted source shared with the model, so when a test sets
// them, before or after the start, decides which draw receives them.
class LanderFlight : public ::testing::Test {
  protected:
    void startAt(int level) {
        model.setLanderLevel(level);
        model.startFlight();
        model.takeEffects();
    }
    // Side bursts, left and right in turn, until the tank is empty (a level where they cost).
    void burnAllFuel() {
        // Alternating sides keeps the sideways speed near zero. At a cost of 1 per burst the tank
        // lands exactly on 0 after kFuelStart bursts; the limit of twice that ends the loop at a
        // level where bursts are free.
        for (int i = 0; model.state().fuel > 0 && i < 2 * LanderModel::kFuelStart; ++i)
            (i % 2 == 0) ? model.fireLeft() : model.fireRight();
        ASSERT_EQ(model.state().fuel, 0);
        model.takeEffects();
    }
    // Must be declared before the model, which is constructed with it and goes on drawing from it:
    // values set here during a test reach the model's next draws.
    test::ScriptedRandom random = test::withFallback(0.5f);
    LanderModel model{LanderSettings{}, random};
};

TEST_F(LanderFlight, HandsOffJuniorFlightFallsFasterAndCrashes) {
    startAt(LevelJunior);
    EXPECT_EQ(model.altitude(), 568);
    model.stepFlight();
    EXPECT_FLOAT_EQ(model.state().velY, 0.3f); // 0 is not falling: the weak pull
    EXPECT_EQ(model.state().landerY, 6);       // round(5.3) = 5, so one pixel anyway
    model.stepFlight();
    // The sum is formed in double and then rounded to single, as the model does it, so the
    // comparison can be exact.
    EXPECT_EQ(model.state().velY, toSingle(0.3f + 0.66)); // falling: the strong pull
    int steps = 2;
    std::vector<LanderEffect> last;
    // Effects are drained on every step, so `last` ends up holding only those of the touchdown
    // step. Speed after n steps is 0.3 + 0.66(n - 1), which covers 568 in about 42 steps; 200 is
    // just a stop for a flight that fails to end.
    while (model.state().run != RunState::Ready && steps < 200) {
        model.stepFlight();
        last = model.takeEffects();
        ++steps;
    }
    ASSERT_EQ(model.state().run, RunState::Ready);
    EXPECT_GT(model.state().velY, 3.5f);
    EXPECT_EQ(countKind(last, LanderEvent::ShowOutcome), 1);
    EXPECT_EQ(model.state().outcome, LanderOutcome::Crashed);
    EXPECT_EQ(countKind(last, LanderEvent::LandBadSound), 1);
    EXPECT_EQ(countKind(last, LanderEvent::LandOkSound), 0);
    // Each step is half a second of simulated time, the touchdown step included.
    EXPECT_FLOAT_EQ(model.state().simTime, 0.5f * steps);
}

struct VerticalMoveCase {
    const char* name;
    float velYBeforeGravity;
    int expectedDy;             // px
    std::int16_t landerY = 200; // px from the surface's top before the step
};

class LanderVerticalMove : public ::testing::TestWithParam<VerticalMoveCase> {};

// Rows that round to no movement still move one pixel in the direction of the speed. From 200, a
// speed of 0 becomes 0.3 and 200.3 rounds back to 200, so the craft goes to 201; -0.79 becomes
// -0.49 and 199.51 rounds to 200, so it goes to 199. TieRoundsToEven starts at 1.84, already
// falling, so 0.66 is added and 202.5 rounds to 202.
TEST_P(LanderVerticalMove, MovesAtLeastOnePixel) {
    const VerticalMoveCase& c = GetParam();
    EXPECT_EQ(landerStepY(c.landerY, landerFall(c.velYBeforeGravity)) - c.landerY, c.expectedDy);
}

// Gravity adds 0.3 first when the craft is not falling.
INSTANTIATE_TEST_SUITE_P(Steps, LanderVerticalMove,
                         ::testing::Values(VerticalMoveCase{"ZeroStillMovesDown", 0.0f, 1},
                                           VerticalMoveCase{"SlowRiseMovesOneUp", -0.5f, -1},
                                           VerticalMoveCase{"AlmostHalfUpMovesOneUp", -0.79f, -1},
                                           VerticalMoveCase{"FastRiseRounds", -3.0f, -3},
                                           VerticalMoveCase{"TieRoundsToEven", 1.84f, 2},
                                           // 2.49999976 after gravity: 201 + it is 203.5
                                           // in single precision, which rounds to 204.
                                           VerticalMoveCase{"SingleSumTieRoundsToEven", 1.8399998f,
                                                            3, 201}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BurstCase {
    const char* name;
    int level;
    float velY;
    float randomValue;
    double expectedDelta; // px per step
};

class LanderUpBurst : public ::testing::TestWithParam<BurstCase> {};

// A fixed burst takes 1.0 above the threshold of 0.8 and 0.9 at or below it, rising included.
TEST_P(LanderUpBurst, ReducesVerticalSpeed) {
    const BurstCase& c = GetParam();
    test::ScriptedRandom random = test::withFallback(0.5f);
    random.values = {c.randomValue};
    const double delta = landerUpBurst(c.level, c.velY, random);
    // Both sides are rounded to single because that is how the model stores the speed; a
    // difference in the double delta that vanishes there does not count.
    EXPECT_EQ(toSingle(static_cast<double>(c.velY) - delta),
              toSingle(static_cast<double>(c.velY) - c.expectedDelta));
}

// The threshold has to be compared in single precision: 0.8f widened to double is slightly more
// than 0.8 and would take 1.0 instead of 0.9. At Advanced the random strength applies only above
// the threshold, running from 0.8 for a draw of 0 to 1.0 for a draw of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Bursts, LanderUpBurst,
    ::testing::Values(BurstCase{"AtThresholdTakesPointNine", LevelJunior, 0.8f, 0, 0.9},
                      BurstCase{"OneTakesOneToExactlyZero", LevelJunior, 1.0f, 0, 1.0},
                      BurstCase{"AboveThresholdTakesOne", LevelJunior, 0.81f, 0, 1.0},
                      BurstCase{"RisingTakesPointNine", LevelSenior, -2.0f, 0, 0.9},
                      BurstCase{"AdvancedIsRandom", LevelAdvanced, 5.0f, 0.5f, 1.0},
                      BurstCase{"AdvancedWeakest", LevelAdvanced, 5.0f, 0.0f, 0.8},
                      BurstCase{"AdvancedAtThresholdFixed", LevelAdvanced, 0.8f, 0.0f, 0.9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanderFlight, UpBurstSlowsSoundsFlagsTheFlameAndCostsFuel) {
    startAt(LevelSenior);
    model.fireUp();
    EXPECT_EQ(model.state().velY, toSingle(0 - 0.9));
    EXPECT_TRUE(model.state().firedUp);
    EXPECT_EQ(model.state().fuel, 200 - 2);
    const std::vector<LanderEffect> events = model.takeEffects();
    // A burst queues nothing but its sound; the gauge and the frame follow with the next step.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(test::kindOf(events[0]), LanderEvent::UpThrustSound);
}

TEST_F(LanderFlight, SideBurstsPushAndCostFuelByLevel) {
    startAt(LevelSenior);
    model.fireLeft();
    EXPECT_FLOAT_EQ(model.state().velX, 0.4f);
    EXPECT_TRUE(model.state().firedLeft);
    model.fireRight();
    model.fireRight();
    // Each burst is rounded to single before the next, and the nesting repeats that. 0.4f - 0.4
    // leaves about 6e-9 rather than 0, so a plain -0.4f would not state the rule exactly.
    EXPECT_EQ(model.state().velX, toSingle(toSingle(0.4f - 0.4) - 0.4));
    EXPECT_TRUE(model.state().firedRight);
    model.fireUp();
    EXPECT_EQ(model.state().fuel, 200 - 3 * 1 - 2);
    EXPECT_EQ(countKind(model.takeEffects(), LanderEvent::SideThrustSound), 3);

    // startFlight is ignored unless the model is idle, so the Senior flight has to end before the
    // Advanced one can begin.
    model.stopFlight();
    startAt(LevelAdvanced);
    // Set after the start, because the pad's draw would otherwise use it up. The push is then 0.4
    // x 0.25 + 0.2 = 0.3.
    random.values = {0.25f};
    model.fireLeft();
    EXPECT_EQ(model.state().velX, toSingle(0.4 * 0.25f + 0.2));
}

TEST_F(LanderFlight, NoBurstWithoutFuel) {
    startAt(LevelSenior);
    for (int i = 0; i < 3; ++i)
        model.stepFlight(); // falling at 1.62 px per step: an up burst would take 1.0
    burnAllFuel();
    // Without this step the flame flags from burnAllFuel would still be set, and the comparison
    // below could not show that the refused bursts left them alone.
    model.stepFlight(); // the flames of the bursts drawn, their flags cleared
    model.takeEffects();
    // A copy, so that it keeps the values from before the three refused bursts.
    const LanderState s = model.state();
    ASSERT_GT(s.velY, 0.8f);
    model.fireUp();
    model.fireLeft();
    model.fireRight();
    EXPECT_EQ(model.state(), s); // no speed change, no flame flag, no fuel taken
    EXPECT_TRUE(model.takeEffects().empty());
}

TEST_F(LanderFlight, AdvancedLeakTakesFuelBelowZeroAndGaugeShowsZero) {
    startAt(LevelAdvanced);
    burnAllFuel();
    // Scripted only after the tank is empty, since the Advanced bursts draw random numbers too. A
    // draw below 0.3 makes the step lose one unit of fuel, even from an empty tank, so 0 becomes
    // -1 while the percentage stops at 0.
    random.values = {0.1f};
    model.stepFlight();
    EXPECT_EQ(model.state().fuel, -1);
    EXPECT_EQ(model.fuelPercent(), 0);
    const std::vector<LanderEffect> events = model.takeEffects();
    const auto* gauge = test::firstOf<FuelGauge>(events);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->percent, 0);
    EXPECT_EQ(test::countKind(events, LanderEvent::LowFuelBeep), 1);

    random.values = {0.3f}; // not below 0.3: no leak
    model.stepFlight();
    EXPECT_EQ(model.state().fuel, -1);
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from LanderFlight.
class LanderFreeFuel : public LanderFlight, public ::testing::WithParamInterface<int> {};

TEST_P(LanderFreeFuel, FuelNeverFalls) {
    startAt(GetParam());
    for (int i = 0; i < 30 && model.state().run != RunState::Ready; ++i) {
        model.fireUp();
        model.fireLeft();
        model.fireRight();
        model.stepFlight();
        const std::vector<LanderEffect> events = model.takeEffects();
        EXPECT_EQ(countKind(events, LanderEvent::LowFuelBeep), 0);
        for (const auto& e : events) {
            if (test::kindOf(e) == LanderEvent::FuelGauge) {
                EXPECT_EQ(std::get<FuelGauge>(e).percent, 100);
            }
        }
    }
    EXPECT_EQ(model.state().fuel, LanderModel::kFuelStart);
}

INSTANTIATE_TEST_SUITE_P(Levels, LanderFreeFuel,
                         ::testing::Values(LevelBeginner, LevelNovice, LevelJunior),
                         [](const auto& info) {
                             return std::string(landerLevel(info.param).name);
                         });

TEST_F(LanderFlight, NovicePadIsBelowTheStartPosition) {
    // Set before the start because the pad is drawn there. Novice ignores the value but still uses
    // up one draw.
    random.values = {0.9f};
    startAt(LevelNovice);
    EXPECT_EQ(model.lateralOffset(), 0);
    EXPECT_EQ(model.readout().targetLoc, "Above");
    EXPECT_EQ(model.state().padY, 700 - 64);
    EXPECT_EQ(random.drawn, 1); // the random draw still happens
}

TEST_F(LanderFlight, RandomPadMayReachPastTheRightEdge) {
    random.values = {0.999f};
    startAt(LevelJunior);
    EXPECT_EQ(model.state().padX, 534); // round(535 x 0.999); pad right edge at 677 > 640
    // The plot's start is the craft's centre relative to the pad's centre: the pad at 534 + 71 =
    // 605, the craft at 67 + 52 = 119, giving -486, negative because the craft starts left of the
    // pad.
    EXPECT_EQ(model.state().trajStartX, -(534 + 71 - (67 + 52)));
    EXPECT_EQ(model.state().trajStartY, 568);
}

// Drifting right across the whole picture while it falls: the view keeps the craft in its
// middle (67 px from the left, 112 from the top) until the picture's edge would show.
TEST_F(LanderFlight, CameraFollowsUntilTheEdge) {
    startAt(LevelJunior);
    for (int i = 0; i < 40; ++i)
        model.fireLeft(); // free at Junior: 16 px per step to the right
    // These come to 468 and 473, the positions where a centred view would reach the picture's
    // edge. From 67 at 16 px per step the craft passes 468 on the 26th step, inside the 30
    // allowed, having fallen only about 220 px by then, so the flight is still running.
    constexpr int kRightmost = 640 - 105 - 67, kLowest = 700 - 115 - 112;
    bool followed = false, stopped = false;
    for (int step = 0; step < 30 && model.state().run == RunState::Running; ++step) {
        // Has to be a copy: state() gives a reference to the live state, and the check that the
        // view stands still needs the position from before the step.
        const LanderState before = model.state();
        model.stepFlight();
        const LanderState& s = model.state();
        if (67 < s.landerX && s.landerX < kRightmost) {
            EXPECT_EQ(s.viewLeft, s.landerX - 67) << "step " << step;
            followed = true;
        } else {
            EXPECT_EQ(s.viewLeft, before.viewLeft) << "step " << step;
            // Only passing the right-hand limit counts; standing at or left of 67 also leaves the
            // view still.
            stopped = stopped || s.landerX >= kRightmost;
        }
        if (112 < s.landerY && s.landerY < kLowest) {
            EXPECT_EQ(s.viewTop, s.landerY - 112) << "step " << step;
        }
    }
    EXPECT_TRUE(followed);
    EXPECT_TRUE(stopped) << "the craft never passed the edge";
}

TEST_F(LanderFlight, FlamesAreHandedOutOnlyWhileFlying) {
    startAt(LevelJunior);
    model.fireUp();
    model.pauseFlight();
    EXPECT_EQ(test::firstOf<LanderFrame>(model.takeEffects()), nullptr); // no frame paused
    EXPECT_TRUE(model.state().firedUp); // kept for the next frame in flight
    model.resumeFlight();
    model.stepFlight();
    // A frame carries the flame flags as they stood and the step then clears them, so one burst is
    // drawn in exactly one frame.
    const std::vector<LanderEffect> drawn = model.takeEffects();
    const LanderFrame* frame = test::lastOf<LanderFrame>(drawn);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->flameUp);
    EXPECT_FALSE(model.state().firedUp);
    model.stepFlight();
    const std::vector<LanderEffect> next = model.takeEffects();
    frame = test::lastOf<LanderFrame>(next);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->flameUp);
}

TEST_F(LanderFlight, StartOnlyFromIdleAndResetsTheFlight) {
    startAt(LevelJunior);
    model.fireLeft();
    model.stepFlight();
    // Had this restarted the flight, the time would be back at 0 instead of the 0.5 from the
    // single step.
    model.startFlight(); // ignored while flying
    EXPECT_FLOAT_EQ(model.state().simTime, 0.5f);
    model.stopFlight();
    model.startFlight();
    EXPECT_EQ(model.state().simTime, 0.0f);
    EXPECT_EQ(model.state().velX, 0.0f);
    EXPECT_FALSE(model.state().firedLeft);
    EXPECT_EQ(model.state().run, RunState::Running);
}

} // namespace
} // namespace qx
