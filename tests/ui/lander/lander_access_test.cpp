// What a keyboard and a screen-reader user meet on the Moon Lander window: thrusters on
// the arrow keys and on Tab during a flight, the crash text on the screen before the
// crash sound plays and until the next start, the low-fuel words beside the beep, the
// names read, Toggle on the options, distinct access keys, and the colours it chooses.
#include "contrast.h"
#include "fake_services.h"
#include "gauge_panel.h"
#include "palette.h"
#include "paths.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace qx {
namespace {

// A PCM wave file of `ms` of silence at 22,050 Hz, mono, 16 bits.
QByteArray silentWave(int ms) {
    const quint32 rate = 22050, bytesPerSecond = rate * 2;
    // One sample is 2 bytes, so a second takes 44,100 bytes and 1500 ms take 66,150. The product
    // is formed in 32 bits before the division, which holds up to about 97 seconds.
    const quint32 dataBytes = bytesPerSecond * static_cast<quint32>(ms) / 1000;
    QByteArray w;
    // Wave files store their numbers with the low byte first on every machine, hence the explicit
    // conversion.
    auto u32 = [&w](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        w.append(b, 4);
    };
    auto u16 = [&w](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        w.append(b, 2);
    };
    w.append("RIFF");
    // The RIFF size leaves out the 8 bytes of its own tag and length: the header is 44 bytes, so
    // 36 plus the data.
    u32(36 + dataBytes);
    w.append("WAVEfmt ");
    // The format block is 16 bytes long, and its fields must follow in this order: PCM, one
    // channel, samples a second, bytes a second, bytes a sample frame, bits a sample.
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(rate);
    u32(bytesPerSecond);
    u16(2);
    u16(16);
    w.append("data");
    u32(dataBytes);
    w.append(QByteArray(static_cast<qsizetype>(dataBytes), '\0'));
    return w;
}

constexpr int kCrashMs = 1500;

// Calls back on every synchronous play; may move the clock as a device would.
class WatchingSound final : public SoundService {
  public:
    std::function<void(const SoundBuffer&)> onSync;
    std::vector<SoundBuffer> async;
    void play(const SoundBuffer& s, PlayReturn returns) override {
        // WhenEnded marks the play that holds its caller. The callback runs inside that call, so a
        // test sees the window exactly as it is when the sound starts.
        if (returns == PlayReturn::WhenEnded && onSync) onSync(s);
    }
    void playAsync(const SoundBuffer& s) override { async.push_back(s); }
    void beep() override {}
};

class LanderAccess : public ::testing::Test {
  protected:
    // The folder holds a single file, the crash sound, and the data path is set before a test
    // opens its window.
    LanderAccess() {
        QFile f(dir_.filePath(QStringLiteral("LAND_BAD.WAV")));
        f.open(QIODevice::WriteOnly);
        f.write(silentWave(kCrashMs));
        f.close();
        setDataPath(dir_.path());
    }
    // Level and units are put into the settings before the window is built, so that it starts with
    // them; units 1 are metric. The context is a copy with the watching sound in place of the
    // environment's own, and the window must be active before keys and focus can be tested.
    void open(int level) {
        env.settings["lander"]["landerLevel"] = static_cast<std::int16_t>(level);
        env.settings["lander"]["landerUnits"] = 1;
        SimContext context = env.context();
        context.services.sound = &sound;
        window = std::make_unique<LanderWindow>(context);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // A missing child fails the test by its name. EXPECT is used since ASSERT cannot stand in a
    // function that returns a value.
    template <class T> T* child(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    bool crashShown() { return child<QWidget>("txtCrash")->isVisibleTo(window.get()); }
    // Steps the flight by hand instead of waiting for the timer. It ends when the run state is
    // back to Ready, and after 400 steps at the latest, so a flight that never lands cannot hang
    // the test.
    void flyToTouchdown() {
        for (int i = 0; i < 400 && window->model().state().run != RunState::Ready; ++i)
            window->timer1Tick();
    }
    // Asks the accessibility interface, as a screen reader does, so a name that Qt derives from a
    // widget's text counts as well as one set on purpose.
    QString readerName(const char* name) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(name))->text(QAccessible::Name);
    }

    // Members are destroyed from the last to the first, so the window goes before the sound and
    // the environment it still points to. Keep it last.
    QTemporaryDir dir_;
    test::FakeEnvironment env;
    WatchingSound sound;
    std::unique_ptr<LanderWindow> window;
};

TEST_F(LanderAccess, CrashTextIsOnTheScreenBeforeTheCrashSoundAndStaysUntilTheNextStart) {
    open(LevelJunior);
    bool onScreenAtSound = false;
    // The check has to sit in the callback: once play returns, the window may have been painted
    // anyway, and a text drawn too late would go unnoticed.
    sound.onSync = [&](const SoundBuffer& s) {
        if (s.size() < 1000) return; // only the crash sound is a real wave here
        // What has reached the screen, not what the widget would paint if asked.
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        const QRect crash = child<QWidget>("txtCrash")->geometry();
        // Counts pure red pixels where the crash text lies. Softened letter edges are not counted,
        // and more than 50 are asked for, so a stray dot does not pass as text.
        int red = 0;
        for (int y = crash.top(); y <= crash.bottom(); ++y)
            for (int x = crash.left(); x <= crash.right(); ++x)
                red += screen.pixel(x, y) == qRgb(255, 0, 0);
        onScreenAtSound = red > 50;
    };
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    flyToTouchdown(); // nothing pressed: a crash
    EXPECT_TRUE(onScreenAtSound);
    // Long after the sound the craft still sits where it crashed: the words stay with it.
    env.clock.now += 10 * kCrashMs;
    // The clock has just moved 15 seconds on, ten times the sound's length. Running the events
    // gives anything due by then its chance to hide the text.
    QApplication::processEvents();
    EXPECT_TRUE(crashShown());
    EXPECT_EQ(readerName("txtCrash"), "Crash!!");
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    EXPECT_FALSE(crashShown());
}

struct KeyCase {
    const char* name;
    int level;
    bool startFlight, pause;
    // The speed is 0 at the start, and the Right burst takes back one of the two Left ones, so the
    // 0.4 expected at junior level is the worth of a single burst.
    float velX;   // after Left, Left, Right
    bool upFired; // Up changed the vertical speed
    int sounds;   // thruster sounds played
};

// GoogleTest uses this to show a case by its name in messages instead of as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class ThrusterKeys : public LanderAccess, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ThrusterKeys, ArrowsFireWhatTheButtonsWouldDuringAFlight) {
    const KeyCase& c = GetParam();
    open(c.level);
    if (c.startFlight) QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    // A second press of the same button pauses the flight, and a paused craft must take no key.
    if (c.pause) QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    // Read after the start and compared only for a change. No timer1Tick is called between the two
    // readings, so a difference comes from the Up key.
    const float velY = window->model().state().velY;
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up})
        QTest::keyClick(window.get(), k);
    EXPECT_NEAR(window->model().state().velX, c.velX, 1e-5);
    EXPECT_EQ(window->model().state().velY != velY, c.upFired);
    EXPECT_EQ(sound.async.size(), static_cast<size_t>(c.sounds));
}

// At junior level all four keys fire and sound. Novice has only the Up thruster, so Left and Right
// leave the speed at 0 and one sound is left. In the other cases no key may do anything, not even
// make a sound.
INSTANTIATE_TEST_SUITE_P(
    Levels, ThrusterKeys,
    ::testing::Values(KeyCase{"junior", LevelJunior, true, false, 0.4f, true, 4},
                      KeyCase{"beforeStart", LevelJunior, false, false, 0.f, false, 0},
                      KeyCase{"paused", LevelJunior, true, true, 0.f, false, 0},
                      KeyCase{"noviceHasOnlyUp", LevelNovice, true, false, 0.f, true, 1},
                      KeyCase{"autoPilotHasNone", LevelAutoPilot, true, false, 0.f, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanderAccess, ArrowsStillMoveBetweenTheOptionsWhenIdle) {
    open(LevelJunior);
    auto* junior = child<QWidget>("optMode_3");
    junior->setFocus();
    // With no flight running the window must leave the arrows to the options, where Down goes from
    // Junior to Senior. If it kept them for the thrusters at all times, a keyboard user could not
    // choose a level this way.
    QTest::keyClick(junior, Qt::Key_Down);
    EXPECT_EQ(window->model().landerLevel(), LevelSenior);
}

TEST_F(LanderAccess, ScreenReaderNames) {
    open(LevelJunior);
    QAccessibleInterface* fuel = QAccessible::queryAccessibleInterface(child<QWidget>("panFuel"));
    ASSERT_NE(fuel, nullptr);
    // The gauge is a painted panel, so it has to say itself that it is a progress bar and give its
    // value and maximum; here the tank is full at 100 of 100.
    EXPECT_EQ(fuel->role(), QAccessible::ProgressBar);
    EXPECT_EQ(fuel->text(QAccessible::Name), "Fuel");
    ASSERT_NE(fuel->valueInterface(), nullptr);
    EXPECT_EQ(fuel->valueInterface()->currentValue().toInt(), 100);
    EXPECT_EQ(fuel->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(readerName("picViewer"), "View of the Moon's surface, the craft and the pad");
    EXPECT_EQ(readerName("picTrajectory"), "Trajectory to the pad");
    EXPECT_EQ(readerName("picScanner"), "Scanner: where the craft and the pad are");
    EXPECT_EQ(readerName("btnUp"), "Up thruster");
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    EXPECT_EQ(readerName("lblTime"), "Time 0.0 s");
    // Only the headings are compared, because the numbers after them belong to the flight.
    EXPECT_TRUE(readerName("lblDescent").startsWith("Altitude Speed (m/s) "))
        << readerName("lblDescent").toStdString();
}

// The names of the controls Tab stops at, from Start round to Start again.
std::vector<QString> tabStopsFrom(QWidget* start) {
    start->setFocus(Qt::TabFocusReason);
    std::vector<QString> stops;
    // The round ends when the focus is back at the start or nowhere. The limit of 20 is for a
    // control that keeps the focus or a ring that leaves the start out.
    for (int i = 0; i < 20; ++i) {
        // Each Tab goes to the widget that has the focus at that moment, so the order found is the
        // one a user would walk.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        if (w == nullptr || w == start) break;
        stops.push_back(w->objectName());
    }
    return stops;
}

struct TabCase {
    const char* name;
    int level;
    bool flying;
    std::vector<QString> stops; // after btnStart
};

void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.name;
}

class LanderTabStops : public LanderAccess, public ::testing::WithParamInterface<TabCase> {};

TEST_P(LanderTabStops, TabReachesEveryControlTheMouseCanUse) {
    const TabCase& c = GetParam();
    open(c.level);
    auto* start = child<QWidget>("btnStart");
    if (c.flying) QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(tabStopsFrom(start), c.stops);
}

// Between flights Tab stops once in each option group, at the checked option, as Qt does for
// exclusive buttons. In a flight the options drop out, and the trajectory and the level's own
// thrusters come in: all three for junior, no Up for beginner, none on autopilot.
INSTANTIATE_TEST_SUITE_P(
    Modes, LanderTabStops,
    ::testing::Values(
        TabCase{"idle", LevelJunior, false, {"cmdHelp", "cmdExit", "optMode_3", "optUnits_1"}},
        TabCase{"juniorFlight",
                LevelJunior,
                true,
                {"cmdHelp", "cmdExit", "picTrajectory", "btnLeft", "btnUp", "btnRight"}},
        TabCase{"beginnerFlight",
                LevelBeginner,
                true,
                {"cmdHelp", "cmdExit", "picTrajectory", "btnLeft", "btnRight"}},
        TabCase{"autoPilotFlight", LevelAutoPilot, true, {"cmdHelp", "cmdExit", "picTrajectory"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanderAccess, AThrusterPressedFromTheKeyboardKeepsTheFocus) {
    open(LevelJunior);
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    auto* up = child<QWidget>("btnUp");
    up->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(up, Qt::Key_Space);
    EXPECT_EQ(sound.async.size(), 3u);
    // The keys above go straight to the button whatever has the focus, so the sounds alone would
    // not show that it was lost. A user pressing Space again needs the focus to be here still.
    EXPECT_EQ(QApplication::focusWidget(), up);
}

TEST_F(LanderAccess, ToggleOnAnOptionActsAsAClick) {
    open(LevelJunior);
    // Performs the action a screen reader would send, with neither mouse nor key. The tests after
    // each call look at the model and the texts, since a mark that moves without the level or unit
    // following would be no use.
    auto toggle = [&](const char* name) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(child<QWidget>(name));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actionInterface(), nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    toggle("optMode_4");
    EXPECT_EQ(window->model().landerLevel(), LevelSenior);
    EXPECT_EQ(readerName("fraControl"), "Senior Level");
    toggle("optUnits_0");
    EXPECT_EQ(window->model().landerUnits(), 0);
    EXPECT_EQ(child<QLabel>("lblVUnits")->text(), "Value (ft)");
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    // The name has to follow the unit chosen after the window was built: it opened in metric, and
    // "Value (ft)" must now be read out.
    EXPECT_TRUE(readerName("lblElevation").startsWith("Altitude Value (ft) "))
        << readerName("lblElevation").toStdString();
}

TEST_F(LanderAccess, EveryTabStopHasANameAndTheAccessKeysAreDistinct) {
    open(LevelJunior);
    for (bool flying : {false, true}) {
        if (flying) QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
        // A fresh set for each pass, because other buttons can be pressed in a flight than between
        // flights, and a letter may serve once in each.
        std::set<QChar> keys;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
            EXPECT_FALSE(
                QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
                << w->objectName().toStdString();
            auto* b = qobject_cast<QAbstractButton*>(w);
            // The name is required of every visible tab stop, but access keys are compared only
            // among enabled buttons.
            if (!b || !b->isEnabled()) continue;
            const int amp = b->text().indexOf(QLatin1Char('&'));
            if (amp < 0) continue;
            // The access key is the letter after the "&", compared in lower case because Alt with
            // S or s is the same key. insert reports false when another button already has that
            // letter.
            EXPECT_TRUE(keys.insert(b->text().at(amp + 1).toLower()).second)
                << b->text().toStdString() << (flying ? " in a flight" : " between flights");
        }
    }
}

TEST_F(LanderAccess, TheLowFuelBeepHasItsWordsOnTheScreen) {
    open(LevelSenior); // an up burst costs 2 of the 200 fuel units
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    auto* warning = child<QLabel>("lblLowFuel");
    EXPECT_FALSE(warning->isVisibleTo(window.get()));
    // A burst takes 1 of the 100 percent, so 91 bursts bring the gauge to 9, the first value below
    // 10. The warning is then looked for after one timer step, since the step is what beeps.
    while (window->model().fuelPercent() >= 10)
        QTest::mouseClick(child<QWidget>("btnUp"), Qt::LeftButton);
    window->timer1Tick(); // the step beeps
    EXPECT_TRUE(warning->isVisibleTo(window.get()));
    EXPECT_EQ(warning->text(), "Low fuel");
    EXPECT_EQ(readerName("lblLowFuel"), "Low fuel");
    // Burns the rest by hand. The words must change as soon as the tank is empty, without another
    // timer step.
    while (window->model().state().fuel > 0)
        QTest::mouseClick(child<QWidget>("btnUp"), Qt::LeftButton);
    EXPECT_EQ(warning->text(), "Out of fuel") << "a burst now is refused without a sound";
    QTest::mouseClick(child<QWidget>("cmdExit"), Qt::LeftButton); // Stop
    EXPECT_FALSE(warning->isVisibleTo(window.get()));
}

// The colours the window sets itself, against a dark theme: the words over the view,
// the value boxes, the gauge's text on its flood, the plot's line and points, the
// scanner markers' borders.
TEST_F(LanderAccess, TextsAndMarksStandOutFromWhatIsBehindThem) {
    // The palette belongs to the whole program, so it is kept here and put back below for the
    // tests that follow.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(QPalette(QColor(40, 40, 40))); // a dark theme, light text
    // The window is opened while the dark theme is in force. A label that sets its background but
    // leaves the text colour to the theme, or the reverse, would then show light on light or dark
    // on dark.
    open(LevelJunior);
    for (const char* name : {"txtCrash", "txtLanded", "lblLowFuel", "lblTime", "lblElevation",
                             "lblVUnits", "fraControl"}) {
        const QPalette p = child<QWidget>(name)->palette();
        // 4.5 to 1 is the usual accessibility minimum for ordinary text; the lines, points and
        // borders below need only the 3 to 1 asked of graphics.
        EXPECT_GE(test::contrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)),
                  4.5)
            << name;
    }
    QApplication::setPalette(before);
    EXPECT_GE(test::contrastRatio(Qt::black, qbColor(10)), 4.5) << "the gauge's text on its flood";
    EXPECT_GE(test::contrastRatio(qbColor(12), qbColor(0)), 3.0) << "the plot's reference line";
    EXPECT_GE(test::contrastRatio(qbColor(10), qbColor(0)), 3.0) << "the plot's points";
    const QColor scanner = child<QWidget>("picScanner")->palette().color(QPalette::Window);
    EXPECT_GE(test::contrastRatio(Qt::black, scanner), 3.0) << "the markers' borders";
}

} // namespace
} // namespace qx
