// The Rocketry window on fake services: stored values pulled onto the bars, the mass bar
// following the thrust, units, a whole flight with its sounds and pictures, a stopped
// flight and its report, the flown flight kept in the report and the redrawn plots when a
// bar moves afterwards, the options toggled from code or a screen reader as by a click,
// and a second launch from the pad.
#include "csv_menu.h"
#include "paths.h"
#include "picture_box.h"
#include "sims/rocketry/rocketry_window.h"
#include "sound_buffer.h"
#include "window_test.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <tuple>

namespace qx {
namespace {

class RocketryWindowTest : public test::WindowTest<RocketryWindow> {
  protected:
    RocketryWindowTest() { store(2, 1, 100, 1, 1); }
    void store(float thrust, float burn, float mass, int chute, int units) {
        auto& st = env.settings;
        st["rocketry"]["rocketThrust"] = thrust;
        st["rocketry"]["rocketBurnTime"] = burn;
        st["rocketry"]["rocketMass"] = mass;
        st["rocketry"]["rocketChute"] = static_cast<std::int16_t>(chute);
        st["rocketry"]["rocketUnits"] = static_cast<std::int16_t>(units);
    }
    QScrollBar* bar(const QString& name) { return find<QScrollBar>(name); }
    bool enabled(const QString& name) { return find<QWidget>(name)->isEnabled(); }
    bool visible(const QString& name) { return find<QWidget>(name)->isVisible(); }
    int rocketTop() { return find<QWidget>(QStringLiteral("picRocket"))->y(); }
    int padTop() {
        auto* sky = find<PictureBox>(QStringLiteral("picSky"));
        return 2 + sky->image().height() - find<QWidget>(QStringLiteral("picRocket"))->height();
    }
    void launch() { click(QStringLiteral("cmdLaunch")); }
    // Ticks until touchdown (at most `limit`).
    void flyToTheEnd(int limit = 5000) {
        for (int i = 0; i < limit && window->model().flying(); ++i)
            tick(QStringLiteral("Timer1"));
    }
    std::vector<QByteArray> soundsPlayed() const {
        std::vector<QByteArray> out;
        for (const auto& r : env.sound.played)
            out.push_back(r.sound);
        return out;
    }
    static QByteArray wav(const char* name) { return LoadSoundBuffer(QString::fromLatin1(name)); }
    RecorderSurface* printed() {
        EXPECT_EQ(env.print.jobs.size(), 1u);
        return env.print.jobs.empty() ? nullptr : env.print.jobs.back().surface.get();
    }
    std::array<PictureBox*, 3> plots() {
        return {find<PictureBox>(QStringLiteral("picAltitude")),
                find<PictureBox>(QStringLiteral("picSpeed")),
                find<PictureBox>(QStringLiteral("picThrust"))};
    }
    static bool has(const std::vector<QString>& texts, const QString& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(RocketryWindowTest, OpensWithTitleSizeResultsAndHelpTopic) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Rocketry"));
    EXPECT_EQ(window->size(), QSize(tw(9555), tw(6945)));
    EXPECT_EQ(text(QStringLiteral("lblThrust")), QStringLiteral("2.0"));
    EXPECT_EQ(text(QStringLiteral("lblBurn")), QStringLiteral("1.0"));
    EXPECT_EQ(text(QStringLiteral("lblWeight")), QStringLiteral("100.0"));
    EXPECT_EQ(text(QStringLiteral("lblAMax")), QStringLiteral("10 m"));
    EXPECT_EQ(text(QStringLiteral("lblTAMax")), QStringLiteral("2.0 s"));
    EXPECT_EQ(text(QStringLiteral("lblCSpeed")), QStringLiteral("-14 m/s"));
    EXPECT_EQ(text(QStringLiteral("lblTCSpeed")), QStringLiteral("3.5 s"));
    EXPECT_EQ(text(QStringLiteral("lblTDS")), QStringLiteral("3.5 s"));
    EXPECT_EQ(text(QStringLiteral("lblMaxSpeed")), QStringLiteral("10 m/s"));
    EXPECT_FALSE(enabled(QStringLiteral("cmdPrint")));
    EXPECT_EQ(rocketTop(), padTop());
    EXPECT_FALSE(visible(QStringLiteral("picChute")));
    click(QStringLiteral("cmdHelp"));
    EXPECT_EQ(env.help.topics, std::vector<int>{9});
}

TEST_F(RocketryWindowTest, ThePlotCaptionsCoverNoControl) {
    open();
    const auto place = [this](const QString& name) {
        auto* w = find<QWidget>(name);
        return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
    };
    for (int i = 0; i < 3; ++i) {
        const QString caption = QStringLiteral("Label1_%1").arg(i);
        for (const char* control : {"picAltitude", "picSpeed", "picThrust", "cmdPrint"})
            EXPECT_FALSE(place(caption).intersects(place(QLatin1String(control))))
                << caption.toStdString() << " over " << control;
    }
}

TEST_F(RocketryWindowTest, StoredValuesOffTheBarsAreClampedWhenTheWindowOpens) {
    store(40, 0.1f, 1e6f, 3, 9);
    open();
    EXPECT_EQ(bar(QStringLiteral("hsbThrust"))->value(), 100);
    EXPECT_EQ(bar(QStringLiteral("hsbBurn"))->value(), 5);
    EXPECT_EQ(bar(QStringLiteral("hsbWeight"))->minimum(), 204);
    EXPECT_EQ(bar(QStringLiteral("hsbWeight"))->maximum(), 714);
    EXPECT_EQ(bar(QStringLiteral("hsbWeight"))->value(), 714);
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chkChute"))->isChecked());
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("optUnits_1"))->isChecked());
    EXPECT_FLOAT_EQ(window->model().settings().thrust(), 10);
    EXPECT_FLOAT_EQ(window->model().settings().burnTime(), 0.5f);
    EXPECT_FLOAT_EQ(window->model().settings().mass(), 714);
}

// The store is written once, when the window closes, with the values as they stand.
TEST_F(RocketryWindowTest, TheSettingsAreStoredWhenTheWindowCloses) {
    store(40, 0.1f, 1e6f, 3, 9);
    open();
    bar(QStringLiteral("hsbBurn"))->setValue(20);
    find<QRadioButton>(QStringLiteral("optUnits_0"))->click();
    find<QCheckBox>(QStringLiteral("chkChute"))->click();
    EXPECT_FLOAT_EQ(env.settings["rocketry"]["rocketBurnTime"], 0.1f);
    EXPECT_EQ(env.settings["rocketry"]["rocketUnits"], 9);
    click(QStringLiteral("cmdExit"));
    EXPECT_FLOAT_EQ(env.settings["rocketry"]["rocketThrust"], 10);
    EXPECT_FLOAT_EQ(env.settings["rocketry"]["rocketBurnTime"], 2);
    EXPECT_FLOAT_EQ(env.settings["rocketry"]["rocketMass"], 714);
    EXPECT_EQ(env.settings["rocketry"]["rocketChute"], 0);
    EXPECT_EQ(env.settings["rocketry"]["rocketUnits"], 0);
}

TEST_F(RocketryWindowTest, RaisingTheThrustMovesTheMassBarToTheNewMinimum) {
    store(2, 5, 41, 1, 1);
    open();
    bar(QStringLiteral("hsbThrust"))->setValue(100);
    EXPECT_EQ(text(QStringLiteral("lblThrust")), QStringLiteral("10.0"));
    EXPECT_EQ(bar(QStringLiteral("hsbWeight"))->minimum(), 204);
    EXPECT_EQ(bar(QStringLiteral("hsbWeight"))->value(), 204);
    EXPECT_EQ(text(QStringLiteral("lblWeight")), QStringLiteral("204.0"));
    EXPECT_EQ(text(QStringLiteral("lblAMax")), QStringLiteral("2449 m"));
    EXPECT_EQ(text(QStringLiteral("lblTCSpeed")), QStringLiteral("189.0 s"));
    EXPECT_EQ(text(QStringLiteral("lblTDS")), QStringLiteral("26.5 s"));
    EXPECT_FLOAT_EQ(window->model().settings().thrust(), 10);
    EXPECT_FLOAT_EQ(window->model().settings().mass(), 204);
}

TEST_F(RocketryWindowTest, UsUnitsShowFeetAndOunces) {
    store(10, 5, 204, 1, 1);
    open();
    find<QRadioButton>(QStringLiteral("optUnits_0"))->click();
    EXPECT_EQ(text(QStringLiteral("lblCSpeed")), QStringLiteral("-49 ft/s"));
    EXPECT_EQ(text(QStringLiteral("lblWHead")), QStringLiteral("Mass (oz)"));
    EXPECT_EQ(text(QStringLiteral("lblWeight")), QStringLiteral("7.2"));
    EXPECT_EQ(text(QStringLiteral("lblAMax")), QStringLiteral("8035 ft"));
    EXPECT_EQ(window->model().settings().units, 0);

    find<QCheckBox>(QStringLiteral("chkChute"))->click(); // off: the -60 m/s limit
    EXPECT_EQ(text(QStringLiteral("lblCSpeed")), QStringLiteral("-197 ft/s"));
    EXPECT_FALSE(window->model().settings().chute);
}

TEST_F(RocketryWindowTest, AFlightLocksTheOptionsSoundsAndLandsOnThePad) {
    open();
    launch();
    EXPECT_FALSE(enabled(QStringLiteral("cmdExit")));
    EXPECT_FALSE(enabled(QStringLiteral("chkChute")));
    EXPECT_FALSE(enabled(QStringLiteral("optUnits_0")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdPrint")));
    EXPECT_TRUE(enabled(QStringLiteral("hsbThrust")));
    EXPECT_EQ(button(QStringLiteral("cmdLaunch"))->accessibleName(),
              QStringLiteral("Stop the flight"));
    ASSERT_EQ(env.sound.played.size(), 1u);
    EXPECT_EQ(env.sound.played[0].sound, wav("rocket.wav"));
    EXPECT_EQ(env.sound.played[0].flags, 1);
    EXPECT_TRUE(visible(QStringLiteral("Line1")));
    EXPECT_TRUE(visible(QStringLiteral("Line2")));

    tick(QStringLiteral("Timer1"), 10); // half a second: climbing, smoke under the rocket
    EXPECT_LT(rocketTop(), padTop());
    EXPECT_TRUE(visible(QStringLiteral("picSmoke")));
    EXPECT_EQ(find<QWidget>(QStringLiteral("picSmoke"))->y(),
              rocketTop() + find<QWidget>(QStringLiteral("picRocket"))->height());

    flyToTheEnd();
    const std::vector<QByteArray> sounds = soundsPlayed();
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_TRUE(sounds[1].isEmpty()); // the motor silenced at burnout
    EXPECT_EQ(sounds[2], wav("xpoof.wav"));
    EXPECT_EQ(sounds[3], wav("tada.wav"));
    EXPECT_EQ(rocketTop(), padTop());
    EXPECT_FALSE(visible(QStringLiteral("picChute")));
    EXPECT_FALSE(visible(QStringLiteral("picSmoke")));
    EXPECT_TRUE(enabled(QStringLiteral("cmdPrint")));
    EXPECT_TRUE(enabled(QStringLiteral("cmdExit")));
    EXPECT_TRUE(enabled(QStringLiteral("chkChute")));
    EXPECT_EQ(button(QStringLiteral("cmdLaunch"))->accessibleName(), QStringLiteral("Launch"));
    EXPECT_FALSE(find<PacedTimer>(QStringLiteral("Timer1"))->isActive());
}

TEST_F(RocketryWindowTest, AStoppedFlightPrintsTheFlightSoFar) {
    open();
    launch();
    tick(QStringLiteral("Timer1"), 30); // 1.5 s of the 3.49 s flight
    launch();                           // stop
    EXPECT_TRUE(enabled(QStringLiteral("cmdPrint")));
    EXPECT_LT(rocketTop(), padTop()); // left in mid-air
    const float reached = window->model().state().flight.time;
    const float landTime = window->model().state().derived.landTime;

    click(QStringLiteral("cmdPrint"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::ConfirmPrint);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Print Launch Results"));
    RecorderSurface* page = printed();
    ASSERT_NE(page, nullptr);
    const auto texts = page->texts();
    EXPECT_TRUE(texts.front().startsWith(QStringLiteral("Rocketry")));
    EXPECT_TRUE(has(texts, QStringLiteral("Thrust = 2.0 newtons")));
    EXPECT_TRUE(has(texts, QStringLiteral("Mass = 100.0 grams")));
    EXPECT_TRUE(has(texts, QStringLiteral("Flight Time = 3.5 seconds")));
    EXPECT_TRUE(
        has(texts, QStringLiteral("Maximum Altitude = 10 meters - Reached at 2.0 seconds")));
    EXPECT_TRUE(
        has(texts, QStringLiteral("Descent Speed = -14 meters/sec - Reached at 3.5 seconds")));

    // The altitude curve runs from the launch to the moment of the stop, no further.
    double right = 0;
    int segments = 0;
    for (const DrawOp& op : page->ops(DrawOp::Line)) {
        if (op.pen.width != 1 || op.pen.style != DrawStyle::Solid) continue;
        if (op.a.y() < 400 || op.a.y() > 600 || op.b.y() < 400 || op.b.y() > 600) continue;
        right = std::max({right, op.a.x(), op.b.x()});
        ++segments;
    }
    EXPECT_EQ(segments, 30);
    EXPECT_NEAR(right, 150 + reached * 550 / landTime, 1e-3);
    EXPECT_TRUE(enabled(QStringLiteral("cmdPrint"))); // printing again stays possible
}

TEST_F(RocketryWindowTest, TheReportFramesThePlotsWithDottedZeroLinesAndSpellsNetForceDown) {
    store(10, 5, 204, 1, 0);
    open();
    launch();
    flyToTheEnd();
    click(QStringLiteral("cmdPrint"));
    RecorderSurface* page = printed();
    ASSERT_NE(page, nullptr);
    const auto texts = page->texts();
    EXPECT_TRUE(has(texts, QStringLiteral("Mass = 7.2 ounces")));
    EXPECT_TRUE(
        has(texts, QStringLiteral("Descent Speed = -49 feet/sec - Reached at 26.5 seconds")));
    EXPECT_TRUE(
        has(texts, QStringLiteral("Maximum Speed = 643 feet/sec - Reached at 5.0 seconds")));

    const auto boxes = page->ops(DrawOp::Box);
    ASSERT_EQ(boxes.size(), 3u);
    for (const DrawOp& b : boxes)
        EXPECT_EQ(b.pen.width, 2);
    EXPECT_EQ(boxes[2].a, QPointF(150, 850));
    EXPECT_EQ(boxes[2].b, QPointF(700, 1050));

    // Dotted zero lines at the metric zero of the speed and force plots.
    std::vector<double> dotted;
    for (const DrawOp& op : page->ops(DrawOp::Line))
        if (op.pen.style == DrawStyle::Dot) dotted.push_back(op.a.y());
    ASSERT_EQ(dotted.size(), 2u);
    const double speedTop = 1.1 * 196.05, speedBottom = 1.2 * -15;
    EXPECT_NEAR(dotted[0], 825 - (0 - speedBottom) * 200 / (speedTop - speedBottom), 0.1);
    EXPECT_NEAR(dotted[1], 1050 - 1.1 * 2.00124 * 200 / (1.1 * 10), 0.01);

    // "NET FORCE" one letter a line, the blank an empty line between the words.
    const auto all = page->ops(DrawOp::Text);
    const auto n = std::find_if(all.begin(), all.end(), [](const DrawOp& op) {
        return op.text == QStringLiteral("N") && op.a.x() == 120;
    });
    ASSERT_NE(n, all.end());
    const double line = (n + 1)->a.y() - n->a.y();
    const QString word = QStringLiteral("NET FORCE");
    for (int i = 0; i < word.size(); ++i) {
        ASSERT_LT(n + i, all.end());
        EXPECT_EQ((n + i)->text, QString(word[i]));
        EXPECT_NEAR((n + i)->a.y(), n->a.y() + i * line, 1e-6);
    }
    EXPECT_NEAR(n->a.y(), 950 - 4.5 * line, 1e-6);
}

TEST_F(RocketryWindowTest, CancelledPrintPrintsNothing) {
    open();
    launch();
    flyToTheEnd();
    env.dialogs.answers = {false};
    click(QStringLiteral("cmdPrint"));
    EXPECT_TRUE(env.print.jobs.empty());
}

// The bars stay usable after a stop; the rocket left in mid-air stays where it is.
TEST_F(RocketryWindowTest, AStoppedRocketStaysPutWhenABarMoves) {
    open();
    launch();
    tick(QStringLiteral("Timer1"), 30);
    launch(); // stop
    const int top = rocketTop();
    ASSERT_LT(top, padTop());
    bar(QStringLiteral("hsbThrust"))->setValue(100); // a flight 200 times as high
    EXPECT_EQ(rocketTop(), top);
    bar(QStringLiteral("hsbBurn"))->setValue(5);
    EXPECT_EQ(rocketTop(), top);
}

TEST_F(RocketryWindowTest, LaunchingAgainStartsFromThePad) {
    open();
    launch();
    tick(QStringLiteral("Timer1"), 45); // past the top: the parachute is out
    launch();
    ASSERT_TRUE(visible(QStringLiteral("picChute")));
    ASSERT_LT(rocketTop(), padTop());
    launch();
    EXPECT_EQ(rocketTop(), padTop());
    EXPECT_FALSE(visible(QStringLiteral("picChute")));
    EXPECT_TRUE(visible(QStringLiteral("picSmoke")));
    EXPECT_FALSE(enabled(QStringLiteral("cmdPrint")));
}

TEST_F(RocketryWindowTest, RepaintingThePlotsKeepsPrintAvailable) {
    store(10, 5, 204, 1, 1); // the longest flight: many steps to a pixel
    open();
    launch();
    flyToTheEnd();
    for (const char* name : {"picAltitude", "picSpeed", "picThrust"}) {
        auto* plot = find<PictureBox>(QLatin1String(name));
        const QImage flown = plot->image().copy();
        plot->surface().cls();
        window->picThrustPaint();
        EXPECT_EQ(plot->image(), flown) << name; // the replay draws the flight as it flew
    }
    EXPECT_TRUE(enabled(QStringLiteral("cmdPrint")));
    EXPECT_EQ(window->model().state().run, RunState::Done);
}

// After a flight the bars and the parachute box are free again. Whatever moves, the report
// and a redraw of the plots keep the flight that was flown: 2 N, 1.5 s, 100 g with a
// parachute, 23 m high and down in 5.4 s.
struct ChangeAfterFlight {
    const char* name;
    int ticks;           // ticks before the stop; 0 flies to touchdown
    const char* control; // a bar, or the parachute box (clicked)
    int value;           // the bar's new position
};

class RocketryAfterFlightTest : public RocketryWindowTest,
                                public ::testing::WithParamInterface<ChangeAfterFlight> {
  protected:
    void flyThenChange() {
        fly();
        change();
    }
    void fly() {
        const ChangeAfterFlight& c = GetParam();
        store(2, 1.5f, 100, 1, 1);
        open();
        launch();
        if (c.ticks > 0) {
            tick(QStringLiteral("Timer1"), c.ticks);
            launch(); // stop
        } else {
            flyToTheEnd();
        }
        ASSERT_FALSE(window->model().flying());
        flownWith = window->model().state().derived;
        ASSERT_EQ(text(QStringLiteral("lblTCSpeed")), QStringLiteral("5.4 s"));
    }
    // The row's change; the results shown are then the next flight's.
    void change() {
        const QString flightTime = text(QStringLiteral("lblTCSpeed"));
        const QString control = QLatin1String(GetParam().control);
        if (control == QStringLiteral("chkChute"))
            find<QCheckBox>(control)->click();
        else
            bar(control)->setValue(GetParam().value);
        ASSERT_NE(text(QStringLiteral("lblTCSpeed")), flightTime);
    }
    // The flight as "Save Data as CSV" writes it: time, altitude, speed, net force.
    std::vector<std::array<double, 4>> savedProfile() {
        QTemporaryDir dir;
        const QString oldBase = BasePath();
        setBasePath(dir.path());
        const QStringList lines = qx::test::saveCsvThroughMenu(
            find<QWidget>(QStringLiteral("picAltitude")), dir.path(), QStringLiteral("Rocketry"));
        setBasePath(oldBase);
        std::vector<std::array<double, 4>> rows;
        for (qsizetype i = 1; i < lines.size(); ++i) { // after the header
            const QStringList f = lines[i].split(QLatin1Char(','));
            EXPECT_EQ(f.size(), 4);
            if (f.size() == 4)
                rows.push_back(
                    {f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
        }
        return rows;
    }
    // The window comes back from the task bar with its plots lost, and redraws them.
    void restore() {
        for (PictureBox* plot : plots())
            plot->surface().cls();
        window->setWindowState(Qt::WindowMinimized);
        window->setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
    }
    FlightDerived flownWith; // the results the flight was flown with
};

TEST_P(RocketryAfterFlightTest, TheReportShowsTheFlightThatWasFlown) {
    flyThenChange();
    const auto profile = savedProfile();
    ASSERT_GT(profile.size(), 2u);
    click(QStringLiteral("cmdPrint"));
    RecorderSurface* page = printed();
    ASSERT_NE(page, nullptr);
    const auto texts = page->texts();
    for (const char* line :
         {"Thrust = 2.0 newtons", "Burn Time = 1.5 seconds", "Mass = 100.0 grams",
          "Flight Time = 5.4 seconds", "Maximum Speed = 15 meters/sec - Reached at 1.5 seconds",
          "Maximum Altitude = 23 meters - Reached at 3.1 seconds",
          "Descent Speed = -15 meters/sec - Reached at 4.6 seconds"})
        EXPECT_TRUE(has(texts, QLatin1String(line))) << line;

    // The three curves, in order, join the saved profile's points in the flight's scales.
    std::vector<DrawOp> segments;
    for (const DrawOp& op : page->ops(DrawOp::Line))
        if (op.pen.width == 1 && op.pen.style == DrawStyle::Solid) segments.push_back(op);
    const std::size_t steps = profile.size() - 1;
    ASSERT_EQ(segments.size(), 3 * steps);
    const FlightDerived& d = flownWith;
    const double speedSpan = 1.1 * d.burnoutSpeed - 1.2 * d.descentSpeed;
    for (std::size_t i = 0; i < steps; ++i) {
        const auto& [t, h, v, f] = profile[i + 1];
        const double x = 150 + t * 550 / d.landTime;
        const double y[3] = {600 - h * 200 / (1.1 * d.maxAlt),
                             825 - (v - 1.2 * d.descentSpeed) * 200 / speedSpan,
                             1050 - (f + 1.1 * d.weight) * 200 / (1.1 * d.thrust)};
        for (std::size_t k = 0; k < 3; ++k) {
            const QPointF end = segments[k * steps + i].b;
            EXPECT_NEAR(end.x(), x, 0.1) << "curve " << k << " step " << i;
            EXPECT_NEAR(end.y(), y[k], 0.1) << "curve " << k << " step " << i;
        }
    }
}

TEST_P(RocketryAfterFlightTest, ARestoredWindowRedrawsTheFlownCurvesInTheirScales) {
    // A restore before the change draws the flight as flown (after touchdown exactly as
    // the ticks drew it; a stop also draws the step the ticks had not drawn yet).
    fly();
    std::vector<QImage> live, restored;
    for (PictureBox* plot : plots())
        live.push_back(plot->image().copy());
    restore();
    for (PictureBox* plot : plots())
        restored.push_back(plot->image().copy());
    if (GetParam().ticks == 0) {
        EXPECT_EQ(restored, live);
    }

    change();
    restore();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(plots()[i]->image(), restored[i]) << plots()[i]->objectName().toStdString();
    EXPECT_TRUE(enabled(QStringLiteral("cmdPrint")));
}

const ChangeAfterFlight kChangesAfterFlight[] = {
    {"ThrustAfterTouchdown", 0, "hsbThrust", 100}, {"BurnTimeAfterTouchdown", 0, "hsbBurn", 5},
    {"MassAfterTouchdown", 0, "hsbWeight", 143},   {"ParachuteAfterTouchdown", 0, "chkChute", 0},
    {"ThrustAfterAStop", 40, "hsbThrust", 30},     {"MassAfterAStop", 40, "hsbWeight", 60},
};
INSTANTIATE_TEST_SUITE_P(Rows, RocketryAfterFlightTest, ::testing::ValuesIn(kChangesAfterFlight),
                         [](const auto& info) { return std::string(info.param.name); });

// The units only change how the flight is shown: the report of a flight flown in metric
// units and printed in US units gives the same flight in feet and ounces.
TEST_F(RocketryWindowTest, AFlownFlightIsReportedInTheUnitsShown) {
    store(2, 1.5f, 100, 1, 1);
    open();
    launch();
    flyToTheEnd();
    find<QRadioButton>(QStringLiteral("optUnits_0"))->click();
    click(QStringLiteral("cmdPrint"));
    RecorderSurface* page = printed();
    ASSERT_NE(page, nullptr);
    const auto texts = page->texts();
    for (const char* line : {"Thrust = 2.0 newtons", "Mass = 3.5 ounces",
                             "Maximum Altitude = 77 feet - Reached at 3.1 seconds",
                             "Descent Speed = -49 feet/sec - Reached at 4.6 seconds"})
        EXPECT_TRUE(has(texts, QLatin1String(line))) << line;
}

// The parachute box and the unit options act the same however they are toggled: by a
// click, by toggle() or setChecked() from code, or by a screen reader's Toggle action.
enum class ToggleWay { Click, Toggle, SetChecked, ScreenReader };

void toggleButton(QAbstractButton* b, ToggleWay way) {
    switch (way) {
    case ToggleWay::Click:
        b->click();
        break;
    case ToggleWay::Toggle:
        b->toggle();
        break;
    case ToggleWay::SetChecked:
        b->setChecked(!b->isChecked());
        break;
    case ToggleWay::ScreenReader: {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actionInterface(), nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
    QApplication::processEvents();
}

const char* toggleWayName(ToggleWay way) {
    switch (way) {
    case ToggleWay::Click:
        return "Click";
    case ToggleWay::Toggle:
        return "Toggle";
    case ToggleWay::SetChecked:
        return "SetChecked";
    case ToggleWay::ScreenReader:
        return "ScreenReader";
    }
    return "";
}

const ToggleWay kToggleWays[] = {ToggleWay::Click, ToggleWay::Toggle, ToggleWay::SetChecked,
                                 ToggleWay::ScreenReader};

// 10 N, 5 s, 204 g: the parachute sets the descent speed, and the units show it.
struct OptionCase {
    const char* name;
    const char* control;
    int chuteBefore, unitsBefore;
    int chuteAfter, unitsAfter;
    const char* descentSpeed; // lblCSpeed after the toggle
    const char* massHeading;  // lblWHead after the toggle
};
const OptionCase kOptionCases[] = {
    {"ChuteOff", "chkChute", 1, 1, 0, 1, "-60 m/s", "Mass (g)"},
    {"ChuteOn", "chkChute", 0, 1, 1, 1, "-15 m/s", "Mass (g)"},
    {"UsUnits", "optUnits_0", 1, 1, 1, 0, "-49 ft/s", "Mass (oz)"},
    {"MetricUnits", "optUnits_1", 1, 0, 1, 1, "-15 m/s", "Mass (g)"},
};

class RocketryOptionTest : public RocketryWindowTest,
                           public ::testing::WithParamInterface<std::tuple<OptionCase, ToggleWay>> {
  protected:
    const OptionCase& row() const { return std::get<0>(GetParam()); }
    ToggleWay way() const { return std::get<1>(GetParam()); }
    QAbstractButton* option() { return find<QAbstractButton>(QLatin1String(row().control)); }
    void openAsBefore() {
        store(10, 5, 204, row().chuteBefore, row().unitsBefore);
        open();
    }
    bool chuteBoxTicked() { return find<QCheckBox>(QStringLiteral("chkChute"))->isChecked(); }
    int unitChecked() {
        return find<QRadioButton>(QStringLiteral("optUnits_0"))->isChecked() ? 0 : 1;
    }
};

TEST_P(RocketryOptionTest, TogglingActsAsAClick) {
    openAsBefore();
    toggleButton(option(), way());
    for (const char* when : {"after the toggle", "after the next change"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(window->model().settings().chute, row().chuteAfter == 1);
        EXPECT_EQ(window->model().settings().units, row().unitsAfter);
        EXPECT_EQ(chuteBoxTicked(), row().chuteAfter == 1);
        EXPECT_EQ(unitChecked(), row().unitsAfter);
        EXPECT_EQ(text(QStringLiteral("lblCSpeed")), QLatin1String(row().descentSpeed));
        EXPECT_EQ(text(QStringLiteral("lblWHead")), QLatin1String(row().massHeading));
        bar(QStringLiteral("hsbBurn"))->setValue(49); // shows the model's state again
    }
}

// During a flight the options are disabled: a click does nothing, and neither does a
// toggle from code or a screen reader.
TEST_P(RocketryOptionTest, ADisabledOptionStaysAsItWas) {
    openAsBefore();
    launch();
    tick(QStringLiteral("Timer1"), 5);
    ASSERT_FALSE(option()->isEnabled());
    const float limit = window->model().state().derived.descentLimit;
    toggleButton(option(), way());
    EXPECT_EQ(window->model().settings().chute, row().chuteBefore == 1);
    EXPECT_EQ(window->model().settings().units, row().unitsBefore);
    EXPECT_EQ(chuteBoxTicked(), row().chuteBefore == 1);
    EXPECT_EQ(unitChecked(), row().unitsBefore);
    EXPECT_FLOAT_EQ(window->model().state().derived.descentLimit, limit);
}

INSTANTIATE_TEST_SUITE_P(Rows, RocketryOptionTest,
                         ::testing::Combine(::testing::ValuesIn(kOptionCases),
                                            ::testing::ValuesIn(kToggleWays)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    toggleWayName(std::get<1>(info.param));
                         });

// "Save Data as CSV" chosen by keyboard on a plot writes the flight step by step in the
// units shown: 2 N, 1 s, 100 g with a parachute lands at 3.49 s, the 70th tick.
TEST_F(RocketryWindowTest, SaveDataAsCsvWritesTheProfileAtEachStep) {
    struct Case {
        int units;
        const char* header;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {1, "time (s),altitude (m),speed (m/s),net force (N)", "0.000,0.00,0.00,1.019",
         "3.494,0.00,-14.28,0.000"},
        {0, "time (s),altitude (ft),speed (ft/s),net force (N)", "0.000,0.00,0.00,1.019",
         "3.494,0.00,-46.84,0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        store(2, 1, 100, 1, c.units);
        open();
        launch();
        flyToTheEnd();
        ASSERT_FALSE(window->model().flying());

        QTemporaryDir dir;
        const QString oldBase = BasePath();
        setBasePath(dir.path());
        auto* plot = find<PictureBox>(QStringLiteral("picSpeed"));
        qx::test::chooseMenuEntry(plot, 0);
        setBasePath(oldBase);

        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("Rocketry *.csv")});
        ASSERT_EQ(files.size(), 1);
        QFile f(QDir(dir.path()).filePath(files[0]));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        ASSERT_EQ(lines.size(), 1 + 71 + 1); // the header, the launch and 70 steps, the end
        EXPECT_EQ(lines[0], QByteArray(c.header) + '\r');
        EXPECT_EQ(lines[1], QByteArray(c.first) + '\r');
        EXPECT_EQ(lines[71], QByteArray(c.last) + '\r');
        EXPECT_TRUE(lines[72].isEmpty());
    }
}

// Every plot has the menu, by mouse and keyboard; "Copy Picture" copies the plot as
// shown, with the zero line that lies over it.
TEST_F(RocketryWindowTest, EveryPlotOffersTheDataMenuAndCopiesWhatItShows) {
    open();
    EXPECT_EQ(window->profileCsv().rows.size(), 0u); // nothing flown yet
    for (const char* name : {"picAltitude", "picSpeed", "picThrust"}) {
        auto* plot = find<QWidget>(QLatin1String(name));
        EXPECT_EQ(plot->contextMenuPolicy(), Qt::CustomContextMenu) << name;
        EXPECT_TRUE(plot->focusPolicy() & Qt::TabFocus) << name;
    }
    launch();
    flyToTheEnd();
    auto* plot = find<PictureBox>(QStringLiteral("picSpeed"));
    qx::test::chooseMenuEntry(plot, 1);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), plot->image().size());
    const int zeroY = find<QWidget>(QStringLiteral("Line1"))->y() - 2; // inside the border
    const int lateX = copied.width() - 3; // the curve is far below zero there
    EXPECT_EQ(copied.pixelColor(lateX, zeroY), QColor(Qt::black));
    EXPECT_NE(plot->image().pixelColor(lateX, zeroY), QColor(Qt::black));
}

} // namespace
} // namespace qx
