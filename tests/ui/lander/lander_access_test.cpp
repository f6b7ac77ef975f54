// What a keyboard and a screen-reader user meet on the Moon Lander window: thrusters on
// the arrow keys during a flight, the crash text on the screen before and while the
// crash sound plays (and for its length where no device plays it), and the names read.
#include "fake_services.h"
#include "gauge_panel.h"
#include "paced_timer.h"
#include "paths.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_window.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qx {
namespace {

// A PCM wave file of `ms` of silence at 22,050 Hz, mono, 16 bits.
QByteArray silentWave(int ms) {
    const quint32 rate = 22050, bytesPerSecond = rate * 2;
    const quint32 dataBytes = bytesPerSecond * static_cast<quint32>(ms) / 1000;
    QByteArray w;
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
    u32(36 + dataBytes);
    w.append("WAVEfmt ");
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
        if (returns == PlayReturn::WhenEnded && onSync) onSync(s);
    }
    void playAsync(const SoundBuffer& s) override { async.push_back(s); }
    void beep() override {}
};

class LanderAccess : public ::testing::Test {
  protected:
    LanderAccess() {
        QFile f(dir_.filePath(QStringLiteral("LAND_BAD.WAV")));
        f.open(QIODevice::WriteOnly);
        f.write(silentWave(kCrashMs));
        f.close();
        setDataPath(dir_.path());
    }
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
    template <class T> T* child(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    bool crashShown() { return child<QWidget>("txtCrash")->isVisibleTo(window.get()); }
    void flyToTouchdown() {
        for (int i = 0; i < 400 && window->model().state().run != RunState::Ready; ++i)
            window->timer1Tick();
    }
    QString readerName(const char* name) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(name))->text(QAccessible::Name);
    }

    QTemporaryDir dir_;
    test::FakeEnvironment env;
    WatchingSound sound;
    std::unique_ptr<LanderWindow> window;
};

TEST_F(LanderAccess, CrashTextIsOnTheScreenBeforeTheCrashSoundAndStaysForItsLength) {
    open(LevelJunior);
    bool onScreenAtSound = false;
    sound.onSync = [&](const SoundBuffer& s) {
        if (s.size() < 1000) return; // only the crash sound is a real wave here
        // What has reached the screen, not what the widget would paint if asked.
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        const QRect crash = child<QWidget>("txtCrash")->geometry();
        int red = 0;
        for (int y = crash.top(); y <= crash.bottom(); ++y)
            for (int x = crash.left(); x <= crash.right(); ++x)
                red += screen.pixel(x, y) == qRgb(255, 0, 0);
        onScreenAtSound = red > 50;
    };
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    flyToTouchdown(); // nothing pressed: a crash
    EXPECT_TRUE(onScreenAtSound);
    // No device held the window for the sound: the text stays for the clip's length.
    EXPECT_TRUE(crashShown());
    auto* timer = child<PacedTimer>("tmrCrash");
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->period(), kCrashMs);
    env.clock.now += timer->period();
    timer->fire();
    EXPECT_FALSE(crashShown());
}

TEST_F(LanderAccess, CrashTextGoesAtOnceWhenTheSoundHeldTheWindowItsLength) {
    open(LevelJunior);
    sound.onSync = [&](const SoundBuffer& s) {
        if (s.size() > 1000) env.clock.now += kCrashMs; // a device plays it out
    };
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    flyToTouchdown();
    EXPECT_FALSE(crashShown());
    EXPECT_FALSE(child<PacedTimer>("tmrCrash")->isActive());
}

TEST_F(LanderAccess, ANewFlightClearsALingeringCrashText) {
    open(LevelJunior);
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    flyToTouchdown();
    ASSERT_TRUE(crashShown());
    QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    EXPECT_FALSE(crashShown());
    EXPECT_FALSE(child<PacedTimer>("tmrCrash")->isActive());
}

struct KeyCase {
    const char* name;
    int level;
    bool startFlight, pause;
    float velX;   // after Left, Left, Right
    bool upFired; // Up changed the vertical speed
    int sounds;   // thruster sounds played
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class ThrusterKeys : public LanderAccess, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ThrusterKeys, ArrowsFireWhatTheButtonsWouldDuringAFlight) {
    const KeyCase& c = GetParam();
    open(c.level);
    if (c.startFlight) QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    if (c.pause) QTest::mouseClick(child<QWidget>("btnStart"), Qt::LeftButton);
    const float velY = window->model().state().velY;
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up})
        QTest::keyClick(window.get(), k);
    EXPECT_NEAR(window->model().state().velX, c.velX, 1e-5);
    EXPECT_EQ(window->model().state().velY != velY, c.upFired);
    EXPECT_EQ(sound.async.size(), static_cast<size_t>(c.sounds));
}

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
    QTest::keyClick(junior, Qt::Key_Down);
    EXPECT_EQ(window->model().landerLevel(), LevelSenior);
}

TEST_F(LanderAccess, ScreenReaderNames) {
    open(LevelJunior);
    QAccessibleInterface* fuel = QAccessible::queryAccessibleInterface(child<QWidget>("panFuel"));
    ASSERT_NE(fuel, nullptr);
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
    EXPECT_TRUE(readerName("lblDescent").startsWith("Altitude Speed (m/s) "))
        << readerName("lblDescent").toStdString();
}

} // namespace
} // namespace qx
