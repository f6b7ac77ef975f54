// The marker: snapping to the 10 ft grid, dragging with the grab offset, the keyboard
// nudge; the angle scroll bar's rounding, the angle indicator, and stored values pulled
// into range.
#include "scripted_random.h"
#include "settings_store.h"
#include "sims/trajectories/trajectories_model.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

using namespace qx;

// One row of the snapping table: a position in feet, off the grid or beyond it, and the grid point
// it must become. The name doubles as the test name, so GoogleTest needs it unique and made of
// letters, digits or underscores.
struct SnapCase {
    const char* name;
    double x, y;
    MarkerPosition snapped;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it, a failing case would print as raw bytes.
void PrintTo(const SnapCase& c, std::ostream* os) {
    *os << c.name;
}

class SnapMarker : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapMarker, ClampsToTheGridAndRoundsHalvesUp) {
    const auto& c = GetParam();
    EXPECT_EQ(snapMarker(c.x, c.y), c.snapped);
}

// NaN compares false with everything, so a clamp written with plain comparisons can let it through
// to the conversion to an integer. The last row below requires 0 on both axes instead.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A tie such as 315 is 31.5 grid steps and goes to 32, giving 320. Clamping and rounding meet at
// the edge: 996 is still inside the range but rounds to 1000, which is the last allowed grid
// point.
INSTANTIATE_TEST_SUITE_P(Cases, SnapMarker,
                         ::testing::Values(SnapCase{"FourteenRightStays", 314, 200, {310, 200}},
                                           SnapCase{"FifteenRightRoundsUp", 315, 200, {320, 200}},
                                           SnapCase{"HalfDownRoundsUp", 284.999, 195, {280, 200}},
                                           SnapCase{"BeyondLeftAndBottom", -40, -3, {0, 0}},
                                           SnapCase{"BeyondRightAndTop", 1234, 777, {1000, 500}},
                                           SnapCase{"JustInsideRightEdge", 996, 496, {1000, 500}},
                                           SnapCase{"NotANumber", kNaN, kNaN, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScrollCase {
    const char* name;
    int tenths;
    int degrees;
};
void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.name;
}

class AngleScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(AngleScroll, RoundsTenthsToWholeDegreesTiesToEven) {
    const auto& c = GetParam();
    qx::test::ScriptedRandom random;
    TrajectoryModel m({}, random);
    m.setAngleScroll(c.tenths);
    EXPECT_EQ(m.settings().angle, c.degrees);
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleScroll,
                         ::testing::Values(ScrollCase{"FortyFiveAndAHalfToEven46", 455, 46},
                                           ScrollCase{"FortyFourAndAHalfToEven44", 445, 44},
                                           ScrollCase{"JustOverAHalf", 446, 45},
                                           ScrollCase{"Zero", 0, 0}, ScrollCase{"Top", 900, 90},
                                           ScrollCase{"BeyondTheTop", 1200, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// A model with the marker at (300, 200), pressed at its centre.
class MarkerDrag : public ::testing::Test {
  protected:
    // Pressing at the centre makes the grab offset zero, so each test starts with the marker
    // already held and must release it before it can test a fresh press.
    MarkerDrag() : model(start(), random) {
        model.pressMarker(kMarkerWidthFeet / 2, kMarkerHeightFeet / 2);
    }
    static TrajectorySettings start() {
        TrajectorySettings s;
        s.targetX = 300;
        s.targetY = 200;
        return s;
    }
    // Declared before the model because members are constructed in declaration order, and the
    // model is handed this object in its constructor.
    qx::test::ScriptedRandom random;
    TrajectoryModel model;
};

// The release itself moves the marker; no moveMarker call is needed first. 300 + 14 = 314 snaps to
// 310. The second drag starts from there, so 310 + 15 = 325 goes up to 330, where a ties-to-even
// rule would give 320.
TEST_F(MarkerDrag, ReleasedFourteenFeetRightStaysFifteenRoundsUp) {
    model.releaseMarker(kMarkerWidthFeet / 2 + 14, kMarkerHeightFeet / 2);
    EXPECT_EQ(model.marker(), (MarkerPosition{310, 200}));
    EXPECT_FALSE(model.state().dragging);

    model.pressMarker(kMarkerWidthFeet / 2, kMarkerHeightFeet / 2);
    model.releaseMarker(kMarkerWidthFeet / 2 + 15, kMarkerHeightFeet / 2);
    EXPECT_EQ(model.marker(), (MarkerPosition{330, 200}));
}

TEST_F(MarkerDrag, TheGrabOffsetIsKept) {
    // Pressed 20 ft right of and 10 ft above the centre: the centre follows the pointer.
    model.releaseMarker(kMarkerWidthFeet / 2, kMarkerHeightFeet / 2);
    model.pressMarker(kMarkerWidthFeet / 2 + 20, kMarkerHeightFeet / 2 - 10);
    // Pointer y grows downward while marker y grows upward. The pointer travels 101 right and 52
    // down from the grab point, so the centre goes to (401, 148), which snaps to (400, 150).
    model.moveMarker(kMarkerWidthFeet / 2 + 20 + 101, kMarkerHeightFeet / 2 - 10 + 52);
    EXPECT_EQ(model.marker(), (MarkerPosition{400, 150}));
}

TEST_F(MarkerDrag, MovesOnlyWhileHeldAndStopsAtTheEdges) {
    model.moveMarker(kMarkerWidthFeet / 2 - 5000, kMarkerHeightFeet / 2 + 5000);
    EXPECT_EQ(model.marker(), (MarkerPosition{0, 0}));
    model.moveMarker(kMarkerWidthFeet / 2 + 5000, kMarkerHeightFeet / 2 - 5000);
    EXPECT_EQ(model.marker(), (MarkerPosition{1000, 500}));
    // Pointer positions are relative to the marker where it now stands, not where it was pressed.
    // Releasing at its centre is therefore a move of zero and leaves it at (1000, 500).
    model.releaseMarker(kMarkerWidthFeet / 2, kMarkerHeightFeet / 2);
    model.moveMarker(kMarkerWidthFeet / 2 - 200, kMarkerHeightFeet / 2);
    EXPECT_EQ(model.marker(), (MarkerPosition{1000, 500}));
}

TEST_F(MarkerDrag, PressingHidesTheMessage) {
    // Ends the press made by the fixture, so that the press after the shot is a new one.
    model.releaseMarker(kMarkerWidthFeet / 2, kMarkerHeightFeet / 2);
    model.takeShot();
    ASSERT_TRUE(model.state().messageVisible);
    model.pressMarker(1, 1);
    EXPECT_FALSE(model.state().messageVisible);
    EXPECT_TRUE(model.state().dragging);
}

TEST(MarkerNudge, StepsTenFeetAndStopsAtTheEdges) {
    qx::test::ScriptedRandom random;
    TrajectorySettings s;
    s.targetX = 990;
    s.targetY = 10;
    TrajectoryModel m(s, random);
    // The arguments count grid steps, not feet: 990 + 10 reaches the right edge and 10 - 10 the
    // bottom. The second nudge must change nothing on either axis.
    m.nudgeMarker(+1, -1);
    EXPECT_EQ(m.marker(), (MarkerPosition{1000, 0}));
    m.nudgeMarker(+1, -1);
    EXPECT_EQ(m.marker(), (MarkerPosition{1000, 0}));
}

TEST(AngleIndicator, FreeEndFollowsTheAngleInAPictureWhoseYGrowsDown) {
    const IndicatorEnd flat = angleIndicatorEnd(0, 600, 600, 0);
    EXPECT_DOUBLE_EQ(flat.x, 600);
    EXPECT_DOUBLE_EQ(flat.y, 600);
    // The fixed end is (0, 600) and the length 600, so the free end is (600 cos a, 600 - 600 sin
    // a). The checks at 90 and 45 degrees allow 0.01 because the sine and cosine are not exact
    // there.
    const IndicatorEnd up = angleIndicatorEnd(0, 600, 600, 90);
    EXPECT_NEAR(up.x, 0, 0.01);
    EXPECT_NEAR(up.y, 0, 0.01);
    const IndicatorEnd diagonal = angleIndicatorEnd(0, 600, 600, 45);
    EXPECT_NEAR(diagonal.x, 424.26, 0.01);
    EXPECT_NEAR(diagonal.y, 600 - 424.26, 0.01);
}

TEST(Settings, StoredValuesArePulledIntoRangeAndTheMarkerSnapped) {
    qx::SettingsStore store;
    store["trajectories"]["arrowAngle"] = 120;
    store["trajectories"]["arrowSpeed"] = -4;
    store["trajectories"]["arrowTargetX"] = 1203;
    store["trajectories"]["arrowTargetY"] = 245;
    TrajectorySettings s = qx::loadSettings<qx::TrajectorySettings>(store.section("trajectories"));
    // The fields are in the order angle, speed, x, y. 1203 is clamped to 1000, and 245 is in range
    // but off the grid, so it snaps up to 250.
    EXPECT_EQ(s, (TrajectorySettings{90, 0, 1000, 250}));

    store["trajectories"]["arrowAngle"] = -1;
    store["trajectories"]["arrowSpeed"] = 301;
    store["trajectories"]["arrowTargetX"] = -7;
    store["trajectories"]["arrowTargetY"] = 501;
    s = qx::loadSettings<qx::TrajectorySettings>(store.section("trajectories"));
    EXPECT_EQ(s, (TrajectorySettings{0, 300, 0, 500}));

    // These values are in range and on the grid, so loading has nothing to correct and the round
    // trip must return them unchanged.
    s = {37, 150, 640, 120};
    saveSettings(s, store["trajectories"]);
    EXPECT_EQ(qx::loadSettings<qx::TrajectorySettings>(store.section("trajectories")), s);
}

} // namespace
