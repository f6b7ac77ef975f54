// What the window draws: the pendulum through its hidden twin, the plots and their zero
// lines, clamped start values, and the redraw from the sample record.
#include "palette.h"
#include "pendulum_window_fixture.h"

#include <QImage>
#include <cmath>
#include <ostream>

namespace {

using qx::test::PendulumWindowTest;

// Reads the pixel that holds a point given in the picture's own coordinates. Flooring picks the
// containing pixel, so a device position of 12.7 reads pixel 12. The point must lie inside the
// image, as QImage::pixel has no useful answer outside it.
QRgb pixelAt(qx::PictureBox* box, double x, double y) {
    const QPointF d = box->surface().toDevice(x, y);
    return box->image().pixel(qFloor(d.x()), qFloor(d.y()));
}

// Looks for an exact match of an opaque colour, so a blended shade of it does not count. The scan
// stops at the first hit.
bool hasColour(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour.rgb()) return true;
    return false;
}

// Metric units and a 100 cm string are set before open(), and the 30 degrees come from the
// fixture. The bob is then at x = 100 sin 30 = 50 and y = -100 cos 30 = -86.6, with y negative
// below the support.
TEST_F(PendulumWindowTest, PendulumHangsAtTheReleaseAngleUnderItsSupport) {
    env.settings["pendulum"]["pendUnits"] = 1;
    env.settings["pendulum"]["pendLength"] = 100;
    open();
    auto* pend = picture("picPend_1");
    // 30 degrees on a 100 cm string: the bob centre at (50, -87).
    EXPECT_EQ(pixelAt(pend, 50, -87), qx::qbColor(11).rgb());
    // The mirrored point must stay background, which catches a swing drawn to the wrong side.
    EXPECT_EQ(pixelAt(pend, -50, -87), QColor(Qt::white).rgb());
    EXPECT_EQ(pixelAt(pend, 0, -3), qx::qbColor(12).rgb());    // the support
    EXPECT_EQ(pixelAt(pend, 25, -43.5), qx::qbColor(0).rgb()); // half way down the string
}

TEST_F(PendulumWindowTest, ZeroLinesCrossTheMiddleOfThePlots) {
    open();
    click("cmdStart");
    auto* angle = picture("picAngle");
    auto* phase = picture("picPhase");
    const auto* linAngleX = find<QWidget>(QStringLiteral("linAngleX"));
    const auto* linPhaseX = find<QWidget>(QStringLiteral("linPhaseX"));
    const auto* linPhaseY = find<QWidget>(QStringLiteral("linPhaseY"));
    // QRect::center() works in whole pixels and the half height may be fractional, so the line may
    // be up to 1.5 pixels off the exact middle.
    EXPECT_NEAR(linAngleX->geometry().center().y(), angle->height() / 2.0, 1.5);
    EXPECT_EQ(linAngleX->width(), angle->image().width());
    EXPECT_NEAR(linPhaseX->geometry().center().y(), phase->height() / 2.0, 1.5);
    EXPECT_NEAR(linPhaseY->geometry().center().x(), phase->width() / 2.0, 1.5);
    EXPECT_EQ(linPhaseY->height(), phase->image().height());
}

// Curve colour is looked for after 20 ticks, then again after a stop and a reset. The stop has to
// come first, because cmdStart acts as Reset only once the run has ended.
TEST_F(PendulumWindowTest, TicksDrawBothCurvesAndResetClearsThem) {
    open();
    click("cmdStart");
    ticks(20);
    EXPECT_TRUE(hasColour(picture("picAngle")->image(), qx::qbColor(12)));
    EXPECT_TRUE(hasColour(picture("picPhase")->image(), qx::qbColor(12)));
    click("cmdExit");
    click("cmdStart"); // Reset
    EXPECT_FALSE(hasColour(picture("picAngle")->image(), qx::qbColor(12)));
    EXPECT_FALSE(hasColour(picture("picPhase")->image(), qx::qbColor(12)));
}

// Stops partway through a run, at 37 ticks, so that there is a curve to rebuild and a bob position
// that differs from the release.
TEST_F(PendulumWindowTest, UncoveringRedrawsTheLatestPendulumAndBothCurves) {
    open();
    click("cmdStart");
    ticks(37);
    // Deep copies, so painting over the pictures below cannot change what they are compared with.
    const QImage pend = picture("picPend_1")->image().copy();
    const QImage angle = picture("picAngle")->image().copy();
    const QImage phase = picture("picPhase")->image().copy();
    for (const char* name : {"picPend_1", "picAngle", "picPhase"})
        picture(name)->image().fill(Qt::gray); // as if the pictures had been lost
    // No tick is sent between hiding and showing, so the pictures have to be rebuilt from what the
    // window already holds.
    window->hide();
    window->show();
    EXPECT_EQ(picture("picPend_1")->image(), pend);
    EXPECT_EQ(picture("picAngle")->image(), angle);
    EXPECT_EQ(picture("picPhase")->image(), phase);
}

// Out-of-range values for the store, with the label texts expected once they have been pulled to
// the nearest limit.
struct BadStore {
    const char* name;
    float angle, friction, mass, length; // as stored (metric)
    const char* angleText;
    const char* frictionText;
    const char* massText;
    const char* lengthText;
};

// Names the row in test listings.
void PrintTo(const BadStore& c, std::ostream* os) {
    *os << c.name;
}

class OpeningWithBadSettings : public PendulumWindowTest,
                               public ::testing::WithParamInterface<BadStore> {};

// Metric units keep the labels in the same units as the store, so the expected texts are the
// limits themselves. The run that follows checks that the limits also give a motion that can be
// computed and plotted.
TEST_P(OpeningWithBadSettings, PullsValuesIntoRangeAndPlotsStayFinite) {
    const auto& c = GetParam();
    env.settings["pendulum"]["pendUnits"] = 1;
    env.settings["pendulum"]["pendAngle"] = c.angle;
    env.settings["pendulum"]["pendFriction"] = c.friction;
    env.settings["pendulum"]["pendMass"] = c.mass;
    env.settings["pendulum"]["pendLength"] = c.length;
    open();
    EXPECT_EQ(text("lblValue_1"), c.angleText);
    EXPECT_EQ(text("lblValue_2"), c.massText);
    EXPECT_EQ(text("lblValue_3"), c.lengthText);
    EXPECT_EQ(text("lblValue_4"), c.frictionText);
    click("cmdStart");
    // 200 ticks take samples and the 201st ends the run, so the whole run is covered.
    ticks(201);
    EXPECT_TRUE(std::isfinite(window->model().theta()));
    const auto geometry = find<QWidget>(QStringLiteral("linPhaseX"))->geometry();
    // The horizontal zero line must lie strictly inside the phase plot, not on or beyond an edge.
    EXPECT_GT(geometry.top(), 0);
    EXPECT_LT(geometry.top(), picture("picPhase")->height());
}

// Zero and negative values both end on the lower limits. An angle of -30 becomes 1, not 30, so the
// sign is not simply dropped.
INSTANTIATE_TEST_SUITE_P(
    Stored, OpeningWithBadSettings,
    ::testing::Values(BadStore{"allZero", 0, 0, 0, 0, "1", "0.00", "10", "50"},
                      BadStore{"allHuge", 900, 7, 1e6f, 1e6f, "45", "1.00", "5000", "200"},
                      BadStore{"negative", -30, -1, -5, -70, "1", "0.00", "10", "50"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
