// The parameter rows: loading in either unit system, clamping, stepping and storing.
#include "driven_pendulum.h"
#include "settings_store.h"

#include <gtest/gtest.h>
#include <ostream>

#include <cmath>
#include <limits>

namespace {

using qx::PendulumModel;
using PendulumRunState = qx::RunState;
// Tests the parameter rows through the stored settings, the label texts and the recorded frames.
// Each test adjusts the store first and then calls open(), which builds the model from it; the
// other commands need that model. After every command the driver saves the model's settings back
// to the store and records its effects, so one command can be checked on both sides. The store
// keeps grams and centimetres whichever units are shown.
constexpr int kAngle = PendulumModel::kAngleRow;
constexpr int kMass = PendulumModel::kMassRow;
constexpr int kLength = PendulumModel::kLengthRow;
constexpr int kFriction = PendulumModel::kFrictionRow;

class PendulumParams : public ::testing::Test {
  protected:
    // A metric setup with every value in range and already on a step, so a test changes only the
    // settings it is about.
    PendulumParams() {
        settings["pendulum"]["pendUnits"] = 1;
        settings["pendulum"]["pendAngle"] = 30;
        settings["pendulum"]["pendMass"] = 1000;
        settings["pendulum"]["pendLength"] = 100;
        settings["pendulum"]["pendFriction"] = 0.1f;
    }
    qx::SettingsStore settings;
    qx::test::PendulumRecord view;
    // Holds references to the store and the record, so it is declared after them: they are built
    // before it and destroyed after it.
    qx::test::DrivenPendulum model{settings, view};
};

struct UnitsCase {
    const char* name;
    int units;
    float mass;   // stored, g
    float length; // stored, cm
    const char* massText;
    const char* lengthText;
    float storedMass;   // written back, g
    float storedLength; // written back, cm
};

// Names the row in test listings.
void PrintTo(const UnitsCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class LoadingRows : public PendulumParams, public ::testing::WithParamInterface<UnitsCase> {};

TEST_P(LoadingRows, ShowsRoundedClampedValuesAndStoresThemBack) {
    const auto& c = GetParam();
    settings["pendulum"]["pendUnits"] = static_cast<std::int16_t>(c.units);
    settings["pendulum"]["pendMass"] = c.mass;
    settings["pendulum"]["pendLength"] = c.length;
    model.open();
    EXPECT_EQ(view.values[kMass], c.massText);
    EXPECT_EQ(view.values[kLength], c.lengthText);
    EXPECT_NEAR(settings["pendulum"]["pendMass"], c.storedMass, 0.01);
    EXPECT_NEAR(settings["pendulum"]["pendLength"], c.storedLength, 0.001);
}

// Storing back uses the rounded value, so opening in US units can shift the setting: 1000 g is
// 35.28 oz, shown as 35 and saved as about 992 g; 70 cm is 27.56 in, shown as 27.5 and saved as
// 69.85 cm. NaN ends at the lower limit.
INSTANTIATE_TEST_SUITE_P(
    Units, LoadingRows,
    ::testing::Values(
        UnitsCase{"usSeventyCentimetres", 0, 1000, 70, "35", "27.5", 1000 * 35 / 35.28f, 69.85f},
        UnitsCase{"metricAsStored", 1, 1000, 70, "1000", "70", 1000, 70},
        UnitsCase{"metricNearestTenGrams", 1, 1235, 99.5f, "1240", "100", 1240, 100},
        UnitsCase{"metricClampedLow", 1, 2, 10, "10", "50", 10, 50},
        UnitsCase{"metricClampedHigh", 1, 9000, 500, "5000", "200", 5000, 200},
        UnitsCase{"usClampedHigh", 0, 10000, 300, "200", "80.0", 1000 * 200 / 35.28f, 203.2f},
        UnitsCase{"usClampedLow", 0, 1, 1, "1", "10.0", 1000 / 35.28f, 25.4f},
        UnitsCase{"notANumber", 1, std::numeric_limits<float>::quiet_NaN(),
                  std::numeric_limits<float>::quiet_NaN(), "10", "50", 10, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendulumParams, SwitchingUnitsChangesCaptionsValuesAndLimitsAtOnce) {
    model.open();
    EXPECT_EQ(model.caption(kMass), "Mass (g)");
    EXPECT_EQ(model.caption(kLength), "Length (cm)");
    model.chooseUnits(0);
    EXPECT_EQ(settings["pendulum"]["pendUnits"], 0);
    EXPECT_EQ(model.caption(kMass), "Mass (oz)");
    EXPECT_EQ(model.caption(kLength), "Length (in)");
    EXPECT_EQ(model.caption(kAngle), "Angle (deg)");
    EXPECT_EQ(view.values[kMass], "35"); // 1000 g
    // 100 / 2.54 = 39.37, shown to the nearest half inch. The step below starts from the rounded
    // 39.5, so 40.0 x 2.54 = 101.6 is stored.
    EXPECT_EQ(view.values[kLength], "39.5");
    EXPECT_EQ(model.row(kLength).step, 0.5f);
    EXPECT_EQ(model.row(kMass).maximum, 200);
    model.stepUp(kLength);
    EXPECT_EQ(view.values[kLength], "40.0");
    EXPECT_NEAR(settings["pendulum"]["pendLength"], 101.6, 1e-4);
}

TEST_F(PendulumParams, SteppingAtTheLimitChangesNothing) {
    settings["pendulum"]["pendAngle"] = 45;
    model.open();
    const auto frames = view.frames.size();
    // The driver refills labels only after a redraw, and then every row missing from the map. An
    // empty map after the step therefore means no redraw reached it.
    view.values.clear();
    model.stepUp(kAngle);
    EXPECT_EQ(model.row(kAngle).value, 45);
    EXPECT_TRUE(view.values.empty()) << "no label update";
    EXPECT_EQ(view.frames.size(), frames) << "no redraw";
    model.stepDown(kAngle);
    EXPECT_EQ(view.values[kAngle], "44");
    EXPECT_EQ(settings["pendulum"]["pendAngle"], 44);
    EXPECT_EQ(view.frames.size(), frames + 1);
}

TEST_F(PendulumParams, FrictionStepsStayWithinZeroAndOne) {
    settings["pendulum"]["pendFriction"] = 0;
    model.open();
    // More steps than the range holds, so the last ones push against the limit. The bounds are
    // compared without tolerance because summed float steps must not end slightly past 1 or below
    // 0.
    for (int i = 0; i < 150; ++i)
        model.stepUp(kFriction);
    EXPECT_EQ(view.values[kFriction], "1.00");
    EXPECT_LE(settings["pendulum"]["pendFriction"], 1.0f);
    for (int i = 0; i < 150; ++i)
        model.stepDown(kFriction);
    EXPECT_EQ(view.values[kFriction], "0.00");
    EXPECT_GE(settings["pendulum"]["pendFriction"], 0.0f);
}

TEST_F(PendulumParams, MassStepRedrawsTheBobLarger) {
    model.open();
    const int before = view.frames.back().bobRadius;
    // 100 steps of 10 g take the mass from 1000 to 2000 g, which is 0.4 of the 5000 g metric
    // maximum.
    for (int i = 0; i < 100; ++i)
        model.stepUp(kMass);
    EXPECT_EQ(settings["pendulum"]["pendMass"], 2000);
    EXPECT_EQ(view.frames.back().bobRadius, 13); // round(20 x sqrt(0.4)) = round(12.65)
    EXPECT_GT(view.frames.back().bobRadius, before);
}

TEST_F(PendulumParams, InputsAreLockedOutsideTheReadyState) {
    model.open();
    model.startOrReset();
    model.stepUp(kAngle);
    model.chooseUnits(0);
    EXPECT_EQ(settings["pendulum"]["pendAngle"], 30);
    EXPECT_EQ(settings["pendulum"]["pendUnits"], 1);
    // Stopping does not unlock the rows: the length stays 100 until the second startOrReset(), and
    // only then does a step bring it to 99.
    model.stop();
    model.stepDown(kLength);
    EXPECT_EQ(settings["pendulum"]["pendLength"], 100);
    model.startOrReset(); // Reset
    model.stepDown(kLength);
    EXPECT_EQ(settings["pendulum"]["pendLength"], 99);
}

struct StoredCase {
    const char* name;
    float angle, friction;         // stored
    float openAngle, openFriction; // after opening
};

// Names the row in test listings.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class OpeningPullsIntoRange : public PendulumParams,
                              public ::testing::WithParamInterface<StoredCase> {};

TEST_P(OpeningPullsIntoRange, AngleAndFriction) {
    settings["pendulum"]["pendAngle"] = GetParam().angle;
    settings["pendulum"]["pendFriction"] = GetParam().friction;
    model.open();
    EXPECT_EQ(settings["pendulum"]["pendAngle"], GetParam().openAngle);
    EXPECT_EQ(settings["pendulum"]["pendFriction"], GetParam().openFriction);
    model.startOrReset();
    // The record starts both ranges at 0, so a larger value shows that the plots were set up. The
    // comparison also fails for NaN, which a bad stored angle could otherwise carry this far.
    EXPECT_GT(view.angleRange, 0);
    EXPECT_GT(view.phaseRange, 0);
    EXPECT_TRUE(std::isfinite(view.phaseRange));
}

// 12.5 degrees survives although a step is a whole degree: the angle is clamped on opening but not
// rounded, unlike mass and length. The smallest angle is 1, not 0.
INSTANTIATE_TEST_SUITE_P(
    Stored, OpeningPullsIntoRange,
    ::testing::Values(StoredCase{"inRangeKept", 12.5f, 0.25f, 12.5f, 0.25f},
                      StoredCase{"zeroAngle", 0, 0.1f, 1, 0.1f},
                      StoredCase{"tooWide", 90, 0.1f, 45, 0.1f},
                      StoredCase{"negativeFriction", 30, -0.5f, 30, 0},
                      StoredCase{"tooMuchFriction", 30, 3, 30, 1},
                      StoredCase{"notANumber", std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::quiet_NaN(), 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendulumParams, UnknownUnitSystemOpensMetric) {
    // Replaces the fixture's 1, so the 1 expected below must have been written back by open().
    settings["pendulum"]["pendUnits"] = 7;
    model.open();
    EXPECT_EQ(settings["pendulum"]["pendUnits"], 1);
    EXPECT_EQ(model.caption(kMass), "Mass (g)");
}

} // namespace
