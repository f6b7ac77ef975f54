// What a keyboard and a screen-reader user meet on the Robotics window: spin buttons that
// read their values, the move rules read in words beside their printed captions, a
// screen reader's Toggle on a mode, Tab reaching every control in each mode, and grid
// colours that stand out on the white grid.
#include "contrast.h"
#include "picture_box.h"
#include "recorder_surface.h"
#include "sims/robotics/robotics_drawing.h"
#include "sims/robotics/robotics_window.h"
#include "spin_button.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <set>

namespace qx {
namespace {

class RoboticsAccess : public test::WindowTest<RoboticsWindow> {
  protected:
    RoboticsAccess() {
        auto& st = env.settings["robotics"];
        st["robotMode"] = kForward;
        st["robotAngle1"] = 45;
        st["robotAngle2"] = 0;
        st["robotResolution1"] = 8; // 15 degrees a step
        st["robotResolution2"] = 8;
        st["robotL1"] = 5;
        st["robotL2"] = 5;
        st["robotPathSteps"] = 3;
        st["robotEndX"] = 5;
        st["robotEndY"] = 5;
    }
    static QAccessibleInterface* reader(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w);
    }
    static QString readerName(QWidget* w) {
        QAccessibleInterface* i = reader(w);
        return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    void toggle(const QString& option) {
        QAccessibleInterface* i = reader(find<QRadioButton>(option));
        ASSERT_NE(i, nullptr);
        ASSERT_NE(i->actionInterface(), nullptr);
        i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    }
    // The names of the controls Tab reaches from the window, once round.
    std::set<QString> tabStops() {
        std::set<QString> reached;
        for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                reached.insert(w->objectName());
        return reached;
    }
};

struct SpinRowCase {
    const char* name;
    const char* spin;
    const char* value;
    const char* before; // what the spin button reads when the window opens
    const char* after;  // and after one click of its up arrow
};

class RoboticsSpinRows : public RoboticsAccess,
                         public ::testing::WithParamInterface<SpinRowCase> {};

// Each spin button reads the value its box shows, by a name a child understands, and
// follows it; the box reads the same.
TEST_P(RoboticsSpinRows, ReadTheirValueAndFollowIt) {
    env.settings["robotics"]["robotMode"] = kPath;
    open();
    const SpinRowCase& c = GetParam();
    auto* spin = find<SpinButton>(QString::fromLatin1(c.spin));
    QAccessibleInterface* i = reader(spin);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::SpinBox);
    EXPECT_EQ(readerName(spin), QString::fromLatin1(c.before));
    EXPECT_EQ(readerName(find<QWidget>(QString::fromLatin1(c.value))),
              QString::fromLatin1(c.before));
    spin->upButton()->click();
    EXPECT_EQ(readerName(spin), QString::fromLatin1(c.after));
    EXPECT_EQ(readerName(find<QWidget>(QString::fromLatin1(c.value))),
              QString::fromLatin1(c.after));
    EXPECT_TRUE(readerName(spin->upButton()).startsWith(QStringLiteral("Increase ")));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RoboticsSpinRows,
    ::testing::Values(
        SpinRowCase{"A1", "spnA_0", "lblA_0", "A1 shoulder angle 45", "A1 shoulder angle 60"},
        SpinRowCase{"A2", "spnA_1", "lblA_1", "A2 elbow angle 0", "A2 elbow angle 15"},
        SpinRowCase{"A1Res", "spnARes_0", "lblARes_0", "A1 resolution 15", "A1 resolution 20"},
        SpinRowCase{"A2Res", "spnARes_1", "lblARes_1", "A2 resolution 15", "A2 resolution 20"},
        SpinRowCase{"L1", "spnL1", "lblL1", "L1 length 5", "L1 length 6"},
        SpinRowCase{"L2", "spnL2", "lblL2", "L2 length 5", "L2 length 6"},
        SpinRowCase{"Steps", "spnNSteps", "lblNSteps", "Path steps 3", "Path steps 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The captions stay as printed; a screen reader hears words instead of the signs.
TEST_F(RoboticsAccess, RuleOptionsAreReadInWords) {
    env.settings["robotics"]["robotMode"] = kInverse;
    open();
    const std::pair<const char*, const char*> options[] = {
        {"optElbow_0", "Elbow: keep A2 greater than 0"},
        {"optElbow_1", "Elbow: keep A2 less than 0"},
        {"optElbow_2", "Elbow: shortest motion"},
        {"optA1Dir_0", "A1 direction: counterclockwise"},
        {"optA1Dir_1", "A1 direction: clockwise"},
        {"optA2Dir_0", "A2 direction: counterclockwise"},
        {"optA2Dir_2", "A2 direction: shortest distance"},
        {"optFirst_1", "Move order: A2 first"},
    };
    for (const auto& [name, spoken] : options)
        EXPECT_EQ(readerName(find<QWidget>(QString::fromLatin1(name))), QString::fromUtf8(spoken))
            << name;
    EXPECT_EQ(find<QRadioButton>(QStringLiteral("optElbow_0"))->text(), QStringLiteral("A2 > 0"));
    EXPECT_EQ(find<QRadioButton>(QStringLiteral("optA1Dir_1"))->text(), QStringLiteral("A1 CW"));
    EXPECT_EQ(find<QRadioButton>(QStringLiteral("optA2Dir_0"))->text(), QStringLiteral("A2 CCW"));
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblX"))), QStringLiteral("Tip X 7.07"));
}

// A screen reader's Toggle chooses as a click does: the mode, its frames, and a rule.
TEST_F(RoboticsAccess, ToggleChoosesTheModeAndTheRules) {
    open();
    toggle(QStringLiteral("optMode_2"));
    EXPECT_EQ(window->model().settings().mode, kPath);
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("optMode_2"))->isChecked());
    EXPECT_FALSE(find<QWidget>(QStringLiteral("fraForward"))->isVisible());
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraInverse"))->title(), QStringLiteral("Path"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("spnNSteps"))->isVisible());
    toggle(QStringLiteral("optElbow_1"));
    EXPECT_EQ(window->model().settings().elbow, kElbowDown);
    toggle(QStringLiteral("optA2Dir_1"));
    EXPECT_EQ(window->model().settings().direction[1], kClockwise);
    toggle(QStringLiteral("optMode_0"));
    EXPECT_EQ(window->model().settings().mode, kForward);
    EXPECT_TRUE(find<QWidget>(QStringLiteral("fraForward"))->isVisible());
}

struct ModeCase {
    const char* name;
    int mode;
    std::vector<const char*> reached;
};

class RoboticsTabReach : public RoboticsAccess, public ::testing::WithParamInterface<ModeCase> {};

// Every control the mouse can use in a mode is a tab stop, and each option group is one.
TEST_P(RoboticsTabReach, ReachesEveryControlOfTheMode) {
    env.settings["robotics"]["robotMode"] = GetParam().mode;
    open();
    const std::set<QString> reached = tabStops();
    for (const char* name : GetParam().reached)
        EXPECT_TRUE(reached.count(QString::fromLatin1(name))) << name;
    // Each option group of the mode is one stop, at its checked option.
    const bool rules = GetParam().mode != kForward;
    for (const char* group : {"optMode_", "optElbow_", "optFirst_", "optA1Dir_", "optA2Dir_"}) {
        int stops = 0;
        for (const QString& n : reached)
            stops += n.startsWith(QLatin1String(group));
        EXPECT_EQ(stops, group == std::string("optMode_") || rules ? 1 : 0) << group;
    }
    std::set<QChar> keys;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
        if (amp < 0 || !b->isVisible()) continue;
        EXPECT_TRUE(keys.insert(b->text().at(amp + 1).toLower()).second)
            << "access key of " << b->text().toStdString();
    }
}

const std::vector<const char*> kArmPanel = {"cmdHelp", "cmdExit",   "picGrid",   "spnA_0",
                                            "spnA_1",  "spnARes_0", "spnARes_1", "spnL1",
                                            "spnL2",   "cmdPrint",  "cmdClear"};

std::vector<const char*> with(std::vector<const char*> names, std::vector<const char*> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RoboticsTabReach,
    ::testing::Values(ModeCase{"Forward", kForward, kArmPanel},
                      ModeCase{"Inverse", kInverse, with(kArmPanel, {"cmdMove", "cmdReturn"})},
                      ModeCase{"Path", kPath,
                               with(kArmPanel, {"spnNSteps", "cmdMove", "cmdReturn"})}),
    [](const auto& info) { return std::string(info.param.name); });

// While the arm moves, Stop keeps the keys (pressed again, it stops), and Return is there.
TEST_F(RoboticsAccess, StopKeepsTheKeyboardDuringAMove) {
    env.settings["robotics"]["robotMode"] = kInverse;
    env.settings["robotics"]["robotResolution1"] = 0; // one degree a step: a long move
    open();
    QApplication::setActiveWindow(window.get());
    auto* move = find<QPushButton>(QStringLiteral("cmdMove"));
    move->setFocus(Qt::TabFocusReason);
    QTest::keyClick(move, Qt::Key_Space);
    ASSERT_TRUE(window->model().moving());
    EXPECT_TRUE(move->hasFocus());
    EXPECT_EQ(readerName(move), QStringLiteral("Stop"));
    const std::set<QString> reached = tabStops();
    EXPECT_TRUE(reached.count(QStringLiteral("cmdReturn")));
    EXPECT_FALSE(reached.count(QStringLiteral("spnA_0"))); // the joints wait for the move
    QTest::keyClick(move, Qt::Key_Space);
    EXPECT_FALSE(window->model().moving());
    EXPECT_TRUE(move->hasFocus());
}

// Every line, mark and box drawn on the grid, the path line too, stands out 3:1 on the
// grid's white; the title picture is drawn on white as well.
TEST_F(RoboticsAccess, GridColoursStandOutOnTheWhiteGrid) {
    RecorderSurface grid({400, 400});
    grid.setBackColor(Qt::white);
    RoboticsDrawing drawing;
    ArmScene scene;
    scene.mode = kPath;
    scene.pose = forwardKinematics(45, 30, 5, 5);
    scene.endX = 2;
    scene.endY = 7;
    drawing.attach(grid, forwardKinematics(0, 0, 5, 5));
    drawing.redrawGrid(grid, scene);
    drawing.drawArm(grid, scene, true);
    drawing.drawPathLine(grid, 2, 7, 10, 0);
    int drawn = 0;
    for (const DrawOp& op : grid.ops()) {
        if (op.kind != DrawOp::Line && op.kind != DrawOp::Box && op.kind != DrawOp::Circle)
            continue;
        if (op.color == grid.backColor()) continue; // erasing
        ++drawn;
        EXPECT_GE(test::contrastRatio(op.color, Qt::white), 3.0) << op.color.name().toStdString();
    }
    EXPECT_GT(drawn, 20);
    open();
    EXPECT_EQ(find<PictureBox>(QStringLiteral("Image1"))->surface().backColor(), QColor(Qt::white));
}

} // namespace
} // namespace qx
