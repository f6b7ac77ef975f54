// The run: the 20-second rule, the sample record, and the physics of friction and mass.
#include "driven_pendulum.h"
#include "legacy_pi.h"
#include "settings_store.h"

#include <gtest/gtest.h>
#include <ostream>

#include <algorithm>
#include <cmath>

namespace {

using qx::PendulumModel;
using PendulumRunState = qx::RunState;

// A metric pendulum opened, ready to start.
class PendulumRun : public ::testing::Test {
  protected:
    void open(float angle, float length, float friction, float mass = 1000) {
        settings["pendulum"]["pendUnits"] = 1;
        settings["pendulum"]["pendAngle"] = angle;
        settings["pendulum"]["pendLength"] = length;
        settings["pendulum"]["pendFriction"] = friction;
        settings["pendulum"]["pendMass"] = mass;
        model.open();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            model.timerTick();
    }
    // Largest |angle| in degrees among the samples with time in [from, to].
    float amplitude(float from, float to) const {
        float a = 0;
        for (const auto& s : model.samples())
            if (s.time >= from && s.time <= to)
                a = std::max(a, std::fabs(static_cast<float>(s.theta / qx::kLegacyDegToRad)));
        return a;
    }
    float period() const {
        return static_cast<float>(
            2 * M_PI * std::sqrt(*settings.section("pendulum").get("pendLength") / 980.0));
    }

    qx::SettingsStore settings;
    qx::test::PendulumRecord view;
    qx::test::DrivenPendulum model{settings, view};
};

TEST_F(PendulumRun, LeftAloneStopsAfterTwoHundredTicksShowingTwentySeconds) {
    open(30, 100, 0.1f);
    model.startOrReset();
    ASSERT_EQ(model.state(), PendulumRunState::Running);
    ticks(200);
    EXPECT_EQ(model.state(), PendulumRunState::Running);
    EXPECT_EQ(model.sampleCount(), 200);
    const auto framesBefore = view.frames.size();

    model.timerTick(); // the next step would pass 20 s
    EXPECT_EQ(model.state(), PendulumRunState::Done);
    // Four hundred single-precision steps of 0.05 s fall a little short of 20 (19.99998):
    // that shortfall is why the run stops only when the 401st step would pass 20.
    float fourHundredSteps = 0;
    for (int i = 0; i < 400; ++i)
        fourHundredSteps += 0.05f;
    ASSERT_LT(fourHundredSteps, 20.0f);
    EXPECT_EQ(model.simTime(), fourHundredSteps);
    EXPECT_EQ(model.timeText(), "20.00 Seconds");
    EXPECT_EQ(view.times.back(), "20.00 Seconds");
    EXPECT_EQ(model.samples().size(), 201u);
    EXPECT_EQ(view.frames.size(), framesBefore) << "the stopping tick draws nothing";
    EXPECT_EQ(view.segments.size(), 200u);
    EXPECT_EQ(view.states.back(), PendulumRunState::Done);

    model.timerTick(); // a late tick after the stop changes nothing
    EXPECT_EQ(model.samples().size(), 201u);
}

TEST_F(PendulumRun, StartRecordsTheReleaseAndTheFirstSegmentsLeaveIt) {
    open(20, 100, 0);
    model.startOrReset();
    ASSERT_EQ(model.samples().size(), 1u);
    EXPECT_EQ(model.samples()[0].time, 0);
    EXPECT_FLOAT_EQ(model.samples()[0].theta, static_cast<float>(20 * qx::kLegacyDegToRad));
    EXPECT_EQ(view.times.back(), "0.00 Seconds");
    EXPECT_FLOAT_EQ(view.angleRange, 20);
    EXPECT_FLOAT_EQ(view.phaseRange, 20 * std::sqrt(9.8f));

    model.timerTick();
    ASSERT_EQ(view.segments.size(), 1u);
    const auto& [angle, phase] = view.segments[0];
    EXPECT_FLOAT_EQ(angle.x1, 0);
    EXPECT_NEAR(angle.y1, 20, 1e-4);
    EXPECT_FLOAT_EQ(angle.x2, 0.1f);
    EXPECT_LT(angle.y2, 20); // falling back towards the vertical
    EXPECT_NEAR(phase.x1, 20, 1e-4);
    EXPECT_EQ(phase.y1, 0);
    EXPECT_LT(phase.y2, 0);
    EXPECT_EQ(view.times.back(), "0.10 Seconds");
}

struct SwingCase {
    const char* name;
    float angle;  // degrees
    float length; // cm
};

// Names the row in test listings.
void PrintTo(const SwingCase& c, std::ostream* os) {
    *os << c.name;
}

class FrictionlessSwing : public PendulumRun, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(FrictionlessSwing, KeepsItsAmplitudeForTwentySeconds) {
    open(GetParam().angle, GetParam().length, 0);
    model.startOrReset();
    ticks(201);
    ASSERT_EQ(model.state(), PendulumRunState::Done);
    // Over the last full period the swing still reaches the release angle. The midpoint
    // rule gains a little energy: on a linear swing each step multiplies the amplitude by
    // sqrt(1 + (w dt)^4 / 4), so 400 steps allow at most that growth (here up to 13 %).
    const double wdt = 0.05 * std::sqrt(980.0 / GetParam().length);
    const double growth = std::pow(1 + std::pow(wdt, 4) / 4, 400 / 2.0);
    const float a = amplitude(20 - period(), 20);
    EXPECT_GE(a, 0.99 * GetParam().angle);
    EXPECT_LE(a, 1.01 * growth * GetParam().angle);
}

INSTANTIATE_TEST_SUITE_P(Swings, FrictionlessSwing,
                         ::testing::Values(SwingCase{"smallShort", 10, 50},
                                           SwingCase{"wideLong", 45, 200},
                                           SwingCase{"middle", 30, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendulumRun, FullFrictionDiesOutWithinAFewPeriods) {
    open(45, 100, 1);
    model.startOrReset();
    ticks(201);
    EXPECT_LT(amplitude(3 * period(), 20), 0.01f * 45);
}

TEST_F(PendulumRun, MassChangesOnlyTheBobSize) {
    open(30, 120, 0.3f, 10);
    model.startOrReset();
    ticks(201);
    const auto light = model.samples();
    const int lightRadius = model.bobRadius();

    qx::test::PendulumRecord otherView;
    qx::test::DrivenPendulum heavy(settings, otherView);
    settings["pendulum"]["pendMass"] = 5000;
    heavy.open();
    heavy.startOrReset();
    for (int i = 0; i < 201; ++i)
        heavy.timerTick();

    ASSERT_EQ(heavy.samples().size(), light.size());
    for (size_t i = 0; i < light.size(); ++i) {
        EXPECT_NEAR(heavy.samples()[i].theta, light[i].theta, 1e-5) << "sample " << i;
        EXPECT_NEAR(heavy.samples()[i].omega, light[i].omega, 1e-4) << "sample " << i;
    }
    EXPECT_EQ(lightRadius, 1);        // round(20 x sqrt(10 / 5000)) = round(0.89)
    EXPECT_EQ(heavy.bobRadius(), 20); // round(20 x sqrt(1))
    EXPECT_EQ(otherView.frames.back().bobRadius, 20);
}

TEST_F(PendulumRun, RunStatesFollowStartStopAndReset) {
    open(30, 100, 0.1f);
    EXPECT_EQ(model.state(), PendulumRunState::Ready);
    EXPECT_EQ(view.clicks, 1) << "opening clicks";
    EXPECT_FALSE(model.stop()) << "Exit closes the window when no run is going";

    model.startOrReset();
    EXPECT_EQ(model.state(), PendulumRunState::Running);
    EXPECT_EQ(view.clicks, 2);
    model.startOrReset(); // the button is hidden while running: nothing happens
    EXPECT_EQ(view.clicks, 2);
    ticks(5);

    EXPECT_TRUE(model.stop());
    EXPECT_EQ(model.state(), PendulumRunState::Done);
    EXPECT_EQ(view.times.back(), "0.50 Seconds");
    EXPECT_EQ(model.sampleCount(), 5);

    model.startOrReset();
    EXPECT_EQ(model.state(), PendulumRunState::Ready);
    EXPECT_EQ(view.clicks, 3);
    EXPECT_EQ(view.times.back(), "0.00 Seconds");
    EXPECT_EQ(model.sampleCount(), 0);
    EXPECT_FLOAT_EQ(model.repaintAngle(), 30)
        << "after Reset the pendulum hangs at the release angle";
    EXPECT_EQ(view.plotClears, 2); // opening and this Reset
    EXPECT_EQ((std::vector{PendulumRunState::Ready, PendulumRunState::Running,
                           PendulumRunState::Done, PendulumRunState::Ready}),
              view.states);
}

TEST_F(PendulumRun, RepaintAngleIsTheLastSample) {
    open(30, 100, 0);
    EXPECT_FLOAT_EQ(model.repaintAngle(), 30);
    model.startOrReset();
    ticks(3);
    EXPECT_FLOAT_EQ(model.repaintAngle(), view.frames.back().angle);
}

TEST(PendulumPicture, BobHangsAtTheRoundedStringEnd) {
    qx::SettingsStore settings{};
    settings["pendulum"]["pendUnits"] = 1;
    settings["pendulum"]["pendAngle"] = 30;
    settings["pendulum"]["pendLength"] = 100;
    settings["pendulum"]["pendMass"] = 1250;
    qx::test::PendulumRecord view;
    qx::test::DrivenPendulum model(settings, view);
    model.open();
    const auto p = model.pictureAt(30);
    EXPECT_EQ(p.bobX, 50);      // 100 sin 30
    EXPECT_EQ(p.bobY, -87);     // -100 cos 30 = -86.6
    EXPECT_EQ(p.bobRadius, 10); // 20 x sqrt(1250 / 5000)
    EXPECT_EQ(model.pictureAt(-90).bobX, -100);
}

} // namespace
