// The water in the cans and the wheel's first turn, against numbers worked out by hand
// from the stream and leak rules. (A whole run's numbers to the bit, where exactness is
// the point, are in wheel_stability_test.cpp.)
//
// A can of floor A and height H filled to depth h gains flow / A and loses c sqrt(h) / A
// cm per second, with flow = A H / Tf at the full setting and c = 2 A sqrt(H) / Te, so
//   dh/dt = H / Tf - (2 sqrt(H) / Te) sqrt(h).
// The wheel below is short (R = 5 cm) and heavy, so can 1, starting at 91 degrees only
// 0.09 cm left of the top, stays under the stream (within two can radii of the middle)
// for the whole run while its water turns the wheel slowly counter-clockwise.
#include "sims/waterwheel/waterwheel_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qx::WheelModel;
using qx::WheelSettings;

constexpr float kCanHeight = 4; // H, cm

WheelSettings shortHeavyWheel(float fillTime, float emptyTime) {
    return {.units = 1,
            .cans = 2,
            .stickLength = 10, // R = 5 cm
            .stickMass = 2300,
            .canDiameter = 1, // the stream reaches 1 cm either side of the middle
            .canHeight = kCanHeight,
            .canMass = 2300,
            .emptyTime = emptyTime,
            .fillTime = fillTime,
            .friction = 1};
}

class WheelWater : public ::testing::Test {
  protected:
    void start(const WheelSettings& s) {
        model = WheelModel(s);
        model.startRun();
        setFlow(20);
    }
    void setFlow(int setting) {
        while (model.state().flowSetting < setting)
            model.flowUp();
        while (model.state().flowSetting > setting)
            model.flowDown();
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 10)); ++i)
            model.timerTick();
        model.takeEffects();
    }
    const qx::WheelCan& can(int i) const { return model.state().can[static_cast<size_t>(i)]; }
    bool underTheStream(int i) const {
        return can(i).y > 0 && std::fabs(can(i).x) < 2 * model.state().canRadius;
    }
    WheelModel model{WheelSettings{}};
};

// With Te = Tf the leak balances the full stream where sqrt(h) = H Te / (2 sqrt(H) Tf),
// that is h = H / 4 = 1 cm. The Euler step stops at that same balance (its step is zero
// there), and after 10 s, twenty times the settling time Te sqrt(h) / sqrt(H) = 0.5 s, it
// is there to within single-precision rounding: 1e-5 cm allows a hundred times that.
TEST_F(WheelWater, TheFullStreamAndTheLeakBalanceAtAQuarterOfTheCanWhenBothTimesAreEqual) {
    start(shortHeavyWheel(1, 1));
    seconds(10);
    ASSERT_TRUE(underTheStream(0)) << "can 1 left the stream at x = " << can(0).x;
    EXPECT_NEAR(can(0).level, kCanHeight / 4, 1e-5);
    EXPECT_EQ(can(1).level, 0) << "can 2 hangs below the axle, out of the stream";
    // Can 1's water sits left of the axle: the wheel turns towards larger angles.
    EXPECT_GT(model.state().wheelAngle, 91);
    EXPECT_GT(model.state().wheelSpeed, 0);
}

// With almost no leak (Te = 1000 s) the full stream fills half the can in Tf / 2 = 1 s.
// The leak meanwhile takes at most 2 sqrt(H) / Te x sqrt(H) x 1 s = 0.008 cm, and
// an Euler step of a constant inflow is exact: 2 cm, less 0.01 cm for the leak.
TEST_F(WheelWater, TheFullStreamFillsACanInTheFillTime) {
    start(shortHeavyWheel(2, 1000));
    seconds(1);
    ASSERT_TRUE(underTheStream(0));
    EXPECT_NEAR(can(0).level, kCanHeight / 2, 0.01);
}

// A full can without inflow drains as sqrt(h) = sqrt(H) (1 - t / Te): after half of
// Te = 1 s it holds H / 4 = 1 cm. The explicit Euler step's error grows by at most
// dt / 2 x h'' = dt / 2 x 2 H / Te^2 per second, 0.02 cm after 0.5 s; and as the depth
// falls along a curve bent upwards, each step lands below it, so the can is dry by Te.
TEST_F(WheelWater, AFullCanDrainsInTheEmptyTimeAsTheRootOfItsDepthFallsEvenly) {
    start(shortHeavyWheel(0.1f, 1)); // the stream beats the leak 25 times over: the can fills
    seconds(1);
    ASSERT_TRUE(underTheStream(0));
    ASSERT_EQ(can(0).level, kCanHeight) << "the can should be full";
    setFlow(0);
    seconds(0.5);
    EXPECT_NEAR(can(0).level, kCanHeight / 4, 0.02);
    seconds(0.5);
    EXPECT_EQ(can(0).level, 0) << "a full can runs dry in Te";
}

} // namespace
