// The wheel stays finite for every setting the dialog allows, and keeps its numbers to
// the bit wherever the explicit Euler step of the friction is stable.
#include "sims/waterwheel/waterwheel_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace {

using qx::WheelModel;
using qx::WheelSettings;

constexpr int kTenMinutes = 6000; // ticks

WheelSettings tenByTen() {
    return {.units = 1,
            .cans = 4,
            .stickLength = 100,
            .stickMass = 200,
            .canDiameter = 10,
            .canHeight = 10,
            .canMass = 50,
            .emptyTime = 10,
            .fillTime = 10,
            .friction = 0.1f};
}

WheelSettings allMaximum() {
    return {.units = 1,
            .cans = 6,
            .stickLength = 300,
            .stickMass = 2300,
            .canDiameter = 100,
            .canHeight = 100,
            .canMass = 2300,
            .emptyTime = 1000,
            .fillTime = 1000,
            .friction = 1};
}

std::string describe(const WheelSettings& s) {
    std::ostringstream out;
    out << "N " << s.cans << ", L " << s.stickLength << ", Ms " << s.stickMass << ", d "
        << s.canDiameter << ", H " << s.canHeight << ", mc " << s.canMass << ", Te " << s.emptyTime
        << ", Tf " << s.fillTime << ", f " << s.friction;
    return out.str();
}

// b dt / I of the wheel with its cans empty, the largest it reaches: water only adds inertia.
double emptyWheelDamping(const qx::WheelState& w) {
    const double R = w.wheelRadius;
    const double inertia = w.stickInertia + 2.0 * w.canMass * R * R;
    return w.dampCoef * static_cast<double>(WheelModel::kSubStep) / inertia;
}

bool allFinite(const qx::WheelState& w) {
    bool finite = std::isfinite(w.wheelAngle) && std::isfinite(w.wheelSpeed);
    for (int i = 0; i < w.cans; ++i) {
        const auto& c = w.can[static_cast<size_t>(i)];
        finite = finite && std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.level);
    }
    return finite;
}

// A run as the window drives it: Start, the flow raised at tick 10, then `ticks` ticks.
void run(WheelModel& model, const WheelSettings& s, int flowSetting, int ticks) {
    model = WheelModel(s);
    model.startRun();
    for (int tick = 1; tick <= ticks; ++tick) {
        if (tick == 10)
            for (int i = 0; i < flowSetting; ++i)
                model.flowUp();
        model.timerTick();
        model.takeEffects();
    }
}

// Everything the strip charts plotted, summed: one changed bit in any sub-step shows here.
double recordSum(const WheelModel& model) {
    double sum = 0;
    for (const auto& sample : model.record()) {
        sum += sample.speed;
        sum += sample.height;
        for (float level : sample.level)
            sum += level;
    }
    return sum;
}

struct KeptRun {
    const char* name;
    WheelSettings settings;
    int flowSetting;
    float angle;      // after a minute, degrees
    float speed;      // degrees per second
    double recordSum; // see recordSum()
};

WheelSettings changed(WheelSettings s, auto change) {
    change(s);
    return s;
}

class WheelKeptBits : public ::testing::TestWithParam<KeptRun> {};

// A bit-for-bit check, not a check of the physics (that is wheel_water_test.cpp). Where
// the numbers come from: this same run of the model as it stood before the step for very
// strong friction was added, when every sub-step was the plain explicit Euler step (the
// rows still pass on that model). Every row lies where that step is stable (the ASSERT),
// so the new step must leave it untouched. Why exactness is wanted: that change promised
// to leave stable runs exactly as they were, so data saved before it and after it agree,
// and a reordered sum, stream test or wrap shows here as a changed bit that a tolerance
// would hide. Nine significant digits name a float exactly and seventeen a double.
TEST_P(WheelKeptBits, AMinuteOfAStableRunEndsOnTheSameBits) {
    const auto& c = GetParam();
    WheelModel model(c.settings);
    ASSERT_LE(emptyWheelDamping(model.state()), WheelModel::kStableDamping);
    run(model, c.settings, c.flowSetting, 600);
    EXPECT_EQ(model.state().wheelAngle, c.angle);
    EXPECT_EQ(model.state().wheelSpeed, c.speed);
    EXPECT_EQ(recordSum(model), c.recordSum);
}

INSTANTIATE_TEST_SUITE_P(
    StableFriction, WheelKeptBits,
    ::testing::Values(KeptRun{"workedExample", tenByTen(), 20, -133.902802f, 1.68155816e-44f,
                              -15868.821159936},
                      KeptRun{"goldenRun",
                              {.units = 1,
                               .cans = 5,
                               .stickLength = 120,
                               .stickMass = 300,
                               .canDiameter = 12,
                               .canHeight = 15,
                               .canMass = 60,
                               .emptyTime = 8,
                               .fillTime = 5,
                               .friction = 0.2f},
                              20,
                              4.62282801f,
                              5.60519386e-45f,
                              5496.2560313746417},
                      // b dt / I = 1.28 with the cans empty: each step turns the friction's share
                      // of the speed round, yet shrinks it.
                      KeptRun{"frictionFlipsTheSpeedButShrinksIt",
                              changed(tenByTen(),
                                      [](WheelSettings& s) {
                                          s.stickLength = 60;
                                          s.stickMass = 30;
                                          s.canMass = 30;
                                          s.friction = 1;
                                      }),
                              10, 112.577248f, 0, 17353.147832451352},
                      KeptRun{"frictionless",
                              changed(tenByTen(),
                                      [](WheelSettings& s) {
                                          s.cans = 2;
                                          s.stickMass = 30;
                                          s.canMass = 30;
                                          s.emptyTime = 1000;
                                          s.fillTime = 0.1f;
                                          s.friction = 0;
                                      }),
                              20, -99.0640717f, 507.532288f, 302538.56247103214},
                      KeptRun{"sixCansStillTurning",
                              changed(tenByTen(),
                                      [](WheelSettings& s) {
                                          s.cans = 6;
                                          s.canHeight = 15;
                                          s.fillTime = 5;
                                      }),
                              20, -76.6103973f, -54.4892235f, -23735.690157445315}),
    [](const auto& info) { return std::string(info.param.name); });

// A uniform pick in [lo, hi] from the generator's raw output, the same on every library.
float pick(std::mt19937& random, float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(random() / 4294967296.0);
}

WheelSettings randomSettings(std::mt19937& random) {
    WheelSettings s;
    s.cans = 2 + static_cast<int>(random() % 5);
    s.stickLength = pick(random, 10, 300);
    s.stickMass = pick(random, 30, 2300);
    s.canDiameter = pick(random, 1, 100);
    s.canHeight = pick(random, 1, 100);
    s.canMass = pick(random, 30, 2300);
    s.emptyTime = pick(random, 0.1f, 1000);
    s.fillTime = pick(random, 0.1f, 1000);
    s.friction = pick(random, 0, 1);
    return s;
}

TEST(WheelStability, RandomSettingsInTheDialogsLimitsStayFiniteForTenMinutes) {
    std::mt19937 random(20261221);
    int stiff = 0;
    for (int k = 0; k < 300; ++k) {
        const WheelSettings s = randomSettings(random);
        const int flowSetting = 1 + static_cast<int>(random() % 20);
        WheelModel model(s);
        if (emptyWheelDamping(model.state()) > WheelModel::kStableDamping) ++stiff;
        model.startRun();
        for (int i = 0; i < flowSetting; ++i)
            model.flowUp();
        for (int tick = 0; tick < kTenMinutes; ++tick) {
            model.timerTick();
            model.takeEffects();
            const auto& w = model.state();
            ASSERT_TRUE(allFinite(w) && std::fabs(w.wheelSpeed) < 1e5f)
                << "case " << k << " (" << describe(s) << ", flow " << flowSetting << ") at "
                << w.wheelTime << " s: speed " << w.wheelSpeed;
        }
    }
    EXPECT_GT(stiff, 50) << "the sample should reach the friction the Euler step cannot take";
}

struct ExtremeWheel {
    const char* name;
    WheelSettings settings;
    int flowSetting;
};

class WheelExtremes : public ::testing::TestWithParam<ExtremeWheel> {};

TEST_P(WheelExtremes, StayFiniteForTenMinutesAndRecordOnlyNumbers) {
    const auto& c = GetParam();
    WheelModel model(c.settings);
    ASSERT_GT(emptyWheelDamping(model.state()), WheelModel::kStableDamping);
    model.startRun();
    for (int i = 0; i < c.flowSetting; ++i)
        model.flowUp();
    for (int tick = 0; tick < kTenMinutes; ++tick) {
        model.timerTick();
        model.takeEffects();
        ASSERT_TRUE(allFinite(model.state())) << "at " << model.state().wheelTime << " s";
    }
    // The data table is written from the record: no sample of it may be empty.
    for (const auto& sample : model.record()) {
        ASSERT_TRUE(std::isfinite(sample.speed) && std::isfinite(sample.height));
        for (float level : sample.level)
            ASSERT_TRUE(std::isfinite(level));
    }
}

INSTANTIATE_TEST_SUITE_P(StiffFriction, WheelExtremes,
                         ::testing::Values(ExtremeWheel{"allMaximumOneFlowStep", allMaximum(), 1},
                                           ExtremeWheel{"allMaximumFullFlow", allMaximum(), 20},
                                           // b dt / I is about 3000: the shortest wheel with the
                                           // biggest cans, which a trickle never makes heavy.
                                           ExtremeWheel{"lightWheelHugeCans",
                                                        changed(allMaximum(),
                                                                [](WheelSettings& s) {
                                                                    s.stickLength = 10;
                                                                    s.stickMass = 30;
                                                                    s.canMass = 30;
                                                                    s.emptyTime = 0.1f;
                                                                    s.fillTime = 0.1f;
                                                                }),
                                                        1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
