// The window base every simulation builds on, and the control builders: title and help
// topic from the table, Help by button and F1, Exit back to the launcher, the shared
// effects, registration, and controls a keyboard and a screen reader can use.
#include "controls.h"
#include "paced_timer.h"
#include "plot.h"
#include "recorder_surface.h"
#include "report.h"
#include "simulation_window.h"
#include "spin_button.h"
#include "window_test.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace qx {
namespace {

// The smallest window with one control of each kind. Its callbacks only count or store, so a test
// can read from the fields below both what a control reported and how often.
class SampleWindow : public SimulationWindow {
  public:
    explicit SampleWindow(const SimContext& c) : SimulationWindow(c, "rocketry", 6000, 3000) {
        makeHelpButton(this, 120, 120, 1095, 495);
        makeExitButton(this, 1320, 120, 1095, 495, ButtonLook::Raised);
        timer = makeTimer(QStringLiteral("Timer1"), 50, [this] { ++ticks; });
        value = makeValueLabel(this, QStringLiteral("lblValue_1"), QStringLiteral("Length (cm)"),
                               {120, 720, 855, 375}, arialFont(10));
        // The two handlers work on one counter, so `ups` is the net of presses up and down.
        spin = makeSpinButton(
            this, QStringLiteral("spnValue_1"), QStringLiteral("Length"), Qt::Vertical,
            {1000, 720, 255, 375}, [this] { ++ups; }, [this] { --ups; });
        // The option rectangles are measured from the group's own corner, not the window's: the
        // group starts at 1200 twips down, its options at 300.
        units = makeOptionGroup(
            this, QStringLiteral("fraUnits"), QStringLiteral("Units"), {120, 1200, 2535, 735},
            {{QStringLiteral("optUnits_0"), QStringLiteral("US (English)"), {120, 300, 1395, 315}},
             {QStringLiteral("optUnits_1"), QStringLiteral("Metric"), {1560, 300, 915, 315}}},
            [this](int i) {
                chosen = i;
                ++choices;
            });
        // The bar runs from 1 to 5 and starts at 1, which leaves `barValue` at 0 as a sure sign
        // that no change has been reported.
        bar = makeScrollBar(this, QStringLiteral("hsbCoins"), QStringLiteral("How Many Coins?"),
                            Qt::Horizontal, {3000, 720, 1500, 255}, 1, 5, 1, 1,
                            [this](int v) { barValue = v; });
    }
    void firstShown() override { ++openings; }

    PacedTimer* timer;
    ValueLabel* value;
    SpinButton* spin;
    OptionGroup units;
    QScrollBar* bar;
    // `chosen` starts at -1 because 0 is a real option; -1 therefore means the handler has not
    // run. `choices` counts the calls, which `chosen` alone cannot show when the same option is
    // told twice.
    int ticks = 0, ups = 0, chosen = -1, choices = 0, barValue = 0, openings = 0;
};

using SimulationWindowTest = test::WindowTest<SampleWindow>;

TEST_F(SimulationWindowTest, TakesItsTitleAndHelpTopicFromTheTable) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Rocketry"));
    EXPECT_EQ(window->size(), QSize(tw(6000), tw(3000)));
    click(QStringLiteral("cmdHelp"));
    // The key goes to the window itself, not to a button, so F1 has to work without the Help
    // button being involved. The two equal topics below are one from the click and one from the
    // key.
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(env.help.topics, (std::vector<int>{9, 9}));
}

TEST_F(SimulationWindowTest, ExitClosesAndBringsTheLauncherBack) {
    open();
    click(QStringLiteral("cmdExit"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(launcher.isVisible());
}

TEST_F(SimulationWindowTest, ReturnPressesTheFocusedButton) {
    open();
    // Outside a dialog Qt's own push buttons answer Space but not Return, so this key needs its
    // own check.
    button(QStringLiteral("cmdHelp"))->setFocus();
    QTest::keyClick(button(QStringLiteral("cmdHelp")), Qt::Key_Return);
    EXPECT_EQ(env.help.topics, (std::vector<int>{9}));
}

TEST_F(SimulationWindowTest, FirstShownRunsOnceAfterTheWindowAppears) {
    open();
    // Events run before the window is hidden, so the first opening has had its turn. The second
    // show sends another show event, and a count of 2 would mean that firstShown follows every
    // show instead of the first.
    QApplication::processEvents();
    window->hide();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->openings, 1);
}

TEST_F(SimulationWindowTest, TimerTicksOnTheTestClock) {
    open();
    window->timer->start();
    // The helper drives the timer by name, so three ticks take no real time and the 50 ms interval
    // does not matter. After stop the same call must change nothing, and the count stays at 3.
    tick(QStringLiteral("Timer1"), 3);
    EXPECT_EQ(window->ticks, 3);
    window->timer->stop();
    tick(QStringLiteral("Timer1"), 3);
    EXPECT_EQ(window->ticks, 3);
}

TEST_F(SimulationWindowTest, SharedEffectsReachTheServices) {
    open();
    // One effect of each sort goes in, and the fakes write down what arrives. The three sounds
    // share one list in the order of the calls: 0 for the synchronous play, 2 for the mixed one
    // and 3 for the beep. The message goes to the dialogs' list instead.
    window->apply(fx::PlaySound{"ding.wav", fx::SoundMode::Synchronous});
    window->apply(fx::PlaySound{"ding.wav", fx::SoundMode::Mixed});
    window->apply(fx::Beep{});
    window->apply(fx::ShowMessage{"Invalid Parameters", "Robot arm cannot reach desired end point",
                                  fx::ShowMessage::Icon::Critical});
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(env.sound.played.size(), 3u);
    EXPECT_EQ(env.sound.played[0].flags, 0);
    EXPECT_FALSE(env.sound.played[0].sound.isEmpty()); // loaded from the data folder
    EXPECT_EQ(env.sound.played[1].flags, 2);
    EXPECT_EQ(env.sound.played[2].flags, 3);
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::Critical);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Invalid Parameters"));
}

TEST_F(SimulationWindowTest, ControlsCanBeUsedByKeyboardAndRead) {
    open();
    window->value->setValue(QStringLiteral("100"));
    // The name is the caption, a space and the present value, so setValue has to renew it; a name
    // fixed when the label was made would lose the number.
    EXPECT_EQ(window->value->accessibleName(), QStringLiteral("Length (cm) 100"));
    EXPECT_EQ(window->value->palette().color(QPalette::WindowText), QColor(Qt::black));

    window->spin->setFocus();
    EXPECT_TRUE(window->spin->hasFocus());
    // Two presses up and one down leave 2 - 1 = 1. A Down key wired to the wrong handler would
    // give 3.
    QTest::keyClick(window->spin, Qt::Key_Up);
    QTest::keyClick(window->spin, Qt::Key_Up);
    QTest::keyClick(window->spin, Qt::Key_Down);
    EXPECT_EQ(window->ups, 1);
    // The inner button builds its name from the spin button's own, "Length", so that two spin
    // buttons in one window can be told apart by ear.
    EXPECT_EQ(window->spin->upButton()->accessibleName(), QStringLiteral("Increase Length"));

    window->bar->setFocus();
    EXPECT_TRUE(window->bar->hasFocus());
    QTest::keyClick(window->bar, Qt::Key_Right);
    // The first check shows that the bar itself moved from 1 to 2, the second that the handler was
    // told the new value.
    EXPECT_EQ(window->bar->value(), 2);
    EXPECT_EQ(window->barValue, 2);
    EXPECT_EQ(window->bar->accessibleName(), QStringLiteral("How Many Coins?"));
}

TEST_F(SimulationWindowTest, SelectingAnOptionIsNotAClick) {
    open();
    // select moves the mark without calling the handler, so a window can show a setting without
    // acting on it as the user's choice. The click that follows proves that the handler is
    // connected at all.
    window->units.select(1);
    EXPECT_TRUE(window->units.options[1]->isChecked());
    EXPECT_EQ(window->chosen, -1);
    window->units.options[0]->click();
    EXPECT_EQ(window->chosen, 0);
}

// A screen reader's Toggle action, a key or code checking the option: each is a choice,
// told once; a click on the option already checked is told too, as a click always was.
TEST_F(SimulationWindowTest, EveryWayOfCheckingAnOptionIsAChoiceToldOnce) {
    open();
    QRadioButton* metric = window->units.options[1];
    // An ASSERT inside one of these lambdas leaves only the lambda. The checks in the loop still
    // run and then fail under that way's name.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"toggle", [&] { metric->toggle(); }},
        {"setChecked", [&] { metric->setChecked(true); }},
        {"accessible Toggle",
         [&] {
             QAccessibleInterface* a = QAccessible::queryAccessibleInterface(metric);
             ASSERT_TRUE(a && a->actionInterface());
             a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         }},
        {"click", [&] { metric->click(); }},
    };
    for (const auto& [way, act] : ways) {
        // Option 0 is selected first because checking an option that is already checked changes
        // nothing and sends no toggled signal. The counters are cleared after select, so they hold
        // only what the act itself reports.
        window->units.select(0);
        window->chosen = -1;
        window->choices = 0;
        act();
        EXPECT_EQ(window->chosen, 1) << way;
        // A click on an unchecked option makes Qt send both toggled and clicked. A handler simply
        // joined to both signals would count 2 here.
        EXPECT_EQ(window->choices, 1) << way;
    }
    window->chosen = -1;
    // Only clicked is sent this time, as the state does not change. The last way in the list left
    // `choices` at 1 and it is not cleared, so one more report makes 2.
    metric->click(); // already checked
    EXPECT_EQ(window->chosen, 1);
    EXPECT_EQ(window->choices, 2);
}

TEST_F(SimulationWindowTest, TheTenRegisterTheirWholeEntriesInLauncherOrder) {
    const auto& all = registeredSimulations();
    // This has to stop the test when it fails, since the loop uses the same index for the
    // ten-element arrays below.
    ASSERT_EQ(all.size(), 10u);
    const char* ids[] = {"levers",   "pendulum", "waterwheel",   "lander",   "weather",
                         "circuits", "robotics", "trajectories", "rocketry", "probability"};
    // Topics follow the launcher places from 1 to 9, but the tenth simulation has topic 13, so a
    // topic cannot be worked out from a place.
    const int topics[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_STREQ(all[i].entry.id, ids[i]);
        EXPECT_EQ(all[i].entry.launcherPlace, static_cast<int>(i) + 1);
        EXPECT_EQ(all[i].entry.helpTopic, topics[i]) << ids[i];
        EXPECT_NE(all[i].maker, nullptr);
    }
    EXPECT_STREQ(simulationEntry("rocketry").windowTitle, "Rocketry");
    // An unknown id gives an entry whose id is an empty string, not a null one, so a caller can
    // compare it without a null check.
    EXPECT_STREQ(simulationEntry("no-such-simulation").id, "");

    const auto make = [](const SimContext& c) -> QWidget* { return new SampleWindow(c); };
    // Each refused entry breaks one rule and keeps the others: "rocketry" is taken while place 12
    // is free, and "kites" is free while place 3 is taken. A wrong acceptance therefore points to
    // its rule, and the last size check shows that no refused entry was kept.
    EXPECT_FALSE(registerSimulation({.id = "rocketry", .launcherPlace = 12}, make))
        << "an id already taken";
    EXPECT_FALSE(registerSimulation({.id = "kites", .launcherPlace = 3}, make))
        << "a place already taken";
    EXPECT_FALSE(registerSimulation({.id = "", .launcherPlace = 12}, make)) << "no id";
    EXPECT_FALSE(registerSimulation({.id = "kites", .launcherPlace = 0}, make)) << "no place";
    EXPECT_EQ(registeredSimulations().size(), 10u);
}

TEST(PlotAndReport, PlotAreasMapAndWordsRunDown) {
    // The highest y value belongs at the top edge. The middle is worked out on each axis: x = 150
    // + 10/20 * 550 = 425 and y = 300 + 45/90 * 250 = 425.
    const PlotArea area(150, 300, 700, 550, {0, 20, -45, 45});
    EXPECT_EQ(area.map(0, 45), QPointF(150, 300));
    EXPECT_EQ(area.map(20, -45), QPointF(700, 550));
    EXPECT_EQ(area.map(10, 0), QPointF(425, 425));

    RecorderSurface page;
    startPrintPage(page, PageOrientation::Portrait);
    printDown(page, 120, 425, QStringLiteral("ANGLE"));
    const auto texts = page.ops(DrawOp::Text);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(texts[0].a.x(), 120);
    EXPECT_LT(texts[0].a.y(), 425);
    EXPECT_GT(texts[4].a.y(), 425);
    // A recorded text's point is its top, so the last letter's bottom is its y plus one text
    // height. The mean of the column's top and bottom must be the y passed in, which means the
    // word is centred on 425 and does not start there.
    EXPECT_NEAR((texts[0].a.y() + texts[4].a.y() + page.textHeight()) / 2, 425, 1e-9);
}

TEST(PlotAndReport, RowsPrintAtTheirColumnsAndTheDateIsEnglish) {
    RecorderSurface page;
    startPrintPage(page, PageOrientation::Portrait);
    page.setCurrent(100, 200);
    printRow(page, {{100, QStringLiteral("1")}, {300, QStringLiteral("2.50")}});
    const auto texts = page.ops(DrawOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    // A cell takes its x from its column and its y from the current point. After the row the point
    // is back at x 100 and further down, ready for the next row.
    EXPECT_EQ(texts[1].a, QPointF(300, 200));
    EXPECT_DOUBLE_EQ(page.currentX(), 100);
    EXPECT_GT(page.currentY(), 200);
    EXPECT_EQ(reportDate(QDate(2026, 12, 21)), QStringLiteral("21 December 2026"));
}

} // namespace
} // namespace qx

namespace qx {
namespace {

class TallWindow : public SimulationWindow {
  public:
    explicit TallWindow(const SimContext& c, int heightTwips)
        : SimulationWindow(c, "levers", 6000, heightTwips) {}
};

TEST(WindowPlacement, AWindowNeverStartsAboveTheWorkAreaEvenWhenTallerThanIt) {
    test::FakeEnvironment env;
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // A twip is a fifteenth of a pixel, so 3000 twips are 200 pixels. The second height is the
    // work area's own height in twips plus those 200 pixels, which makes it too tall on whatever
    // screen the test runs.
    for (const int height : {3000, work.height() * 15 + 3000}) {
        TallWindow w(env.context(), height);
        w.show();
        QApplication::processEvents();
        // The frame is measured, not the client area, because the title bar has to stay within
        // reach. A window that is too tall may run off the bottom but not off the top.
        EXPECT_GE(w.frameGeometry().top(), work.top()) << height;
        EXPECT_GE(w.frameGeometry().left(), work.left()) << height;
        if (height == 3000) { // one that fits is centred
            EXPECT_NEAR(w.frameGeometry().center().y(), work.center().y(), 2);
        }
    }
}

} // namespace
} // namespace qx
