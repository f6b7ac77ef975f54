// The Moon Lander window with fake services: the Start/Pause/Resume and Exit/Stop
// states, thruster buttons per level, stored settings pulled into range, and sounds.
#include "fake_services.h"
#include "gauge_panel.h"
#include "paced_timer.h"
#include "palette.h"
#include "paths.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_window.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qx {
namespace {

// Sound files whose bytes name them, so a played buffer tells which file it was.
class SoundFolder {
  public:
    // Each file holds its own name as text, without a terminating zero. The data path is set here,
    // so this object has to exist before a window is opened that loads its sounds from there.
    SoundFolder() {
        for (const char* name : {"THRUSTR1.WAV", "THRUSTR2.WAV", "LAND_OK.WAV", "LAND_BAD.WAV"}) {
            QFile f(dir_.filePath(QString::fromLatin1(name)));
            f.open(QIODevice::WriteOnly);
            f.write(name);
        }
        setDataPath(dir_.path());
    }

  private:
    // Deletes the folder and its files when destroyed, so they last as long as the fixture that
    // owns this object.
    QTemporaryDir dir_;
};

// Fixture that opens the window on fake services and drives it by object name. Members are built
// in the order declared and destroyed in reverse: the sound files are there before any window is,
// and the window goes before the environment whose context it was given.
class LanderWindowTest : public ::testing::Test {
  protected:
    // The settings are written before the window is constructed because that is when they are
    // read; changing them afterwards would not reach an open window. Values go in unchecked, which
    // lets tests store levels and units out of range.
    void open(int level, int units = 1) {
        env.settings["lander"]["landerLevel"] = static_cast<std::int16_t>(level);
        env.settings["lander"]["landerUnits"] = static_cast<std::int16_t>(units);
        window = std::make_unique<LanderWindow>(env.context());
        window->show();
        QApplication::processEvents(); // the window appears: sounds play from here on
    }
    // Works for any QObject child, not just widgets, which is how the timer is found. A missing
    // name is reported but null is still returned, and the helpers below use the result at once.
    template <class T> T* child(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) { return child<QPushButton>(name)->text(); }
    // Asks whether the widget would be visible if the window were, so a button inside a hidden
    // frame counts as not shown.
    bool shown(const char* name) { return child<QWidget>(name)->isVisibleTo(window.get()); }
    bool enabled(const char* name) { return child<QWidget>(name)->isEnabled(); }
    void click(const char* name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton); }
    bool timerActive() { return child<PacedTimer>("Timer1")->isActive(); }
    // Counts the sounds that match in both content and flags. The content is the file name, thanks
    // to the sound folder, and a sound played with other flags does not count. In the tests below
    // the landing sounds carry 0 and the thruster sounds 2.
    int played(const char* bytes, int flags) {
        int n = 0;
        for (const auto& s : env.sound.played)
            n += (s.sound == bytes && s.flags == flags);
        return n;
    }
    // Ticks until the flight ends (at most `limit` steps).
    int flyToTouchdown(int limit = 400) {
        // Steps are made by calling the tick directly, so a flight takes no real time. A result
        // equal to the limit can mean that the flight never ended, which is why a caller checks
        // for fewer than 400. With no flight running the result is 0.
        int steps = 0;
        while (window->model().state().run != RunState::Ready && steps < limit) {
            window->timer1Tick();
            ++steps;
        }
        return steps;
    }

    SoundFolder sounds;
    test::FakeEnvironment env;
    std::unique_ptr<LanderWindow> window;
};

TEST_F(LanderWindowTest, StartPauseResumeStopThenExitCloses) {
    open(LevelJunior);
    EXPECT_EQ(window->windowTitle(), "Moon Lander");
    EXPECT_FALSE(enabled("btnUp"));
    EXPECT_EQ(child<QGroupBox>("fraControl")->title(), "Junior Level");

    click("btnStart");
    EXPECT_EQ(text("btnStart"), "&Pause");
    EXPECT_EQ(text("cmdExit"), "&Stop");
    EXPECT_TRUE(shown("fraTrajectory"));
    EXPECT_FALSE(shown("fraMode"));
    EXPECT_FALSE(shown("fraUnits"));
    EXPECT_TRUE(enabled("btnLeft") && enabled("btnUp") && enabled("btnRight"));
    EXPECT_EQ(child<QLabel>("lblTime")->text(), "0.0 s");
    EXPECT_TRUE(timerActive());

    window->timer1Tick();
    click("btnStart");
    EXPECT_EQ(text("btnStart"), "&Resume");
    EXPECT_FALSE(timerActive());
    EXPECT_FALSE(enabled("btnUp"));
    // The picture is taken before and after a wait that keeps events running, so a timer still
    // moving the craft would have a chance to change it.
    const QImage paused = child<QWidget>("picViewer")->grab().toImage();
    QTest::qWait(20);
    EXPECT_EQ(child<QWidget>("picViewer")->grab().toImage(), paused);

    click("btnStart");
    EXPECT_EQ(text("btnStart"), "&Pause");
    EXPECT_TRUE(timerActive());
    EXPECT_TRUE(enabled("btnUp"));
    // One tick was flown before the pause and one step is half a second, so 0.5 shows that neither
    // pausing nor resuming moved or reset the clock.
    EXPECT_FLOAT_EQ(window->model().state().simTime, 0.5f); // resumed where it paused

    click("cmdExit"); // Stop
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(text("btnStart"), "&Start");
    EXPECT_EQ(text("cmdExit"), "E&xit");
    EXPECT_FALSE(timerActive());
    EXPECT_FALSE(shown("fraTrajectory"));
    EXPECT_TRUE(shown("fraMode") && shown("fraUnits"));
    EXPECT_FALSE(enabled("btnLeft") || enabled("btnUp") || enabled("btnRight"));

    // The same button now closes the window because the flight has ended. In a flight the first
    // click only stops it, so leaving takes two.
    click("cmdExit");
    EXPECT_FALSE(window->isVisible());
}

// What one level offers in flight. Left and right share a flag because they are shown or hidden
// together.
struct ThrusterCase {
    const char* name;
    int level;
    bool leftRight, up, label; // visible in flight
};

class LanderThrusters : public LanderWindowTest,
                        public ::testing::WithParamInterface<ThrusterCase> {};

TEST_P(LanderThrusters, VisibleByLevelInFlightAllAfterwards) {
    const ThrusterCase& c = GetParam();
    open(c.level);
    click("btnStart");
    EXPECT_EQ(shown("btnLeft"), c.leftRight);
    EXPECT_EQ(shown("btnRight"), c.leftRight);
    EXPECT_EQ(shown("btnUp"), c.up);
    EXPECT_EQ(shown("lblThrust"), c.label);
    click("cmdExit");
    // Stopping brings back every thruster control whatever the level, but disabled, so a level
    // that hides some in flight must not leave them hidden afterwards.
    for (const char* name : {"btnLeft", "btnRight", "btnUp", "lblThrust"})
        EXPECT_TRUE(shown(name));
    for (const char* name : {"btnLeft", "btnRight", "btnUp"})
        EXPECT_FALSE(enabled(name));
}

INSTANTIATE_TEST_SUITE_P(Levels, LanderThrusters,
                         ::testing::Values(ThrusterCase{"AutoPilot", 0, false, false, false},
                                           ThrusterCase{"Beginner", 1, true, false, true},
                                           ThrusterCase{"Novice", 2, false, true, true},
                                           ThrusterCase{"Junior", 3, true, true, true},
                                           ThrusterCase{"Senior", 4, true, true, true},
                                           ThrusterCase{"Advanced", 5, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stored values beside the ones the window should use. A value past either end moves to the
// nearest valid one: level 9 becomes 5 and -3 becomes 0, units 7 becomes 1 and -1 becomes 0.
struct StoredCase {
    const char* name;
    int level, units;
    int expectedLevel, expectedUnits;
    const char* caption;
    const char* valueHeading;
};

class LanderStoredSettings : public LanderWindowTest,
                             public ::testing::WithParamInterface<StoredCase> {};

TEST_P(LanderStoredSettings, PulledIntoRangeWhenOpened) {
    const StoredCase& c = GetParam();
    open(c.level, c.units);
    EXPECT_EQ(window->model().settings().level, c.expectedLevel);
    EXPECT_EQ(window->model().settings().units, c.expectedUnits);
    // The radio buttons are named by level number, so level 5 is looked up as optMode_5. The
    // temporary byte array holding the name lives until the whole expression has been evaluated,
    // long enough for the lookup.
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optMode_%1").arg(c.expectedLevel).toLatin1())
                    ->isChecked());
    EXPECT_EQ(child<QGroupBox>("fraControl")->title(), c.caption);
    EXPECT_EQ(child<QLabel>("lblVUnits")->text(), c.valueHeading);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, LanderStoredSettings,
    ::testing::Values(StoredCase{"InRange", 4, 0, 4, 0, "Senior Level", "Value (ft)"},
                      StoredCase{"TooHigh", 9, 7, 5, 1, "Advanced Level", "Value (m)"},
                      StoredCase{"Negative", -3, -1, 0, 0, "Auto-Pilot Level", "Value (ft)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanderWindowTest, OptionsTakeEffectAtOnceAndAreStoredOnExit) {
    open(LevelAutoPilot, 0);
    click("optMode_3");
    EXPECT_EQ(window->model().settings().level, 3);
    EXPECT_EQ(child<QGroupBox>("fraControl")->title(), "Junior Level");
    // Follows the level just chosen without a new flight: at Junior the side thrusters use no
    // fuel, while the Senior test below pays for them.
    EXPECT_EQ(window->model().sideFuelCost(), 0);
    click("optUnits_1");
    EXPECT_EQ(window->model().settings().units, 1);
    EXPECT_EQ(child<QLabel>("lblVUnits")->text(), "Value (m)");
    EXPECT_EQ(child<QLabel>("lblSUnits")->text(), "Speed (m/s)");
    // The store is written once, when the window closes, not at every choice.
    EXPECT_EQ(env.settings["lander"]["landerLevel"], LevelAutoPilot);
    EXPECT_EQ(env.settings["lander"]["landerUnits"], 0);
    click("cmdExit");
    // Fatal, because the settings are stored on closing and the checks after it mean nothing if
    // the window is still open.
    ASSERT_FALSE(window->isVisible());
    EXPECT_EQ(env.settings["lander"]["landerLevel"], 3);
    EXPECT_EQ(env.settings["lander"]["landerUnits"], 1);
}

TEST_F(LanderWindowTest, UnitChangeConvertsTheShownValues) {
    open(LevelJunior, 1);
    click("btnStart");
    EXPECT_EQ(child<QLabel>("lblElevation")->text(), "568"); // m
    // The units frame is hidden in a flight, so the flight is stopped before the option can be
    // clicked. The last values stay on the panel, and the click has to convert them: 568 m times
    // about 3.281 is 1863.6, shown as 1864 ft.
    click("cmdExit");
    click("optUnits_0");
    EXPECT_EQ(child<QLabel>("lblElevation")->text(), "1864"); // ft
    EXPECT_EQ(child<QLabel>("lblVUnits")->text(), "Value (ft)");
}

TEST_F(LanderWindowTest, AutoPilotLandsWithThrusterSoundsAndTheGoodLandingSound) {
    open(LevelAutoPilot);
    click("btnStart");
    const int steps = flyToTouchdown();
    // Reaching the limit would mean that the craft never came down, and the sound counts below
    // would then say little.
    EXPECT_LT(steps, 400);
    EXPECT_EQ(played("LAND_OK.WAV", 0), 1);
    EXPECT_EQ(played("LAND_BAD.WAV", 0), 0);
    EXPECT_GT(played("THRUSTR1.WAV", 2), 0);
    EXPECT_EQ(text("btnStart"), "&Start");
    EXPECT_FALSE(timerActive());
    EXPECT_FALSE(shown("txtCrash"));
    EXPECT_TRUE(shown("txtLanded")) << "a good landing is seen, not only heard";
    EXPECT_EQ(child<QLabel>("txtLanded")->text(), "Landed");
    // The autopilot's burns must use fuel, so the gauge ends below full.
    EXPECT_LT(child<GaugePanel>("panFuel")->floodPercent(), 100);
    click("btnStart");
    EXPECT_FALSE(shown("txtLanded")) << "until the next start";
}

TEST_F(LanderWindowTest, ThrusterClickPlaysItsSoundAtOnce) {
    open(LevelSenior);
    click("btnStart");
    click("btnLeft");
    click("btnUp");
    // No tick is made between the clicks and these checks, so the sounds must come from the clicks
    // themselves. The left thruster plays THRUSTR2 and the upward one THRUSTR1, once each.
    EXPECT_EQ(played("THRUSTR2.WAV", 2), 1);
    EXPECT_EQ(played("THRUSTR1.WAV", 2), 1);
    // At this level a side burst costs 1 and an upward burst 2, which takes the 200 at the start
    // down to 197.
    EXPECT_EQ(window->model().state().fuel, 200 - 1 - 2);
}

// Checks what the window shows while a synchronous sound plays.
class WatchingSound final : public SoundService {
  public:
    // May be left empty; play tests it first, as calling an empty std::function throws.
    std::function<void(const SoundBuffer&)> onSync;
    void play(const SoundBuffer& s, PlayReturn returns) override {
        // Only sounds the caller waits for reach the hook. It runs inside the window's own call,
        // so it sees the window exactly as it is while the sound would be playing.
        if (returns == PlayReturn::WhenEnded && onSync) onSync(s);
    }
    void playAsync(const SoundBuffer&) override {}
    void beep() override {}
};

TEST_F(LanderWindowTest, OutcomeTextsAreUpWhileTheirSoundsPlayAndStayAfterwards) {
    WatchingSound sound;
    bool crashShownDuringSound = false;
    // The window is built by hand because the fixture's open would pass on the recording sound
    // service. Only the sound is replaced in this copy; the other services still come from the
    // environment.
    SimContext context = env.context();
    context.services.sound = &sound;
    env.settings["lander"]["landerLevel"] = LevelJunior;
    window = std::make_unique<LanderWindow>(context);
    window->show();
    bool landedShownDuringSound = false;
    // Each flag is set only when its sound arrives, so it stays false both if the text is not yet
    // up and if the sound is never played. The buffers compare equal to file names because of what
    // the sound folder wrote.
    sound.onSync = [&](const SoundBuffer& s) {
        if (s == "LAND_BAD.WAV") crashShownDuringSound = shown("txtCrash");
        if (s == "LAND_OK.WAV") landedShownDuringSound = shown("txtLanded");
    };
    click("btnStart");
    flyToTouchdown(); // nothing pressed: a crash
    EXPECT_TRUE(crashShownDuringSound);
    EXPECT_TRUE(shown("txtCrash")) << "a crashed craft does not look like a landed one";
    EXPECT_FALSE(shown("txtLanded"));
    EXPECT_EQ(child<QLabel>("txtCrash")->text(), "Crash!!");
    EXPECT_EQ(child<QLabel>("txtCrash")->palette().color(QPalette::WindowText), qbColor(12));

    // The level can be chosen here because the crash has ended the flight and the level frame is
    // back. The same window then flies again, which shows that a good landing leaves no trace of
    // the earlier crash.
    click("optMode_0"); // the auto-pilot lands
    EXPECT_TRUE(shown("txtCrash")) << "choosing a level is no start";
    click("btnStart");
    EXPECT_FALSE(shown("txtCrash"));
    flyToTouchdown();
    EXPECT_TRUE(landedShownDuringSound);
    EXPECT_TRUE(shown("txtLanded"));
    EXPECT_FALSE(shown("txtCrash"));
}

TEST_F(LanderWindowTest, HelpOpensTheMoonLanderTopic) {
    open(LevelJunior);
    click("cmdHelp");
    // The fake help service records the topics asked for. Comparing the whole list also makes sure
    // that one click asks just once.
    EXPECT_EQ(env.help.topics, std::vector<int>{4});
}

} // namespace
} // namespace qx
