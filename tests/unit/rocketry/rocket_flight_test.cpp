// The closed-form results of the worked examples, the descent rule, the results as the
// labels show them, and the flight state through its phases.
#include "format.h"
#include "sims/rocketry/rocket_flight.h"
#include "sims/rocketry/rocket_units.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace qx;

struct Figure {
    const char* name;
    float thrust, burnTime, mass; // N, s, g
    bool chute;
    float FlightDerived::*field;
    double expected;
    double tolerance; // half a unit of the figure's last digit
};
void PrintTo(const Figure& f, std::ostream* os) {
    *os << f.name;
}

class WorkedExample : public ::testing::TestWithParam<Figure> {};

TEST_P(WorkedExample, GivesTheFigure) {
    const Figure& f = GetParam();
    const FlightDerived d = computeFlight(f.thrust, f.burnTime, f.mass, f.chute);
    EXPECT_NEAR(d.*f.field, f.expected, f.tolerance);
}

// Thrust 10 N, burn 5 s, 204 g with a parachute; thrust 2 N, burn 1 s, 100 g with one.
INSTANTIATE_TEST_SUITE_P(
    Figures, WorkedExample,
    ::testing::Values(
        Figure{"Big_Weight", 10, 5, 204, true, &FlightDerived::weight, 2.001, 0.0005},
        Figure{"Big_Ratio", 10, 5, 204, true, &FlightDerived::ratio, 4.997, 0.0005},
        Figure{"Big_BurnoutSpeed", 10, 5, 204, true, &FlightDerived::burnoutSpeed, 196.0, 0.05},
        Figure{"Big_BurnoutAlt", 10, 5, 204, true, &FlightDerived::burnoutAlt, 490.1, 0.05},
        Figure{"Big_ApogeeTime", 10, 5, 204, true, &FlightDerived::apogeeTime, 24.98, 0.005},
        Figure{"Big_MaxAlt", 10, 5, 204, true, &FlightDerived::maxAlt, 2449, 0.5},
        Figure{"Big_LimitTime", 10, 5, 204, true, &FlightDerived::limitTime, 26.51, 0.005},
        Figure{"Big_LimitAlt", 10, 5, 204, true, &FlightDerived::limitAlt, 2437.6, 0.05},
        Figure{"Big_LandTime", 10, 5, 204, true, &FlightDerived::landTime, 189.0, 0.05},
        Figure{"Big_DescentSpeed", 10, 5, 204, true, &FlightDerived::descentSpeed, -15, 0},
        Figure{"Big_NoChuteDescent", 10, 5, 204, false, &FlightDerived::descentSpeed, -60, 0},
        Figure{"Small_MaxAlt", 2, 1, 100, true, &FlightDerived::maxAlt, 10.39, 0.005},
        Figure{"Small_ApogeeTime", 2, 1, 100, true, &FlightDerived::apogeeTime, 2.04, 0.005},
        // The free fall lands at 3.49 s at -14.28 m/s, slower than the limit.
        Figure{"Small_LandTime", 2, 1, 100, true, &FlightDerived::landTime, 3.49, 0.005},
        Figure{"Small_DescentSpeed", 2, 1, 100, true, &FlightDerived::descentSpeed, -14.28, 0.005},
        Figure{"Small_LimitTimeIsLandTime", 2, 1, 100, true, &FlightDerived::limitTime, 3.49,
               0.005},
        Figure{"Small_LimitAltIsGround", 2, 1, 100, true, &FlightDerived::limitAlt, 0, 0}));

struct Shown {
    const char* name;
    float thrust, burnTime, mass;
    bool chute;
    int units;
    std::string descent, flightTime, maxAlt, maxSpeed;
};
void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.name;
}

class ResultLabels : public ::testing::TestWithParam<Shown> {};

TEST_P(ResultLabels, ShowTheRoundedFigures) {
    const Shown& s = GetParam();
    const FlightDerived d = computeFlight(s.thrust, s.burnTime, s.mass, s.chute);
    const UnitInfo u = unitInfo(s.units);
    const auto len = [&](float v, const char* unit) {
        return qx::formatMask(v * u.lengthFactor, "####0") + " " + unit;
    };
    EXPECT_EQ(len(d.descentSpeed, u.speedUnit), s.descent);
    EXPECT_EQ(qx::formatMask(d.landTime, "###0.0") + " s", s.flightTime);
    EXPECT_EQ(len(d.maxAlt, u.distanceUnit), s.maxAlt);
    EXPECT_EQ(len(d.burnoutSpeed, u.speedUnit), s.maxSpeed);
}

INSTANTIATE_TEST_SUITE_P(Labels, ResultLabels,
                         ::testing::Values(Shown{"BigMetric", 10, 5, 204, true, 1, "-15 m/s",
                                                 "189.0 s", "2449 m", "196 m/s"},
                                           Shown{"BigUS", 10, 5, 204, true, 0, "-49 ft/s",
                                                 "189.0 s", "8035 ft", "643 ft/s"},
                                           Shown{"SmallMetric", 2, 1, 100, true, 1, "-14 m/s",
                                                 "3.5 s", "10 m", "10 m/s"}));

TEST(FlightState, FollowsThePhasesToTouchdown) {
    const FlightDerived d = computeFlight(10, 5, 204, true);
    FlightPoint p = launchPoint(d);
    EXPECT_NEAR(p.netForce, 10 - 2.00124, 1e-4);

    p.time = 2.5f; // half the burn: half the burnout speed, a quarter of its altitude
    EXPECT_FALSE(advanceState(d, p).burnout);
    EXPECT_EQ(p.phase, kPowered);
    EXPECT_NEAR(p.speed, d.burnoutSpeed / 2, 1e-3);
    EXPECT_NEAR(p.altitude, d.burnoutAlt / 4, 1e-2);

    p.time = 5; // burnout: the weight alone pulls, still rising
    FlightEvents ev = advanceState(d, p);
    EXPECT_TRUE(ev.burnout);
    EXPECT_FALSE(ev.falling);
    EXPECT_EQ(p.phase, kCoasting);
    EXPECT_FLOAT_EQ(p.netForce, -d.weight);
    EXPECT_NEAR(p.altitude, d.burnoutAlt, 1e-2);

    // Halfway from the top to the limit the drag has taken half the weight.
    p.time = (d.apogeeTime + d.limitTime) / 2;
    ev = advanceState(d, p);
    EXPECT_TRUE(ev.falling);
    EXPECT_NEAR(p.netForce, -d.weight / 2, 1e-3);

    p.time = 100; // at the limit speed
    advanceState(d, p);
    EXPECT_EQ(p.phase, kDescending);
    EXPECT_FLOAT_EQ(p.netForce, 0);
    EXPECT_FLOAT_EQ(p.speed, -15);
    EXPECT_NEAR(p.altitude, d.limitAlt - 15 * (100 - d.limitTime), 0.05);

    p.time = 200; // past touchdown: held on the ground at the flight time
    EXPECT_TRUE(advanceState(d, p).landed);
    EXPECT_FLOAT_EQ(p.time, d.landTime);
    EXPECT_FLOAT_EQ(p.altitude, 0);
    EXPECT_FLOAT_EQ(p.speed, -15);
}

TEST(FlightState, OneCallRunsEveryPhaseItReaches) {
    // A time past touchdown straight from the pad: burnout, limit and landing at once.
    const FlightDerived d = computeFlight(2, 1, 100, false);
    FlightPoint p = launchPoint(d);
    p.time = 10;
    const FlightEvents ev = advanceState(d, p);
    EXPECT_TRUE(ev.burnout);
    EXPECT_TRUE(ev.landed);
    EXPECT_EQ(p.phase, kDescending);
    EXPECT_FLOAT_EQ(p.time, d.landTime);
    EXPECT_FLOAT_EQ(p.speed, d.descentSpeed);
}

TEST(SkyPictures, ClimbFromThePadUntilTheChuteTouchesTheTop) {
    // Sky 6735, rocket 1095, parachute 975, overlap 240 (twips).
    const PictureTops pad = pictureTops(6735, 1095, 975, 240, 0, 2449);
    EXPECT_DOUBLE_EQ(pad.rocket, 6735 - 1095);
    EXPECT_DOUBLE_EQ(pad.smoke, 6735);
    const PictureTops top = pictureTops(6735, 1095, 975, 240, 2449, 2449);
    EXPECT_DOUBLE_EQ(top.chute, 0);
    EXPECT_DOUBLE_EQ(top.rocket, 975 - 240);
    EXPECT_DOUBLE_EQ(top.smoke, top.rocket + 1095);
}

} // namespace
