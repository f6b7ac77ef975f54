// What a keyboard and a screen-reader user meet on the Trajectories window: the angle
// bar read in the degrees shown and stepped one of them at a time, the speed bar read
// as shown, each shot's result told at the button that took it, and a title picture that
// stays visible on a dark theme.
#include "contrast.h"
#include "picture_box.h"
#include "sims/trajectories/trajectories_window.h"
#include "sound_buffer.h"
#include "window_test.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace qx::test {
namespace {

// On the first settings: 45 degrees, 100 ft/s, the marker at (500, 250).
class TrajectoriesAccess : public WindowTest<TrajectoriesWindow> {
  protected:
    QScrollBar* angle() { return find<QScrollBar>(QStringLiteral("hsbAngle")); }
    QString heard(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value);
    }
};

TEST_F(TrajectoriesAccess, TheAngleBarIsReadInTheDegreesShown) {
    open();
    EXPECT_EQ(heard(angle()), "45.0"); // not the bar's 450
    QAccessibleValueInterface* v = QAccessible::queryAccessibleInterface(angle())->valueInterface();
    EXPECT_DOUBLE_EQ(v->minimumStepSize().toDouble(), 1);
    EXPECT_DOUBLE_EQ(v->maximumValue().toDouble(), 90);
    EXPECT_EQ(heard(find<QScrollBar>(QStringLiteral("hsbSpeed"))), "100");
}

// One press of a key on the angle bar from a position, and the angle it leaves.
struct AngleStep {
    const char* name;
    int from; // bar position, tenths (a drag may leave it between degrees)
    Qt::Key key;
    int degrees;
};

TEST_F(TrajectoriesAccess, EachArrowPressMovesOneShownDegree) {
    open();
    const AngleStep steps[] = {
        {"right from 45", 450, Qt::Key_Right, 46},
        {"left from 45", 450, Qt::Key_Left, 44},
        {"right from 455, shown as 46", 455, Qt::Key_Right, 47},
        {"left from 455, shown as 46", 455, Qt::Key_Left, 45},
        {"right from 445, shown as 44", 445, Qt::Key_Right, 45},
        {"page down from 45", 450, Qt::Key_PageDown, 46},
        {"page up from 45", 450, Qt::Key_PageUp, 44},
        {"left at 0 stays", 0, Qt::Key_Left, 0},
        {"right at 90 stays", 900, Qt::Key_Right, 90},
    };
    for (const AngleStep& s : steps) {
        SCOPED_TRACE(s.name);
        angle()->setValue(s.from);
        angle()->setFocus();
        QTest::keyClick(angle(), s.key);
        EXPECT_EQ(window->model().settings().angle, s.degrees);
        EXPECT_EQ(text(QStringLiteral("lblAngle")), QStringLiteral("%1.0").arg(s.degrees));
        EXPECT_EQ(heard(angle()), QStringLiteral("%1.0").arg(s.degrees));
    }
    // Ten presses, ten degrees: every press shows.
    angle()->setValue(450);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(angle(), Qt::Key_Right);
    EXPECT_EQ(text(QStringLiteral("lblAngle")), "55.0");
}

TEST_F(TrajectoriesAccess, TheShotsResultIsToldAtTheButtonAndShownInTheMessage) {
    open();
    QPushButton* shoot = button(QStringLiteral("cmdShoot"));
    EXPECT_TRUE(shoot->accessibleDescription().isEmpty());
    shoot->click(); // 45 degrees at 100 ft/s falls short of (500, 250): a miss
    ASSERT_FALSE(env.sound.played.empty());
    EXPECT_EQ(env.sound.played.back().sound, LoadSoundBuffer(QStringLiteral("uhoh.wav")));
    const QString message = text(QStringLiteral("lblMessage"));
    EXPECT_TRUE(message.startsWith("Missed ...  Closest at X ="));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("lblMessage"))->isVisible());
    EXPECT_EQ(shoot->accessibleDescription(), message);
    QTest::keyClick(angle(), Qt::Key_Right); // a new angle hides the old result
    EXPECT_TRUE(shoot->accessibleDescription().isEmpty());
}

TEST_F(TrajectoriesAccess, TheTitlePictureStaysVisibleOnADarkTheme) {
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    QApplication::setPalette(dark);
    open();
    const QImage image = find<PictureBox>(QStringLiteral("Image1"))->image();
    QApplication::setPalette(before);
    const QColor back = image.pixelColor(0, 0);
    EXPECT_EQ(back, QColor(Qt::white));
    double best = 0; // the arc, the target and the ground against the picture
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, contrastRatio(image.pixelColor(x, y), back));
    EXPECT_GE(best, 3.0);
}

} // namespace
} // namespace qx::test
