// What a keyboard and a screen-reader user meet on the Pendulum window: the opening
// click after the window appears, the spin buttons in tab order stepping on the arrow
// keys, the names read out, and value boxes that stay readable on a dark theme.
#include "controls.h"
#include "pendulum_window_fixture.h"
#include "spin_button.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolButton>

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

} // namespace
} // namespace qx::test
