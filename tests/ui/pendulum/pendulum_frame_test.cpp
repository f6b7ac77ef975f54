// What a tick leaves on the screen: the pendulum picture holds exactly the frame drawn
// afresh at the latest angle, in the picture and in what was painted to the window, and
// the time label paints the same pixels as a label showing the window through it.
#include "pendulum_window_fixture.h"
#include "picture_surface.h"
#include "sims/pendulum/pendulum_drawing.h"

#include <QScreen>
#include <ostream>

namespace {

using qx::test::PendulumWindowTest;

// The frame at the angle a repaint shows, drawn once on a new picture like the shown one.
QImage freshFrame(const qx::PendulumModel& model, const qx::PictureSurface& like) {
    qx::PictureSurface frame(like.logicalSize(), like.backColor(), like.pixelRatio());
    qx::pendulum_drawing::scalePendulum(frame);
    qx::pendulum_drawing::drawPendulumFrame(frame, model.pictureAt(model.repaintAngle()));
    return frame.image().copy();
}

struct Moment {
    const char* name;
    int ticks;
    bool reset; // Stop and Reset after the ticks
};

// Names the row in test listings.
void PrintTo(const Moment& m, std::ostream* os) {
    *os << m.name;
}

class PendulumFrameAfter : public PendulumWindowTest,
                           public ::testing::WithParamInterface<Moment> {};

TEST_P(PendulumFrameAfter, PictureAndWindowHoldTheFrameDrawnAfresh) {
    const Moment& m = GetParam();
    open();
    click("cmdStart");
    ticks(m.ticks);
    if (m.reset) {
        if (window->model().running()) click("cmdExit"); // Stop
        click("cmdStart");                               // Reset
    }
    QApplication::processEvents(); // the repaint the last frame asked for

    qx::PictureBox* pend = picture("picPend_1");
    const QImage expected = freshFrame(window->model(), pend->surface());
    EXPECT_EQ(pend->image(), expected);
    // The window as painted: the picture's inside, within its two-pixel edge.
    const QImage painted = window->screen()->grabWindow(window->winId()).toImage();
    const QRect inside(pend->mapTo(window.get(), QPoint(2, 2)), expected.size());
    EXPECT_EQ(painted.copy(inside).convertToFormat(expected.format()), expected);
}

INSTANTIATE_TEST_SUITE_P(Run, PendulumFrameAfter,
                         ::testing::Values(Moment{"firstTick", 1, false},
                                           Moment{"midRun", 37, false},
                                           Moment{"lastTick", 200, false},
                                           Moment{"runEnded", 201, false},
                                           Moment{"resetAfterStop", 64, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendulumWindowTest, TimeLabelPaintsWhatATransparentLabelShows) {
    open();
    click("cmdStart");
    ticks(57);
    auto* time = find<QLabel>(QStringLiteral("lblTime"));
    ASSERT_EQ(time->text(), "5.70 Seconds");
    const QRect at = time->geometry();
    const QImage opaque = window->grab(at).toImage();
    time->setAutoFillBackground(false);
    EXPECT_EQ(window->grab(at).toImage(), opaque);
}

} // namespace
