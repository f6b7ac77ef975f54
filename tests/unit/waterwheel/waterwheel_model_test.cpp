// The wheel model: derived quantities, the run control and the Euler integration.
#include "sims/waterwheel/waterwheel_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using qx::RunState;
using qx::WheelEffect;
using qx::WheelModel;
using qx::WheelSettings;

// A metric wheel with round numbers that the expected values in these tests are worked out from:
// radius 50, can area 78.54, a full can of 785.4 g. Changing a field here shifts those numbers, so
// tests that need another wheel alter their own copy.
WheelSettings tenByTen() {
    WheelSettings s;
    s.units = 1;
    s.cans = 4;
    s.stickLength = 100;
    s.stickMass = 200;
    s.canDiameter = 10;
    s.canHeight = 10;
    s.canMass = 50;
    s.emptyTime = 10;
    s.fillTime = 10;
    s.friction = 0.1f;
    return s;
}

// Counts effects by the type held in the variant, whatever their contents.
template <class E> int countOf(const std::vector<WheelEffect>& effects) {
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const auto& e) {
        return std::holds_alternative<E>(e);
    }));
}

// The first effect of kind E, or null when there is none.
template <class E> const E* firstOf(const std::vector<WheelEffect>& effects) {
    // The result points into the caller's vector, so that vector must be kept in a named variable
    // for as long as the pointer is used.
    for (const auto& e : effects)
        if (const E* found = std::get_if<E>(&e)) return found;
    return nullptr;
}

// Holds one model and the steps that bring it to a known state. Opening, starting and ticking each
// empty the effect queue afterwards, so a test that calls the model directly next sees just the
// effects of that call.
class WheelRun : public ::testing::Test {
  protected:
    // Replaces the whole model, so a test can open a second wheel halfway through and nothing
    // carries over from the first.
    void open(const WheelSettings& s = tenByTen()) {
        model = WheelModel(s);
        model.takeEffects();
    }
    void start() {
        model.startRun();
        model.takeEffects();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            model.timerTick();
        model.takeEffects();
    }
    // Unlike the helpers above, this leaves the effect queue as it is. It has no effect before
    // start, because the flow can be changed only during a run.
    void raiseFlow(int steps) {
        for (int i = 0; i < steps; ++i)
            model.flowUp();
    }
    const qx::WheelState& w() const { return model.state(); }
    WheelModel model{tenByTen()};
};

TEST_F(WheelRun, TenCentimetreCansGiveTheWorkedExample) {
    open();
    EXPECT_NEAR(w().canArea, 78.54, 0.005);
    EXPECT_NEAR(w().canArea * w().canHeight, 785.4, 0.05); // a full can, g
    // The full flow fills one can in the fill time: 785.4 g / 10 s = 78.54 g/s. A step is a
    // twentieth of that, 3.927.
    EXPECT_NEAR(w().maxFlow, 78.54, 0.005);
    EXPECT_NEAR(w().flowStep, 3.93, 0.005);
    // Agrees with an outflow of c times the square root of the level, where a full can empties in
    // the set time: c = 2 A sqrt(H) / T = 2 x 78.54 x 3.162 / 10 = 49.67.
    EXPECT_NEAR(w().drainCoef, 49.67, 0.005);
    EXPECT_FLOAT_EQ(w().wheelRadius, 50);
    EXPECT_FLOAT_EQ(w().canRadius, 5);
    // The stick is a thin rod turning about its middle, so its inertia is m L^2 / 12 with the full
    // length of 100, not the radius.
    EXPECT_NEAR(w().stickInertia, 200 * 100 * 100 / 12.0, 0.5);
    // b = 2 f sqrt(980 / R) A H R^2
    EXPECT_NEAR(w().dampCoef, 2 * 0.1 * std::sqrt(980 / 50.0) * 785.4 * 2500, 20);
}

TEST_F(WheelRun, WithNoFlowTheWheelStaysStill) {
    open();
    start();
    ticks(50);
    EXPECT_FLOAT_EQ(w().wheelAngle, 91);
    EXPECT_FLOAT_EQ(w().wheelSpeed, 0);
    for (int i = 0; i < w().cans; ++i)
        EXPECT_FLOAT_EQ(w().can[i].level, 0) << "can " << i + 1;
    // Each tick advances the wheel's clock by 0.1 s, so 50 ticks make 5 s. The tolerance allows
    // for the float sum of many small steps.
    EXPECT_NEAR(w().wheelTime, 5.0, 1e-3);
}

TEST_F(WheelRun, StartAndRestartBeginAtNinetyOneDegreesWithNoFlow) {
    open();
    start();
    raiseFlow(20);
    ticks(30);
    // Makes sure the wheel has turned before the restart; otherwise the angle check below would
    // pass without any reset.
    ASSERT_NE(w().wheelAngle, 91);
    // Called during a run, this restarts it: the state stays Running while the wheel, the cans,
    // the flow and the clock go back to their starting values.
    model.startRun();
    const auto effects = model.takeEffects();
    EXPECT_EQ(w().run, RunState::Running);
    EXPECT_FLOAT_EQ(w().wheelAngle, 91);
    EXPECT_FLOAT_EQ(w().wheelSpeed, 0);
    EXPECT_EQ(w().flowSetting, 0);
    EXPECT_FLOAT_EQ(w().flow, 0);
    EXPECT_FLOAT_EQ(w().wheelTime, 0);
    for (int i = 0; i < w().cans; ++i)
        EXPECT_FLOAT_EQ(w().can[i].level, 0);
    // The click sounds first, and holds the window until it has sounded.
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(std::get<qx::fx::PlaySound>(effects.front()),
              (qx::fx::PlaySound{"ding.wav", qx::fx::SoundMode::Synchronous}));
    EXPECT_EQ(countOf<qx::ClearCharts>(effects), 1);
    EXPECT_EQ(countOf<qx::DrawZeroLine>(effects), 1);
    const auto* timer = firstOf<qx::fx::Timer>(effects);
    ASSERT_NE(timer, nullptr);
    // The timer period in milliseconds matches the 0.1 s of wheel time in one tick, so the two
    // must be changed together.
    EXPECT_EQ(timer->periodMs, 100);
}

TEST_F(WheelRun, AFullCanUnderTheStreamStaysFull) {
    auto s = tenByTen();
    s.fillTime = 0.1f;  // the full stream fills a can in a tenth of a second
    s.emptyTime = 1000; // and it hardly drains
    s.stickMass = 2300; // a heavy, stiff wheel that barely turns meanwhile
    s.friction = 1;
    open(s);
    start();
    raiseFlow(20);
    // Three ticks are 0.3 s, enough at full flow to pour in three times what the can holds. The
    // level must therefore be capped at the can's height, and the mass with it.
    ticks(3);
    const auto& can1 = w().can[0];
    // Checks the premise first: can 1 is still above the axle and within two can radii of the
    // middle. If it had moved away, a level below full would say nothing about the cap.
    ASSERT_TRUE(can1.y > 0 && std::fabs(can1.x) < 2 * w().canRadius) << "can 1 left the stream";
    EXPECT_FLOAT_EQ(can1.level, w().canHeight);
    EXPECT_FLOAT_EQ(can1.waterMass, w().canArea * w().canHeight);
}

TEST_F(WheelRun, OneTickIsTwoFramesAndOneChartStep) {
    open();
    start();
    model.timerTick();
    const auto effects = model.takeEffects();
    // The order is the rule: a frame after each group of five sub-steps, then the charts
    // once, after all the tick's physics.
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<qx::DrawWheel>(effects[0]));
    EXPECT_TRUE(std::holds_alternative<qx::DrawWheel>(effects[1]));
    EXPECT_TRUE(std::holds_alternative<qx::ChartStep>(effects[2]));
    EXPECT_NEAR(w().wheelTime, 0.1, 1e-6);
}

TEST_F(WheelRun, ChartStepsJoinThePreviousValuesAndLimitTheSpeed) {
    open();
    start();
    model.timerTick();
    // The chart step is the last effect of a tick, so back() finds it. It has to be copied here,
    // because the vector returned by takeEffects is gone at the end of the statement.
    auto first = std::get<qx::ChartStep>(model.takeEffects().back());
    // The previous height is the one from before the tick, at the starting angle: 50 sin(91
    // degrees) = 49.99.
    EXPECT_FLOAT_EQ(first.prevHeight, 50 * static_cast<float>(std::sin(91 * qx::kLegacyDegToRad)));
    // A wheel far past the chart's range is charted at its edge, with its sign.
    auto s = tenByTen();
    s.friction = 0;
    s.fillTime = 0.1f;
    s.emptyTime = 1000;
    s.stickMass = 30;
    s.canMass = 30;
    s.cans = 2;
    open(s);
    start();
    raiseFlow(20);
    float fastest = 0;
    for (int i = 0; i < 200; ++i) {
        model.timerTick();
        const auto step = std::get<qx::ChartStep>(model.takeEffects().back());
        EXPECT_LE(std::fabs(step.speed), 210.0f);
        // The chart value is limited but the wheel's own speed is not. Clamping the state's speed
        // and comparing keeps the two apart, and it checks the sign as well.
        EXPECT_EQ(step.speed, std::clamp(w().wheelSpeed, -210.0f, 210.0f));
        fastest = std::max(fastest, std::fabs(w().wheelSpeed));
    }
    EXPECT_GT(fastest, 210.0f) << "the case should drive the wheel past the chart's range";
}

TEST_F(WheelRun, TheAngleStaysWithinAHalfTurnEitherWay) {
    auto s = tenByTen();
    s.friction = 0;
    s.cans = 2;
    open(s);
    start();
    raiseFlow(20);
    // Checked after each tick rather than at the end, since an angle that strayed outside the
    // range could be back inside it later.
    for (int i = 0; i < 300; ++i) {
        model.timerTick();
        ASSERT_GE(w().wheelAngle, -180);
        ASSERT_LE(w().wheelAngle, 180);
    }
}

TEST_F(WheelRun, FlowStepsBetweenNoneAndTwentyOnlyWhileRunning) {
    open();
    model.flowUp();
    EXPECT_EQ(w().flowSetting, 0) << "the spin button is inactive when idle";
    start();
    // Five presses more than the top setting must be absorbed, not stored up: one press down then
    // gives 19 of 20 steps, or 95 percent.
    raiseFlow(25);
    EXPECT_EQ(w().flowSetting, 20);
    EXPECT_EQ(w().flowPercent(), 100);
    EXPECT_FLOAT_EQ(w().flow, w().maxFlow);
    model.flowDown();
    EXPECT_EQ(w().flowPercent(), 95);
    // Again more presses than the 19 steps left, so the setting has to stop at 0 and not go
    // negative.
    for (int i = 0; i < 30; ++i)
        model.flowDown();
    EXPECT_EQ(w().flowSetting, 0);
    EXPECT_FLOAT_EQ(w().flow, 0);
}

TEST_F(WheelRun, StopEmptiesTheCansAndKeepsTheAngle) {
    open();
    start();
    raiseFlow(20);
    ticks(40);
    // Copied by value, because w() refers to the live state and would show the values after the
    // stop.
    const float angle = w().wheelAngle, speed = w().wheelSpeed;
    model.stopRun();
    const auto effects = model.takeEffects();
    EXPECT_EQ(w().run, RunState::Ready);
    EXPECT_EQ(w().flowSetting, 0);
    EXPECT_FLOAT_EQ(w().wheelAngle, angle);
    EXPECT_FLOAT_EQ(w().wheelSpeed, speed);
    for (int i = 0; i < w().cans; ++i)
        EXPECT_FLOAT_EQ(w().can[i].level, 0);
    EXPECT_EQ(countOf<qx::DrawWheel>(effects), 1);
    ASSERT_EQ(countOf<qx::fx::Timer>(effects), 1);
    // A default-built Timer is the request to stop the timer, so it is compared as a whole rather
    // than by its period.
    EXPECT_EQ(*firstOf<qx::fx::Timer>(effects), qx::fx::Timer{}) << "the timer stopped";
    model.timerTick(); // a tick already queued does nothing once stopped
    EXPECT_TRUE(model.takeEffects().empty());
    EXPECT_FLOAT_EQ(w().wheelAngle, angle);
}

TEST_F(WheelRun, NewParametersDuringARunResetTheWheelButKeepTheFlow) {
    open();
    start();
    raiseFlow(8);
    ticks(20);
    // The same parameters are chosen again, so the flow step is unchanged and the kept setting of
    // 8 gives 8 x 3.927 = 31.4 g/s, shown as 31.
    model.chooseParameters(tenByTen());
    EXPECT_EQ(w().run, RunState::Running);
    EXPECT_FLOAT_EQ(w().wheelAngle, 91);
    EXPECT_FLOAT_EQ(w().wheelSpeed, 0);
    EXPECT_EQ(w().flowSetting, 8);
    EXPECT_FLOAT_EQ(w().flow, 8 * w().flowStep);
    EXPECT_EQ(model.flowText(), "31");
    for (int i = 0; i < w().cans; ++i)
        EXPECT_FLOAT_EQ(w().can[i].level, 0);
}

struct FlowTextCase {
    const char* name;
    int units;
    int setting;
    const char* text;
    const char* unitsText;
};

// Uses WithParamInterface because WheelRun already derives from ::testing::Test; TestWithParam
// would bring in a second Test base.
class FlowLabel : public WheelRun, public ::testing::WithParamInterface<FlowTextCase> {};

TEST_P(FlowLabel, ShowsTheFlowInTheUnitsChosen) {
    const auto& c = GetParam();
    auto s = tenByTen();
    s.units = c.units;
    open(s);
    start();
    // Must follow start, and the setting must not exceed 20, or the flow would stop short of what
    // the row expects.
    raiseFlow(c.setting);
    EXPECT_EQ(model.flowText(), c.text);
    EXPECT_EQ(model.flowUnitsText(), c.unitsText);
}

// US units show one decimal and metric units none: 2.77 becomes 2.8, while 3.927 becomes 4 and
// 78.54 becomes 79. The zero rows check that the decimal is kept in 0.0 and absent in 0.
INSTANTIATE_TEST_SUITE_P(Units, FlowLabel,
                         ::testing::Values(FlowTextCase{"usNone", 0, 0, "0.0", "oz/s"},
                                           FlowTextCase{"metricNone", 1, 0, "0", "g/s"},
                                           // 3.927 g/s per step; 35.28 x 78.54 / 1000 = 2.77 oz/s
                                           FlowTextCase{"usFull", 0, 20, "2.8", "oz/s"},
                                           FlowTextCase{"metricOneStep", 1, 1, "4", "g/s"},
                                           FlowTextCase{"metricFull", 1, 20, "79", "g/s"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
