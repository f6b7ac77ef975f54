// The Trajectories window on fake services: opening with stored values, shots and their
// messages and sounds, clearing, the angle scroll bar's rounding, dragging the marker
// with the mouse and the keyboard, the tab order, what the landscape report prints and
// what the grid's CSV holds.
#include "data_export.h"
#include "picture_box.h"
#include "recorder_surface.h"
#include "sims/trajectories/trajectories_marker.h"
#include "sims/trajectories/trajectories_report.h"
#include "sims/trajectories/trajectories_window.h"
#include "sound_buffer.h"
#include "window_test.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace qx {
namespace {

// Drives a real Trajectories window through its widgets and checks the labels, the model behind
// them, and what the fake sound, dialog, print and help services recorded. The constructor puts a
// 45 degree, 100 ft/s shot and a marker at (500, 250) in the settings, and a test that needs other
// values overwrites them before open(), since the window takes them over as it opens. From then on
// a test acts by clicks, scroll bar values, keys or synthetic mouse events. Path drawing is judged
// by counting pixels of the path's colour, so the path tests need no stored image.
class TrajectoriesWindowTest : public test::WindowTest<TrajectoriesWindow> {
  protected:
    TrajectoriesWindowTest() {
        auto& st = env.settings;
        st["trajectories"]["arrowAngle"] = 45;
        st["trajectories"]["arrowSpeed"] = 100;
        st["trajectories"]["arrowTargetX"] = 500;
        st["trajectories"]["arrowTargetY"] = 250;
    }
    MarkerPicture* marker() { return find<MarkerPicture>(QStringLiteral("imgMark")); }
    QScrollBar* bar(const QString& name) { return find<QScrollBar>(name); }
    // isVisible() is true only when the label and its parents are shown, so this answers false
    // before open() whatever the label's own state.
    bool messageShown() { return find<QLabel>(QStringLiteral("lblMessage"))->isVisible(); }
    // A mouse event on the marker, with the left button held for presses and moves.
    void mouse(QEvent::Type type, QPoint at) {
        // Qt reports in buttons() the state after the event, so a release of the left button
        // carries none, while a press or a move still carries it.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The point is local to the marker, and the global position is worked out from where the
        // marker stands at the time of the call. After a move has shifted the marker, the same
        // local point therefore names another place on the screen.
        QMouseEvent e(type, QPointF(at), marker()->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(marker(), &e);
    }
    // Pixels of path colour on the grid picture.
    int pathPixels() {
        // This reads the picture's own image rather than a grab of the window, so controls lying
        // over the grid, such as the marker and the grid lines, aren't counted.
        const QImage& image = find<PictureBox>(QStringLiteral("picGrid"))->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(0, 0, 128) ? 1 : 0;
        return n;
    }
    // Loads the named sound so that a test can compare it with the buffer the window handed to the
    // sound service.
    SoundBuffer wav(const char* name) { return LoadSoundBuffer(QString::fromLatin1(name)); }
};

TEST_F(TrajectoriesWindowTest, OpensWithTitleSizeStoredValuesAndHelpTopic) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Trajectories"));
    EXPECT_EQ(window->size(), QSize(tw(9030), tw(6780)));
    EXPECT_EQ(text(QStringLiteral("lblAngle")), QStringLiteral("45.0"));
    EXPECT_EQ(text(QStringLiteral("lblSpeed")), QStringLiteral("100"));
    EXPECT_EQ(text(QStringLiteral("lblMarkX")), QStringLiteral("500"));
    EXPECT_EQ(text(QStringLiteral("lblMarkY")), QStringLiteral("250"));
    // The angle bar counts tenths of a degree, so 45 degrees is 450, while the speed bar counts
    // whole units.
    EXPECT_EQ(bar(QStringLiteral("hsbAngle"))->value(), 450);
    EXPECT_EQ(bar(QStringLiteral("hsbSpeed"))->value(), 100);
    EXPECT_FALSE(messageShown());
    // The marker's centre sits on (500, 250) of the grid.
    auto* grid = find<PictureBox>(QStringLiteral("picGrid"));
    // The marker's geometry is in its parent's coordinates, so comparing it with half the grid's
    // size works because the marker is placed relative to the grid. One pixel of tolerance allows
    // for placing it on whole pixels.
    const QPointF centre = QRectF(marker()->geometry()).center();
    EXPECT_NEAR(centre.x(), grid->width() / 2.0, 1.0);
    EXPECT_NEAR(centre.y(), grid->height() / 2.0, 1.0);
    click(QStringLiteral("cmdHelp"));
    EXPECT_EQ(env.help.topics, std::vector<int>{8});
}

// Angle 120 comes down to 90, speed -5 comes up to 0 and X 1234 comes down to 1000. Y 247 is
// within the grid but goes to 250, because marker positions are kept to multiples of ten feet.
TEST_F(TrajectoriesWindowTest, StoredValuesOutOfRangeArePulledInWhenTheWindowOpens) {
    auto& st = env.settings;
    st["trajectories"]["arrowAngle"] = 120;
    st["trajectories"]["arrowSpeed"] = -5;
    st["trajectories"]["arrowTargetX"] = 1234;
    st["trajectories"]["arrowTargetY"] = 247;
    open();
    EXPECT_EQ(window->model().settings(), (TrajectorySettings{90, 0, 1000, 250}));
    EXPECT_EQ(text(QStringLiteral("lblAngle")), QStringLiteral("90.0"));
    EXPECT_EQ(bar(QStringLiteral("hsbAngle"))->value(), 900);
    EXPECT_EQ(text(QStringLiteral("lblMarkX")), QStringLiteral("1000"));
    // The values pulled in reach the store when the window closes.
    click(QStringLiteral("cmdExit"));
    // The store is read only after Exit: the corrected values are written back on closing, so the
    // next opening starts from valid ones.
    EXPECT_EQ(st["trajectories"]["arrowAngle"], 90);
    EXPECT_EQ(st["trajectories"]["arrowSpeed"], 0);
    EXPECT_EQ(st["trajectories"]["arrowTargetX"], 1000);
    EXPECT_EQ(st["trajectories"]["arrowTargetY"], 250);
}

// At 45 degrees and 100 ft/s the shot lands about 310 ft away, far short of a marker at X = 500,
// so the message has to give the nearest point of the path instead.
TEST_F(TrajectoriesWindowTest, AMissDrawsThePathAndSaysWhereItCameClosest) {
    open();
    click(QStringLiteral("cmdShoot"));
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(text(QStringLiteral("lblMessage")),
              QStringLiteral("Missed ...  Closest at X = 291, Y = 19"));
    // The first sound belongs to the shot and the second to its outcome. The size is asserted
    // first because the lines below index the list.
    ASSERT_EQ(env.sound.played.size(), 2u);
    EXPECT_EQ(env.sound.played[0].sound, wav("boing.wav"));
    EXPECT_EQ(env.sound.played[0].flags, 1);
    EXPECT_EQ(env.sound.played[1].sound, wav("uhoh.wav"));
    EXPECT_EQ(env.sound.played[1].flags, 0);
    EXPECT_GT(pathPixels(), 100);
}

// The marker stands at (310, 0), almost exactly where the default shot comes down, so the same
// shot that misses in the test above now hits.
TEST_F(TrajectoriesWindowTest, AHitCheersAfterTheTada) {
    env.settings["trajectories"]["arrowTargetX"] = 310;
    env.settings["trajectories"]["arrowTargetY"] = 0;
    open();
    click(QStringLiteral("cmdShoot"));
    EXPECT_TRUE(text(QStringLiteral("lblMessage")).startsWith(QStringLiteral("A Hit!  ")));
    ASSERT_EQ(env.sound.played.size(), 2u);
    EXPECT_EQ(env.sound.played[1].sound, wav("tada.wav"));
    EXPECT_EQ(env.sound.played[1].flags, 0);
}

TEST_F(TrajectoriesWindowTest, ClearGridForgetsTheShotsAndHidesTheMessage) {
    open();
    click(QStringLiteral("cmdShoot"));
    // Without this check, finding no path pixels after clearing would also pass if the shot had
    // never been drawn.
    ASSERT_GT(pathPixels(), 0);
    click(QStringLiteral("cmdClear"));
    EXPECT_FALSE(messageShown());
    EXPECT_EQ(pathPixels(), 0);
    EXPECT_EQ(window->model().state().shotCount, 0);
    // The grid lines are controls over the picture and stay.
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Line1_0"))->isVisible());
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Line4_3"))->isVisible());
}

// Halves go to the even neighbour: 455 is 45.5 degrees and becomes 46, while 445 is 44.5 and
// becomes 44. Rounding halves up would give 45 for the second, so both values are needed to tell
// the two rules apart.
TEST_F(TrajectoriesWindowTest, TheAngleScrollBarRoundsTenthsToEvenDegreesAndHidesTheMessage) {
    open();
    click(QStringLiteral("cmdShoot"));
    bar(QStringLiteral("hsbAngle"))->setValue(455);
    EXPECT_FALSE(messageShown());
    EXPECT_EQ(text(QStringLiteral("lblAngle")), QStringLiteral("46.0"));
    EXPECT_EQ(window->model().settings().angle, 46);
    bar(QStringLiteral("hsbAngle"))->setValue(445);
    EXPECT_EQ(text(QStringLiteral("lblAngle")), QStringLiteral("44.0"));
    bar(QStringLiteral("hsbSpeed"))->setValue(217);
    EXPECT_EQ(text(QStringLiteral("lblSpeed")), QStringLiteral("217"));
    EXPECT_EQ(window->model().settings().speed, 217);
}

TEST_F(TrajectoriesWindowTest, DraggingMovesTheMarkerAndItsLabelsAndHidesTheMessage) {
    env.settings["trajectories"]["arrowTargetX"] = 300;
    env.settings["trajectories"]["arrowTargetY"] = 200;
    open();
    click(QStringLiteral("cmdShoot"));
    ASSERT_TRUE(messageShown());
    const QPoint grab(12, 12);
    mouse(QEvent::MouseButtonPress, grab);
    EXPECT_FALSE(messageShown());
    EXPECT_TRUE(window->model().state().dragging);
    // Counted after the press, so that the comparison below covers the move alone.
    const int drawn = pathPixels();

    // 40 pixels right and 20 up: about 101 ft and 32 ft on this grid.
    mouse(QEvent::MouseMove, grab + QPoint(40, -20));
    // The feet are then rounded to tens: 300 + 101 = 401 gives 400, and 200 + 32 = 232 gives 230.
    // Moving up the screen raises Y, as feet are counted from the bottom of the grid.
    EXPECT_EQ(text(QStringLiteral("lblMarkX")), QStringLiteral("400"));
    EXPECT_EQ(text(QStringLiteral("lblMarkY")), QStringLiteral("230"));
    EXPECT_EQ(pathPixels(), drawn); // nothing is redrawn while dragging
    // The marker moved under the pointer, so the release comes at the grab point again.
    mouse(QEvent::MouseButtonRelease, grab);
    EXPECT_FALSE(window->model().state().dragging);
    // The model takes the position on release and must agree with the labels shown during the
    // drag.
    EXPECT_EQ(window->model().marker(), (MarkerPosition{400, 230}));
    EXPECT_FALSE(messageShown());

    // Dragged far beyond the grid it stays at the edge.
    mouse(QEvent::MouseButtonPress, grab);
    // Far right is held at X = 1000 and far down at Y = 0, since down on the screen means fewer
    // feet.
    mouse(QEvent::MouseMove, grab + QPoint(2000, 2000));
    mouse(QEvent::MouseButtonRelease, grab + QPoint(2000, 2000));
    EXPECT_EQ(text(QStringLiteral("lblMarkX")), QStringLiteral("1000"));
    EXPECT_EQ(text(QStringLiteral("lblMarkY")), QStringLiteral("0"));
}

TEST_F(TrajectoriesWindowTest, ArrowKeysMoveTheMarkerTenFeet) {
    open();
    marker()->setFocus();
    QTest::keyClick(marker(), Qt::Key_Right);
    QTest::keyClick(marker(), Qt::Key_Down);
    EXPECT_EQ(text(QStringLiteral("lblMarkX")), QStringLiteral("510"));
    EXPECT_EQ(text(QStringLiteral("lblMarkY")), QStringLiteral("240"));
    EXPECT_EQ(window->model().marker(), (MarkerPosition{510, 240}));
}

TEST_F(TrajectoriesWindowTest, TabStartsOnTheAngleAndReachesTheMarkerAfterTheButtons) {
    open();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // window is activated and the events handled before the loop asks for it.
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    QStringList order;
    // Each pass notes the focus before pressing Tab, so nine passes record nine stops, and the
    // last Tab leads to a widget that isn't noted.
    for (int i = 0; i < 9; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        order << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(' '), QStringLiteral("hsbAngle hsbSpeed cmdShoot cmdClear imgMark picGrid "
                                              "cmdPrint cmdHelp cmdExit"));
}

TEST_F(TrajectoriesWindowTest, TheLandscapeReportShowsTheParametersGridShotsAndMarker) {
    open();
    click(QStringLiteral("cmdShoot"));
    click(QStringLiteral("cmdPrint"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::ConfirmPrint);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Print Trajectories"));
    // No answer was queued for the confirmation, and the job still arrives, so the fake dialogs
    // accept by default. CancelledPrintPrintsNothing queues a refusal.
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const auto& job = env.print.jobs[0];
    EXPECT_EQ(job.orientation, PageOrientation::Landscape);
    const std::vector<QString> texts = job.surface->texts();
    ASSERT_GE(texts.size(), 6u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Trajectories")));
    EXPECT_EQ(texts[1], QStringLiteral("Parameters:"));
    EXPECT_EQ(texts[2], QStringLiteral("Current Angle = 45.0 degrees"));
    EXPECT_EQ(texts[3], QStringLiteral("Current Speed = 100"));
    EXPECT_EQ(texts[4], QStringLiteral("Mark X = 500"));
    EXPECT_EQ(texts[5], QStringLiteral("Mark y = 250"));
    // These are the numbers along the axes. They are matched as whole strings anywhere in the
    // list, so "Mark X = 500" can't stand in for the label "500".
    for (const char* n : {"0", "100", "500", "200", "1000"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromLatin1(n)), texts.end()) << n;

    const auto lines = job.surface->ops(DrawOp::Line);
    // Eight dotted grid lines, then the shot from the page's origin of the grid.
    const auto dotted = std::count_if(lines.begin(), lines.end(), [](const DrawOp& op) {
        return op.pen.style == DrawStyle::Dot;
    });
    EXPECT_EQ(dotted, 8);
    const auto first = std::find_if(lines.begin(), lines.end(), [](const DrawOp& op) {
        return op.pen.style == DrawStyle::Solid;
    });
    ASSERT_NE(first, lines.end());
    // This is 0 ft, 0 ft on the page, the lower left corner of the box checked below.
    EXPECT_EQ(first->a, QPointF(200, 750));
    // ... to the last point of the report's path, unrounded, mapped onto the page.
    const FeetPoint last = reportPath(100, 45, {500, 250}).back();
    EXPECT_DOUBLE_EQ(lines.back().b.x(), pageX(last.x));
    EXPECT_DOUBLE_EQ(lines.back().b.y(), pageY(last.y));
    const auto boxes = job.surface->ops(DrawOp::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].a, QPointF(200, 300));
    EXPECT_EQ(boxes[0].b, QPointF(950, 750));
    EXPECT_EQ(boxes[0].pen.width, 2);
    const auto pictures = job.surface->ops(DrawOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    // The box is 750 wide for 1000 ft and 450 high for 500 ft, hence 3/4 and 9/10 per foot. The
    // marker at (500, 250) falls on (575, 525), and taking off 15, half of its width of 30, gives
    // the corner (560, 510).
    EXPECT_DOUBLE_EQ(pictures[0].a.x(), 200 + 500 * 3.0 / 4 - 15);
    EXPECT_DOUBLE_EQ(pictures[0].a.y(), 750 - 250 * 9.0 / 10 - 15);
    EXPECT_DOUBLE_EQ(pictures[0].b.x() - pictures[0].a.x(), 30);
}

// The grid's table after a hit and a miss: each shot's points against the marker it was
// aimed at, then its hit or its closest approach.
TEST_F(TrajectoriesWindowTest, TheGridsCsvHoldsEveryShotsPathAndClosestApproach) {
    env.settings["trajectories"]["arrowTargetX"] = 310;
    env.settings["trajectories"]["arrowTargetY"] = 0;
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma must not get in
    open();
    click(QStringLiteral("cmdShoot")); // 45 degrees, 100 ft/s: a hit at (306, 4), 4.33 s
    bar(QStringLiteral("hsbSpeed"))->setValue(0);
    click(QStringLiteral("cmdShoot")); // no speed: a miss that stays at the origin

    QTemporaryDir dir;
    const QString path =
        saveCsvTable(env.services(), window.get(), dir.path(), "Trajectories", window->csvTable());
    // The locale is global to the process. It is put back before the first assertion that can end
    // the test, so a failure here doesn't carry the German locale into later tests.
    QLocale::setDefault(QLocale::c());
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Trajectories 20")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Rows end in CR LF. Splitting on LF leaves the CR on each row, which is why the expected rows
    // end in it, and gives an empty piece after the last one.
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The header, 434 points and the hit, 18 points and the closest, the empty end.
    ASSERT_EQ(lines.size(), 1 + 435 + 19 + 1);
    EXPECT_EQ(lines[0], QByteArray("shot,point,time (s),x (ft),y (ft),distance to marker (ft)\r"));
    EXPECT_EQ(lines[1], QByteArray("1,path,0.00,0,0,310.00\r"));
    // From (306, 4) to the marker at (310, 0) is 4 ft each way, and the root of 32 is 5.66. The
    // 434 points run from 0.00 to 4.33 s in steps of 0.01 s.
    EXPECT_EQ(lines[434], QByteArray("1,path,4.33,306,4,5.66\r"));
    EXPECT_EQ(lines[435], QByteArray("1,hit,4.33,306,4,5.66\r"));
    EXPECT_EQ(lines[436], QByteArray("2,path,0.00,0,0,310.00\r"));
    EXPECT_EQ(lines[453], QByteArray("2,path,0.17,0,0,310.00\r"));
    // A shot that never leaves the origin has the same distance at each point, and the first of
    // them, at 0.00 s, is reported as the closest.
    EXPECT_EQ(lines[454], QByteArray("2,closest,0.00,0,0,310.00\r"));
}

TEST_F(TrajectoriesWindowTest, CancelledPrintPrintsNothing) {
    env.dialogs.answers = {false};
    open();
    click(QStringLiteral("cmdPrint"));
    EXPECT_TRUE(env.print.jobs.empty());
}

} // namespace
} // namespace qx
