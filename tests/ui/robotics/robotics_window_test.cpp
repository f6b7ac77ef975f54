// The Robotics window on fake services: frames per mode, grid clicks, a timed move,
// stored values pulled into range, and what the report prints.
#include "data_export.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "sims/robotics/robotics_window.h"
#include "sound_buffer.h"
#include "spin_button.h"
#include "window_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>

namespace qx {
namespace {

// Starts the tests from one known arm and drives the window by its widgets' object names. A test
// changes the stored settings first, then calls open(), then clicks or ticks the timer by hand,
// and reads the result from labels, from the model and from what the fake dialogs, sounds and
// print jobs recorded.
class RoboticsWindowTest : public test::WindowTest<RoboticsWindow> {
  protected:
    // Stores a full set of settings, so no test leans on the window's own defaults. Both joints at
    // 0 with two links of 5 put the tip at (10, 0), and a test overrides just the values it is
    // about before it calls open().
    RoboticsWindowTest() {
        auto& st = env.settings;
        st["robotics"]["robotMode"] = kForward;
        st["robotics"]["robotAngle1"] = 0;
        st["robotics"]["robotAngle2"] = 0;
        // The stored resolution is a place in a list of step sizes, not a number of degrees: 0
        // means 1 degree a step and 15 means 90.
        st["robotics"]["robotResolution1"] = 15;
        st["robotics"]["robotResolution2"] = 15; // 90 degrees a step
        st["robotics"]["robotL1"] = 5;
        st["robotics"]["robotL2"] = 5;
        st["robotics"]["robotMoveOrder"] = kTogether;
        st["robotics"]["robotDirection1"] = kShortest;
        st["robotics"]["robotDirection2"] = kShortest;
        st["robotics"]["robotElbow"] = kElbowUp;
        st["robotics"]["robotEndX"] = 5;
        st["robotics"]["robotEndY"] = 5;
        st["robotics"]["robotPathSteps"] = 3;
    }
    void choose(const QString& option) { find<QRadioButton>(option)->click(); }
    // Emits the grid's signal directly, so x and y are in grid units with the origin at the arm's
    // base, and no pixel conversion takes part.
    void clickGrid(double x, double y) {
        emit find<PictureBox>(QStringLiteral("picGrid"))->mouseDown(Qt::LeftButton, x, y);
    }
    bool visible(const QString& name) { return find<QWidget>(name)->isVisible(); }
    // Reads the texts of the one job printed so far; the test must have clicked cmdPrint before. A
    // failed EXPECT does not stop the function, so an empty job list gives an empty vector instead
    // of a call to back() on nothing.
    std::vector<QString> printedTexts() {
        EXPECT_EQ(env.print.jobs.size(), 1u);
        return env.print.jobs.empty() ? std::vector<QString>{}
                                      : env.print.jobs.back().surface->texts();
    }
    // Compares only the start of a text, so a caller may give a whole line or just its first
    // words.
    static bool has(const std::vector<QString>& texts, const QString& start) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const QString& t) { return t.startsWith(start); });
    }
};

TEST_F(RoboticsWindowTest, OpensWithTitleSizeAndHelpTopic) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Robotics"));
    EXPECT_EQ(window->size(), QSize(tw(9495), tw(6975)));
    click(QStringLiteral("cmdHelp"));
    EXPECT_EQ(env.help.topics, std::vector<int>{7});
    // The two links of 5 lie straight along the x axis, so the tip is at 5 + 5 = 10. The
    // resolution label below shows the degrees, 90, and not the stored 15.
    EXPECT_EQ(text(QStringLiteral("lblX")), QStringLiteral("10.00"));
    EXPECT_EQ(text(QStringLiteral("lblARes_0")), QStringLiteral("90"));
}

TEST_F(RoboticsWindowTest, FramesFollowTheMode) {
    open();
    EXPECT_TRUE(visible(QStringLiteral("fraForward")));
    EXPECT_FALSE(visible(QStringLiteral("fraInverse")));

    choose(QStringLiteral("optMode_1"));
    EXPECT_FALSE(visible(QStringLiteral("fraForward")));
    EXPECT_TRUE(visible(QStringLiteral("fraInverse")));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraInverse"))->title(), QStringLiteral("Inverse"));
    // A child of a hidden frame is never visible, so this check means something only here, where
    // fraInverse is showing: the step controls must be hidden on their own account.
    EXPECT_FALSE(visible(QStringLiteral("spnNSteps")));
    EXPECT_FALSE(visible(QStringLiteral("lblNSteps")));

    choose(QStringLiteral("optMode_2"));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraInverse"))->title(), QStringLiteral("Path"));
    EXPECT_TRUE(visible(QStringLiteral("spnNSteps")));
    EXPECT_TRUE(visible(QStringLiteral("lblSteps")));
    EXPECT_EQ(window->model().settings().mode, kPath);

    // Going back to the first mode shows that the frames are swapped both ways, not just on the
    // way from the opening state.
    choose(QStringLiteral("optMode_0"));
    EXPECT_TRUE(visible(QStringLiteral("fraForward")));
    EXPECT_FALSE(visible(QStringLiteral("fraInverse")));
}

TEST_F(RoboticsWindowTest, UnreachableClickShowsTheCriticalMessageAndPlaysUhOh) {
    env.settings["robotics"]["robotMode"] = kInverse;
    open();
    // The links reach 5 + 5 = 10 at most, so 10.6 along the x axis is out of reach.
    clickGrid(10.6, 0);
    // ASSERT ends the test here if no dialog came up, since the next lines index into the list.
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::Critical);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Invalid Parameters"));
    EXPECT_EQ(env.dialogs.shown[0].text,
              QStringLiteral("Robot arm cannot reach desired end point"));
    ASSERT_EQ(env.sound.played.size(), 1u);
    EXPECT_EQ(env.sound.played[0].sound, LoadSoundBuffer(QStringLiteral("uhoh.wav")));
    EXPECT_EQ(env.sound.played[0].flags, 1);
    // A refused point leaves the earlier end point in place, here still the stored 5.0.
    EXPECT_EQ(text(QStringLiteral("lblXInv")), QStringLiteral("5.0"));
}

TEST_F(RoboticsWindowTest, ArrowKeysOnTheGridMoveTheEndPoint) {
    env.settings["robotics"]["robotMode"] = kInverse;
    open();
    auto* grid = find<PictureBox>(QStringLiteral("picGrid"));
    // One key press moves the point by half a unit, so (5.0, 5.0) becomes (4.5, 5.5). That is
    // about 7.1 from the base and within reach of 10, so no dialog may appear.
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(text(QStringLiteral("lblXInv")), QStringLiteral("4.5"));
    EXPECT_EQ(text(QStringLiteral("lblYInv")), QStringLiteral("5.5"));
    EXPECT_TRUE(env.dialogs.shown.empty());
}

TEST_F(RoboticsWindowTest, ClickedPointIsReachedByATimedMove) {
    env.settings["robotics"]["robotMode"] = kInverse;
    open();
    clickGrid(0.04, 10.02); // rounds to (0.0, 10.0): A1 = 90, A2 = 0
    EXPECT_EQ(text(QStringLiteral("lblXInv")), QStringLiteral("0.0"));
    EXPECT_EQ(text(QStringLiteral("lblYInv")), QStringLiteral("10.0"));
    click(QStringLiteral("cmdMove"));
    EXPECT_EQ(button(QStringLiteral("cmdMove"))->text(), QStringLiteral("&Stop"));
    // The joints and link lengths are locked while the arm moves, and must be free again once it
    // has arrived.
    EXPECT_FALSE(find<SpinButton>(QStringLiteral("spnA_0"))->isEnabled());
    EXPECT_FALSE(find<SpinButton>(QStringLiteral("spnL1"))->isEnabled());
    // The test fires the timer itself, so the move advances by exactly one step and no real time
    // has to pass.
    tick(QStringLiteral("Timer1")); // one 90-degree step
    EXPECT_EQ(text(QStringLiteral("lblA_0")), QStringLiteral("90"));
    EXPECT_EQ(button(QStringLiteral("cmdMove"))->text(), QStringLiteral("&Stop"));
    tick(QStringLiteral("Timer1")); // arrival is noticed a tick later
    EXPECT_EQ(button(QStringLiteral("cmdMove"))->text(), QStringLiteral("&Move"));
    EXPECT_TRUE(find<SpinButton>(QStringLiteral("spnA_0"))->isEnabled());
    EXPECT_EQ(text(QStringLiteral("lblY")), QStringLiteral("10.00"));
    EXPECT_EQ(env.sound.played.back().sound, LoadSoundBuffer(QStringLiteral("tada.wav")));
    // The arrival must reach the model as well as the label.
    EXPECT_EQ(window->model().settings().angle[0], 90);

    // Return takes the arm back to 0, where it stood before the move, in the label and in the
    // model.
    click(QStringLiteral("cmdReturn"));
    EXPECT_EQ(text(QStringLiteral("lblA_0")), QStringLiteral("0"));
    EXPECT_EQ(window->model().settings().angle[0], 0);
}

TEST_F(RoboticsWindowTest, TheMoveTimerRunsOnlyWhileTheArmMoves) {
    env.settings["robotics"]["robotMode"] = kInverse;
    // At 1 degree a step the 90-degree turn to (0, 10) takes 90 steps, so the few ticks below
    // always fall in the middle of the move.
    env.settings["robotics"]["robotResolution1"] = 0;
    env.settings["robotics"]["robotResolution2"] = 0; // 1 degree a step: a long move
    open();
    auto* timer = find<PacedTimer>(QStringLiteral("Timer1"));
    EXPECT_FALSE(timer->isActive());
    clickGrid(0, 10);
    click(QStringLiteral("cmdMove"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->period(), 50);
    // Three ticks of 1 degree each bring A1 from 0 to 3.
    tick(QStringLiteral("Timer1"), 3);
    EXPECT_EQ(text(QStringLiteral("lblA_0")), QStringLiteral("3"));
    // The same button starts and stops the move, so a second click must halt the timer and bring
    // back its first caption.
    click(QStringLiteral("cmdMove")); // Stop
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(button(QStringLiteral("cmdMove"))->text(), QStringLiteral("&Move"));

    // The second move starts from 3 degrees, where Stop left the arm, yet Return is expected to
    // give 0 and not 3. It must also stop the timer and unlock the joints, as Stop and arrival do.
    click(QStringLiteral("cmdMove"));
    tick(QStringLiteral("Timer1"));
    click(QStringLiteral("cmdReturn")); // Return during a move ends it
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(text(QStringLiteral("lblA_0")), QStringLiteral("0"));
    EXPECT_TRUE(find<SpinButton>(QStringLiteral("spnA_0"))->isEnabled());
}

TEST_F(RoboticsWindowTest, SpinButtonsStepAndAreStoredOnExit) {
    open();
    // One click is one step of the joint's resolution, so A2 goes from 0 to 90.
    find<SpinButton>(QStringLiteral("spnA_1"))->upButton()->click();
    EXPECT_EQ(text(QStringLiteral("lblA_1")), QStringLiteral("90"));
    EXPECT_EQ(window->model().settings().angle[1], 90);
    // The two lengths always add up to 10 here: making L2 one longer takes one from L1, so 5 and 5
    // become 4 and 6.
    find<SpinButton>(QStringLiteral("spnL2"))->upButton()->click();
    EXPECT_EQ(text(QStringLiteral("lblL1")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("lblL2")), QStringLiteral("6"));
    EXPECT_EQ(window->model().settings().l2, 6);
    EXPECT_EQ(env.sound.played.back().sound, LoadSoundBuffer(QStringLiteral("ding.wav")));
    // The store is written once, when the window closes, not on every step.
    EXPECT_EQ(env.settings["robotics"]["robotAngle2"], 0);
    // The check for the old value has to come before this click, because closing is what writes
    // the new one.
    click(QStringLiteral("cmdExit"));
    EXPECT_EQ(env.settings["robotics"]["robotAngle2"], 90);
    EXPECT_EQ(env.settings["robotics"]["robotL1"], 4);
    EXPECT_EQ(env.settings["robotics"]["robotL2"], 6);
}

TEST_F(RoboticsWindowTest, StoredValuesOutOfRangeArePulledInWhenTheWindowOpens) {
    // A reference, not a copy, so the checks at the end see what the window wrote back on closing.
    auto& st = env.settings;
    st["robotics"]["robotMode"] = 9;
    st["robotics"]["robotAngle1"] = 500;
    st["robotics"]["robotAngle2"] = 7;
    st["robotics"]["robotResolution1"] = -1;
    st["robotics"]["robotResolution2"] = 40;
    st["robotics"]["robotL1"] = 0;
    st["robotics"]["robotL2"] = 0;
    st["robotics"]["robotPathSteps"] = 80;
    // NaN compares false with every number, so a plain test against the two limits would let it
    // through; it must end as a number in range.
    st["robotics"]["robotEndX"] = std::numeric_limits<float>::quiet_NaN();
    open();
    const ArmSettings& s = window->model().settings();
    EXPECT_EQ(s.mode, kPath);
    // 500 is cut to the limit of 180. The 7 is within the limits but is no multiple of A2's step,
    // which is 90 degrees once the stored 40 has become 15, so it goes to 0.
    EXPECT_EQ(s.angle, (std::array<std::int16_t, 2>{180, 0}));
    EXPECT_EQ(s.resolution, (std::array<std::int16_t, 2>{0, 15}));
    // L1 is raised from 0 to its least length of 1, and L2 takes the rest of the 10, which is 9.
    EXPECT_EQ(s.l1, 1);
    EXPECT_EQ(s.l2, 9);
    EXPECT_EQ(s.pathSteps, 50);
    // The NaN ends at the low end of the grid, -10.
    EXPECT_EQ(s.endX, -10);
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("optMode_2"))->isChecked());
    EXPECT_EQ(text(QStringLiteral("lblNSteps")), QStringLiteral("50"));
    // and stored in range when the window closes
    click(QStringLiteral("cmdExit"));
    EXPECT_EQ(st["robotics"]["robotMode"], kPath);
    EXPECT_EQ(st["robotics"]["robotAngle1"], 180);
    EXPECT_EQ(st["robotics"]["robotAngle2"], 0);
    EXPECT_EQ(st["robotics"]["robotL2"], 9);
    EXPECT_EQ(st["robotics"]["robotEndX"], -10);
}

TEST_F(RoboticsWindowTest, ForwardReportHasNoMoveLines) {
    open();
    click(QStringLiteral("cmdPrint"));
    // The print is confirmed first. With no answer queued the fake dialog accepts, so the job goes
    // ahead.
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::ConfirmPrint);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Print Grid"));
    const auto texts = printedTexts();
    // The six are the header, the mode, one line for each joint, the lengths and the arm's
    // position. ASSERT protects the indexing below.
    ASSERT_EQ(texts.size(), 6u); // empty lines draw no text
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Robotics")));
    EXPECT_EQ(texts[1], QStringLiteral("Forward Mode:"));
    // The angle keeps a place for its sign: a blank stands before 0 here, and -90 fills it as "A1
    // =-90". The arm position below has no such place.
    EXPECT_EQ(texts[2], QStringLiteral("A1 = 0 degrees, 90 degrees of resolution"));
    EXPECT_EQ(texts[4], QStringLiteral("L1 = 5, L2 = 5"));
    EXPECT_EQ(texts[5], QStringLiteral("Arm Position: X =10.00, Y =0.00"));
    // Compares both ways at once: the mode line must be underlined and the other lines must not.
    for (const DrawOp& op : env.print.jobs.back().surface->ops(DrawOp::Text))
        EXPECT_EQ(op.font.underline(), op.text == QStringLiteral("Forward Mode:"))
            << op.text.toStdString();
    // The last blank in "Move " makes it match the order and direction lines, which both start
    // with that word.
    for (const char* absent : {"Start Point", "Desired Point", "Move ", "Number of Steps"})
        EXPECT_FALSE(has(texts, QString::fromLatin1(absent))) << absent;
    const auto pictures = env.print.jobs.back().surface->ops(DrawOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_DOUBLE_EQ(pictures[0].a.x(), 150);
    // The picture runs from x = 150 to x = 700 in the surface's own units.
    EXPECT_DOUBLE_EQ(pictures[0].b.x() - pictures[0].a.x(), 550);
}

TEST_F(RoboticsWindowTest, PathReportNamesTheRules) {
    auto& st = env.settings;
    st["robotics"]["robotMode"] = kPath;
    st["robotics"]["robotMoveOrder"] = kA2First;
    st["robotics"]["robotElbow"] = kElbowDown;
    st["robotics"]["robotDirection1"] = kCounterClockwise;
    st["robotics"]["robotDirection2"] = kClockwise;
    // With the elbow straight and the shoulder at -90 the arm points straight down, so the start
    // point is (0, -10).
    st["robotics"]["robotAngle1"] = -90;
    st["robotics"]["robotAngle2"] = 0;
    open();
    click(QStringLiteral("cmdPrint"));
    const auto texts = printedTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1], QStringLiteral("Path Mode:"));
    EXPECT_TRUE(has(texts, QStringLiteral("A1 =-90 degrees, 90 degrees of resolution")));
    EXPECT_TRUE(has(texts, QStringLiteral("Start Point: X = 0.00, Y = -10.00")));
    EXPECT_TRUE(has(texts, QStringLiteral("Desired Point: X = 5.0, Y = 5.0")));
    EXPECT_TRUE(has(texts, QStringLiteral("Number of Steps on Path = 3")));
    // Order and elbow rule share one line, and the two directions share the next, so a rule that
    // went to the wrong joint would show here.
    EXPECT_TRUE(has(texts, QStringLiteral("Move A2 First - Keep A2 < 0")));
    EXPECT_TRUE(has(texts, QStringLiteral("Move A1 Counterclockwise - Move A2 Clockwise")));
}

TEST_F(RoboticsWindowTest, CancelledPrintPrintsNothing) {
    // Answers the print question with no. It must be queued before the click that asks.
    env.dialogs.answers = {false};
    open();
    click(QStringLiteral("cmdPrint"));
    EXPECT_TRUE(env.print.jobs.empty());
}

TEST_F(RoboticsWindowTest, TheRightButtonOpensTheGridsMenuAndSetsNoPoint) {
    env.settings["robotics"]["robotMode"] = kInverse;
    open();
    auto* grid = find<PictureBox>(QStringLiteral("picGrid"));
    EXPECT_EQ(grid->contextMenuPolicy(), Qt::CustomContextMenu);
    // The point (0, 10) can be reached, so the unchanged labels show that the button was ignored
    // and not that the point was refused.
    emit grid->mouseDown(Qt::RightButton, 0, 10);
    EXPECT_EQ(text(QStringLiteral("lblXInv")), QStringLiteral("5.0"));
    EXPECT_EQ(text(QStringLiteral("lblYInv")), QStringLiteral("5.0"));
    EXPECT_TRUE(env.sound.played.empty());
}

TEST_F(RoboticsWindowTest, TabRunsDownTheRightHandSideAsItIsLaidOut) {
    env.settings["robotics"]["robotMode"] = kPath;
    open();
    std::vector<QString> order;
    // The focus chain is a ring, so the walk ends when it is back at the window. It also passes
    // widgets that are hidden or take no focus; those without a name are left out.
    for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
        if (!w->objectName().isEmpty()) order.push_back(w->objectName());
    // Gives a widget's place in the chain; a lower number comes earlier.
    const auto at = [&](const char* name) {
        return std::find(order.begin(), order.end(), QLatin1String(name)) - order.begin();
    };
    // Mode, then the arm panel, then the Path frame below it.
    EXPECT_LT(at("optMode_2"), at("spnA_0"));
    EXPECT_LT(at("cmdClear"), at("spnNSteps"));
    EXPECT_LT(at("spnNSteps"), at("cmdMove"));
}

// The grid's table for a short fixed move: the start and the one step to (0, 10).
TEST_F(RoboticsWindowTest, TheGridsCsvHoldsThePathOfTheMove) {
    env.settings["robotics"]["robotMode"] = kInverse;
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma must not get in
    open();
    clickGrid(0, 10);
    click(QStringLiteral("cmdMove"));
    // The step and the arrival need two ticks; the other three must add no row to the table.
    tick(QStringLiteral("Timer1"), 5); // one step, then the arrival
    EXPECT_EQ(button(QStringLiteral("cmdMove"))->text(), QStringLiteral("&Move"));

    QTemporaryDir dir;
    // The file is written while the German locale is still the default, which is the point of the
    // test.
    const QString path =
        saveCsvTable(env.services(), window.get(), dir.path(), "Robotics", window->csvTable());
    // Reset before the ASSERT lines, as a failing one leaves the test at once and would pass the
    // German locale on to later tests.
    QLocale::setDefault(QLocale::c());
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Robotics 20")));
    // Declared after dir, so it is closed before the temporary folder is removed.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two points, and the empty end after the last CRLF
    // Splitting at the line feed alone leaves the carriage return on the line, which shows that
    // the rows end in CRLF.
    EXPECT_EQ(lines[0], QByteArray("point,A1 (deg),A2 (deg),X (grid units),Y (grid units)\r"));
    EXPECT_EQ(lines[1], QByteArray("1,0,0,10.00,0.00\r"));
    // With A1 at 90 the tip is at (0, 10). A German 10,00 would add a column, because the comma
    // also separates the fields.
    EXPECT_EQ(lines[2], QByteArray("2,90,0,0.00,10.00\r"));
}

} // namespace
} // namespace qx
