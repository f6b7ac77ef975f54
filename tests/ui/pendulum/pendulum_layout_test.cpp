// Where the window's controls sit, and the texts and fonts of its named labels.
#include "pendulum_window_fixture.h"
#include "twips.h"

#include <ostream>

namespace {

using qx::test::PendulumWindowTest;

// One row of the placement table. The position is always compared, while width and height are
// compared only when they are not negative.
struct PlaceCase {
    const char* name;             // object name of the control
    int left, top, width, height; // twips; a negative width or height is not checked
};

// Names the row in test listings.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ControlPlaces : public PendulumWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

// Opens the window on the fixture's settings and compares in pixels. geometry() counts from the
// parent widget's corner, so a control inside a container must be listed relative to that
// container.
TEST_P(ControlPlaces, SitAtTheirTwipsRectangles) {
    const auto& c = GetParam();
    open();
    const QRect g = find<QWidget>(QLatin1String(c.name))->geometry();
    // The expected rectangle goes through the same twips conversion as a whole, so rounding is not
    // worked out by hand here. With -1 as a size only the corner of this rectangle is used.
    const QRect want = qx::twRect(c.left, c.top, c.width, c.height);
    EXPECT_EQ(g.topLeft(), want.topLeft());
    // The two sizes are guarded separately: lblAngle has its width of 1695 checked while its
    // height of -1 is skipped.
    if (c.width >= 0) {
        EXPECT_EQ(g.width(), want.width());
    }
    if (c.height >= 0) {
        EXPECT_EQ(g.height(), want.height());
    }
}

// The last argument turns the control name into the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Window, ControlPlaces,
    ::testing::Values(
        PlaceCase{"picPend_1", 120, 120, 4095, 3975}, PlaceCase{"picAngle", 4560, 120, 3975, 1935},
        PlaceCase{"lblTime", 4590, 2085, 3975, 375}, PlaceCase{"picPhase", 4545, 2520, 3975, 2655},
        PlaceCase{"Label1_0", 4320, 480, -1, -1}, PlaceCase{"Label1_4", 4320, 1440, -1, -1},
        PlaceCase{"Label1_5", 4320, 3240, -1, -1}, PlaceCase{"Label1_9", 4320, 4200, -1, -1},
        PlaceCase{"Label3", 4560, 5205, 3975, 375}, PlaceCase{"lblAngle", 840, 4200, 1695, -1},
        PlaceCase{"lblFriction", 840, 5280, 1695, -1},
        PlaceCase{"lblValue_1", 2520, 4200, 855, 375},
        PlaceCase{"lblValue_4", 2520, 5280, 855, 375},
        PlaceCase{"spnValue_2", 3360, 4560, 255, 375},
        PlaceCase{"spnValue_3", 3360, 4920, 255, 375}, PlaceCase{"cmdStart", 240, 5880, 1455, 495},
        PlaceCase{"fraUnits", 1800, 5760, 2535, 735}, PlaceCase{"cmdPrint", 2640, 5880, 1575, 495},
        PlaceCase{"fraChoice", 5280, 5640, 2535, 855}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected look of one label straight after opening, before any run has started.
struct LabelCase {
    const char* name;
    const char* text;
    bool bold;
    Qt::Alignment horizontal;
};

// Names the row in test listings.
void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class NamedLabels : public PendulumWindowTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(NamedLabels, UseArialAsTheyShouldBeWeighted) {
    const auto& c = GetParam();
    open();
    const auto* label = find<QLabel>(QLatin1String(c.name));
    EXPECT_EQ(label->text(), c.text);
    // QFont::family() gives the family that was asked for, not the font the system found, so this
    // holds on machines without Arial too.
    EXPECT_EQ(label->font().family(), "Arial");
    EXPECT_EQ(label->font().bold(), c.bold);
    // The mask drops the vertical bits, so a label that is also centred vertically still equals
    // plain Qt::AlignHCenter.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
}

INSTANTIATE_TEST_SUITE_P(Window, NamedLabels,
                         ::testing::Values(LabelCase{"lblTime", "0.00 Seconds", false,
                                                     Qt::AlignHCenter},
                                           LabelCase{"Label1_0", "A", true, Qt::AlignHCenter},
                                           LabelCase{"Label1_4", "E", true, Qt::AlignHCenter},
                                           LabelCase{"Label3", "ANGLE", true, Qt::AlignHCenter}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
