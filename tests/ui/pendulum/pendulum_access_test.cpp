// What a keyboard and a screen-reader user meet on the Pendulum window: the opening
// click after the window appears, the spin buttons in tab order stepping on the arrow
// keys, the names read out, value boxes that stay readable on a dark theme, Toggle on a
// unit, Tab in each run state, and drawing colours that stand out on white.
#include "contrast.h"
#include "controls.h"
#include "pendulum_window_fixture.h"
#include "recorder_surface.h"
#include "sims/pendulum/pendulum_drawing.h"
#include "spin_button.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <set>

namespace qx::test {
namespace {

// Remembers whether the window was on the screen when each sound played.
class WatchingSound final : public SoundService {
  public:
    QWidget* window = nullptr;
    std::vector<bool> visibleAtPlay;
    void play(const SoundBuffer&, PlayReturn) override {
        visibleAtPlay.push_back(window && window->isVisible());
    }
    void playAsync(const SoundBuffer&) override {}
    void beep() override {}
};

QString readerName(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
}

using PendulumAccess = PendulumWindowTest;

// The names of the controls Tab reaches from the window, once round.
std::set<QString> tabStops(QWidget* window) {
    std::set<QString> reached;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            reached.insert(w->objectName());
    return reached;
}

TEST_F(PendulumAccess, OpeningClickSoundsOnceTheWindowIsShown) {
    WatchingSound sound;
    SimContext context = env.context(&launcher);
    context.services.sound = &sound;
    window = std::make_unique<PendulumWindow>(context);
    sound.window = window.get();
    EXPECT_TRUE(sound.visibleAtPlay.empty()) << "the click sounded before the window appeared";
    window->show();
    QApplication::processEvents();
    ASSERT_EQ(sound.visibleAtPlay.size(), 1u);
    EXPECT_TRUE(sound.visibleAtPlay[0]);
    window->hide();
    window->show(); // shown again: no second opening click
    QApplication::processEvents();
    EXPECT_EQ(sound.visibleAtPlay.size(), 1u);
}

TEST_F(PendulumAccess, SpinButtonsTakeTheFocusInOrderAndStepOnArrows) {
    env.settings["pendulum"]["pendUnits"] = 1;
    env.settings["pendulum"]["pendLength"] = 100;
    open();
    window->activateWindow();
    auto* angle = find<SpinButton>(QStringLiteral("spnValue_1"));
    angle->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(angle->hasFocus());
    QWidget* w = angle;
    for (const char* next : {"spnValue_2", "spnValue_3", "spnValue_4", "cmdStart"}) {
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            w = w->nextInFocusChain();
        EXPECT_EQ(w->objectName(), QLatin1String(next));
    }
    auto* length = find<SpinButton>(QStringLiteral("spnValue_3"));
    length->setFocus(Qt::TabFocusReason);
    QTest::keyClick(length, Qt::Key_Up);
    QTest::keyClick(length, Qt::Key_Up);
    QTest::keyClick(length, Qt::Key_Down);
    EXPECT_EQ(text("lblValue_3"), "101");
    EXPECT_FLOAT_EQ(window->model().settings().lengthCm, 101.f);
}

TEST_F(PendulumAccess, ScreenReaderNames) {
    env.settings["pendulum"]["pendUnits"] = 1;
    env.settings["pendulum"]["pendLength"] = 100;
    open();
    auto* length = find<SpinButton>(QStringLiteral("spnValue_3"));
    EXPECT_EQ(readerName(length->upButton()), "Increase Length");
    EXPECT_EQ(readerName(length->downButton()), "Decrease Length");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblValue_3"))), "Length (cm) 100");
    // The arrows' pair is a spin box that reads the value it steps, and follows it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(length)->role(), QAccessible::SpinBox);
    EXPECT_EQ(readerName(length), "Length 100");
    length->upButton()->click();
    EXPECT_EQ(readerName(length), "Length 101");
    // The axis names are spelt down the window one letter a label; read as words.
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("Label1_0"))), "ANGLE");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("Label1_5"))), "SPEED");
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
        QWidget* letter = find<QWidget>(QStringLiteral("Label1_%1").arg(i));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(letter);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->text(QAccessible::Name).isEmpty()) << i;
        EXPECT_TRUE(a->state().invisible) << i;
    }
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("picPend_1"))), "Pendulum");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("picAngle"))), "Angle against time");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("picPhase"))), "Speed against angle");
}

TEST_F(PendulumAccess, ValueBoxesReadOnADarkTheme) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    open();
    auto* value = find<QLabel>(QStringLiteral("lblValue_1"));
    const QImage shot = value->grab().toImage();
    QApplication::setPalette(before);
    // Some pixel of the digits is dark, the box itself light: black on white.
    int darkest = 255, lightest = 0;
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x) {
            const int g = qGray(shot.pixel(x, y));
            darkest = std::min(darkest, g);
            lightest = std::max(lightest, g);
        }
    EXPECT_LT(darkest, 80);
    EXPECT_GT(lightest, 230);
}

// A screen reader's Toggle on a unit chooses it as a click does.
TEST_F(PendulumAccess, ToggleOnAUnitChoosesIt) {
    env.settings["pendulum"]["pendUnits"] = 1;
    open();
    auto* us = find<QRadioButton>(QStringLiteral("optUnits_0"));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(us);
    ASSERT_NE(i->actionInterface(), nullptr);
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(us->isChecked());
    EXPECT_EQ(window->model().settings().units, UnitsUS);
    EXPECT_EQ(text("lblMass"), "Mass (oz)");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblValue_2"))), "Mass (oz) 35");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("spnValue_2"))), "Mass 35");
}

struct RunStateCase {
    const char* name;
    int starts; // clicks of Start (then Stop) before looking: 0 Ready, 1 Running, 2 Stopped
    std::vector<const char*> reached;
    std::vector<const char*> notReached;
};

class PendulumTabReach : public PendulumAccess,
                         public ::testing::WithParamInterface<RunStateCase> {};

// Tab reaches every control the mouse can use in each run state, and nothing else.
TEST_P(PendulumTabReach, ReachesEveryControlOfTheState) {
    open();
    if (GetParam().starts >= 1) click("cmdStart");
    if (GetParam().starts >= 2) click("cmdExit"); // Stop
    const std::set<QString> reached = tabStops(window.get());
    for (const char* name : GetParam().reached)
        EXPECT_TRUE(reached.count(QLatin1String(name))) << name;
    for (const char* name : GetParam().notReached)
        EXPECT_FALSE(reached.count(QLatin1String(name))) << name;
    std::set<QChar> keys;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
        if (amp < 0 || !b->isVisible()) continue;
        EXPECT_TRUE(keys.insert(b->text().at(amp + 1).toLower()).second)
            << "access key of " << b->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, PendulumTabReach,
    ::testing::Values(
        RunStateCase{"Ready",
                     0,
                     {"picAngle", "picPhase", "spnValue_1", "spnValue_2", "spnValue_3",
                      "spnValue_4", "cmdStart", "optUnits_0", "cmdExit", "cmdHelp"},
                     {"cmdPrint"}},
        RunStateCase{
            "Running", 1, {"cmdExit", "cmdHelp"}, {"cmdStart", "spnValue_1", "optUnits_0"}},
        RunStateCase{"Stopped",
                     2,
                     {"picAngle", "picPhase", "cmdStart", "cmdPrint", "cmdExit", "cmdHelp"},
                     {"spnValue_1", "optUnits_0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Start pressed from the keyboard hides itself: the keys go on to Stop, which ends the
// run, and then to Reset.
TEST_F(PendulumAccess, StartFromTheKeyboardLeavesTheKeysOnStop) {
    open();
    window->show();
    QApplication::setActiveWindow(window.get());
    QPushButton* start = button("cmdStart");
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Space);
    ASSERT_EQ(window->model().state().run, RunState::Running);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("cmdExit"));
    EXPECT_EQ(readerName(focus), "Stop");
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_EQ(window->model().state().run, RunState::Done);
    EXPECT_EQ(QApplication::focusWidget(), start);
}

// The string, the bob's outline, the support and the curves all stand out 3:1 on the
// pictures' white.
TEST_F(PendulumAccess, DrawingColoursStandOutOnWhite) {
    RecorderSurface drawing({300, 300});
    drawing.setBackColor(Qt::white);
    pendulum_drawing::scalePendulum(drawing);
    pendulum_drawing::drawPendulumFrame(drawing, PendulumPicture{20, 34, -94, 20});
    pendulum_drawing::drawSegment(drawing, PlotSegment{0, 0, 1, 5});
    int drawn = 0;
    for (const DrawOp& op : drawing.ops()) {
        if (op.kind != DrawOp::Line && op.kind != DrawOp::Box && op.kind != DrawOp::Circle)
            continue;
        ++drawn;
        EXPECT_GE(contrastRatio(op.color, Qt::white), 3.0) << op.color.name().toStdString();
    }
    EXPECT_GE(drawn, 4);
    open();
    for (const char* name : {"picPend_1", "picAngle", "picPhase"})
        EXPECT_EQ(picture(name)->surface().backColor(), QColor(Qt::white)) << name;
}

} // namespace
} // namespace qx::test
