// A whole run with fixed parameters checked against values worked out once and kept:
// any change to the order of the Euler sub-steps, the sums or the stream test shows here.
#include "sims/waterwheel/waterwheel_model.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(WheelGoldenRun, FlowRaisedToTwentyAtTickTenReachesTheKeptStateAtTickHundred) {
    qx::WheelSettings s;
    s.units = 1;
    s.cans = 5;
    s.stickLength = 120;
    s.stickMass = 300;
    s.canDiameter = 12;
    s.canHeight = 15;
    s.canMass = 60;
    s.emptyTime = 8;
    s.fillTime = 5;
    s.friction = 0.2f;
    qx::WheelModel model;
    model.initWheel(s);
    model.startRun();
    for (int tick = 1; tick <= 100; ++tick) {
        if (tick == 10)
            for (int i = 0; i < 20; ++i)
                model.flowUp();
        model.timerTick();
    }
    model.takeEffects();
    const auto& w = model.state();
    EXPECT_NEAR(w.wheelTime, 10.0, 1e-3);
    EXPECT_NEAR(w.wheelAngle, -13.3792782, 1e-3);
    EXPECT_NEAR(w.wheelSpeed, 33.9813423, 1e-3);
    const std::array<float, 5> levels{0, 0, 0.501278937f, 0.476071626f, 0};
    const std::array<float, 5> heights{-13.8837528f, 51.2243233f, 45.5422287f, -23.0775852f,
                                       -59.8050079f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(w.can[i].level, levels[i], 1e-4) << "can " << i + 1;
        EXPECT_NEAR(w.can[i].y, heights[i], 1e-3) << "can " << i + 1;
    }
}

} // namespace
