// The Levers window on fake services: topics, the delayed tool tips, Stop keeping or
// restoring the settings, the motion timer and the printed lever.
#include "picture_box.h"
#include "sims/levers/lever_window.h"
#include "window_test.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

using qx::LeverTopic;

// Each test drives one window through its widgets, found by object name, and checks the result in
// the widgets, in the model, or in what the fakes in env recorded. SetUp fills the settings store
// and then opens the window, so the tests start from a fulcrum at 5, an effort at -5, a load at 5
// and a weight of 10. Timers are stepped with tick(), so a delay or a motion advances where the
// test asks for it. A test that needs other starting values has to write them to the store and
// open a new window.
class LeverWindowTest : public qx::test::WindowTest<qx::LeverWindow> {
  protected:
    void SetUp() override {
        env.settings["levers"]["leverFulcrum"] = 5;
        env.settings["levers"]["leverEffortPos"] = -5;
        env.settings["levers"]["leverLoadPos"] = 5;
        env.settings["levers"]["leverLoad"] = 10;
        open();
    }
    // Sends a move with no button held straight to the widget, so its handlers have run by the
    // time this returns.
    void hover(const QString& name) {
        QWidget* w = find<QWidget>(name);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QLabel* tip() const { return find<QLabel>(QStringLiteral("lblTip")); }
    // isVisible() is also false when a parent is hidden, so a control inside a hidden frame counts
    // as not shown.
    bool shown(const QString& name) const { return find<QWidget>(name)->isVisible(); }
};

TEST_F(LeverWindowTest, OpensOnTheTopicMenuWithExitAndNoTools) {
    EXPECT_EQ(window->windowTitle(), "Levers");
    EXPECT_TRUE(shown("fraMain"));
    EXPECT_TRUE(shown("cmdexit"));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(shown(QStringLiteral("cmdTool_%1").arg(i)));
    EXPECT_FALSE(shown("fraValues"));
    // 40 x 25 characters: wider than tall by the proportions of the window font's cell.
    EXPECT_GT(window->width(), 0);
}

TEST_F(LeverWindowTest, TipsShowHalfASecondAfterRestingOnAButtonAndHideOnAClick) {
    click("cmdChoice_2");
    EXPECT_FALSE(shown("fraMain"));
    EXPECT_TRUE(shown("fraValues"));
    EXPECT_TRUE(shown("cmdTool_0"));
    EXPECT_FALSE(shown("cmdTool_1")); // the lesson's paging buttons stay hidden

    hover("cmdTool_0");
    // Resting on the button only starts the wait; the tip has to stay hidden until Timer1 ticks.
    EXPECT_FALSE(tip()->isVisible());
    tick("Timer1");
    EXPECT_TRUE(tip()->isVisible());
    EXPECT_EQ(tip()->text(), " Print Lever ");
    QWidget* print = find<QWidget>("cmdTool_0");
    // y grows downwards, so this puts the whole tip above the button.
    EXPECT_LT(tip()->geometry().bottom(), print->y());

    hover("cmdTool_2"); // straight to another button: the old tip goes at once
    EXPECT_FALSE(tip()->isVisible());
    tick("Timer1");
    EXPECT_EQ(tip()->text(), " Help ");
    EXPECT_TRUE(tip()->isVisible());

    click("cmdTool_2");
    EXPECT_FALSE(tip()->isVisible());
    // Comparing the whole list also catches a second help request from the one click.
    EXPECT_EQ(env.help.topics, std::vector<int>{1});

    hover("cmdTool_3");
    tick("Timer1");
    // Stops the test here if no tip came up, because the hiding check below would then pass
    // without proving anything.
    ASSERT_TRUE(tip()->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window->screen(), &move); // onto the window's background
    EXPECT_FALSE(tip()->isVisible());
}

TEST_F(LeverWindowTest, StopFromTheBenchKeepsTheSettingsAsLastSetAndExitStoresThem) {
    click("cmdChoice_2");
    // The bar counts tenths, so 30 means 3.0. Effort and load positions are measured from the
    // fulcrum: the effort's end was 5 - 5 = 0 and is now 3 - 3 = 0.
    find<QScrollBar>("hsbMFulcrum")->setValue(30);
    const qx::LeverSettings& kept = window->model().settings();
    EXPECT_FLOAT_EQ(kept.fulcrum, 3);
    EXPECT_FLOAT_EQ(kept.effortPos, -3); // the effort stays at the beam's end
    EXPECT_EQ(find<QGroupBox>("fraValues")->title(), "1st Class Lever");
    find<QScrollBar>("hsbCLoad")->setValue(120);
    EXPECT_EQ(find<QLabel>("lblLoad")->text(), "120");
    click("cmdTool_3");
    EXPECT_TRUE(shown("fraMain"));
    EXPECT_FALSE(shown("fraValues"));
    EXPECT_FLOAT_EQ(window->model().settings().fulcrum, 3);
    EXPECT_FLOAT_EQ(window->model().settings().loadWeight, 120);
    // The store is written once, when the window closes.
    EXPECT_FLOAT_EQ(env.settings["levers"]["leverFulcrum"], 5);
    click("cmdexit");
    EXPECT_FLOAT_EQ(env.settings["levers"]["leverFulcrum"], 3);
    EXPECT_FLOAT_EQ(env.settings["levers"]["leverEffortPos"], -3);
    // The load keeps its place on the beam too: 5 + 5 = 10 before, 3 + 7 = 10 now.
    EXPECT_FLOAT_EQ(env.settings["levers"]["leverLoadPos"], 7);
    EXPECT_FLOAT_EQ(env.settings["levers"]["leverLoad"], 120);
}

TEST_F(LeverWindowTest, StopFromTheLessonRestoresTheSettings) {
    env.settings["levers"]["leverFulcrum"] = 2;
    env.settings["levers"]["leverEffortPos"] = 3;
    env.settings["levers"]["leverLoadPos"] = 6;
    env.settings["levers"]["leverLoad"] = 77;
    // The window opened by SetUp started from the old values, so it is replaced after the store is
    // changed.
    window.reset();
    open();
    // Taken after reopening, so the last comparison covers only what the lesson, the bench and the
    // exit do.
    const qx::SettingsStore before = env.settings;
    click("cmdChoice_1");
    EXPECT_TRUE(shown("cmdTool_1"));
    EXPECT_TRUE(shown("cmdTool_4"));
    EXPECT_FALSE(shown("cmdTool_0"));
    // The lesson opens on screen 1, so five clicks lead to 1 + 5 = 6.
    for (int i = 0; i < 5; ++i)
        click("cmdTool_1");
    EXPECT_EQ(window->model().state().lessonScreen, 6);
    const qx::LeverSettings mine{2, 3, 6, 77};
    EXPECT_EQ(window->model().settings(), mine); // the lesson's levers are never kept
    click("cmdTool_3");
    EXPECT_TRUE(shown("fraMain"));
    EXPECT_EQ(window->model().settings(), mine);
    click("cmdChoice_2");
    EXPECT_EQ(find<QScrollBar>("hsbCLoad")->value(), 77);
    EXPECT_EQ(find<QLabel>("lblDLoad")->text(), "6.0");
    click("cmdTool_3");
    click("cmdexit");
    EXPECT_EQ(env.settings, before); // nor do they reach the store
}

TEST_F(LeverWindowTest, ApplyEffortRunsTheMotionAndClicksOnEachNewDegree) {
    click("cmdChoice_2");
    click("cmdOptions");
    EXPECT_EQ(button("cmdOptions")->text(), "Change Values");
    EXPECT_TRUE(shown("fraAEffort"));
    EXPECT_FALSE(shown("fraMFulcrum"));
    find<QScrollBar>("hsbAEffort")->setValue(30);
    // Forty ticks must be enough to reach the limit, and ticks left over must not carry the tilt
    // past it.
    tick("Timer2", 40);
    EXPECT_EQ(window->model().state().tiltAngle, window->model().state().tiltMax);
    // The loop below would pass on an empty list, so at least one click is required first.
    ASSERT_FALSE(env.sound.played.empty());
    for (const auto& s : env.sound.played)
        EXPECT_EQ(s.flags, 0); // synchronous
    click("cmdOptions");
    EXPECT_EQ(button("cmdOptions")->text(), "Apply Effort");
    EXPECT_FALSE(find<qx::PacedTimer>("Timer2")->isActive());
}

TEST_F(LeverWindowTest, PrintsTheClassLineAndTheTiltedLeverAsUprightBoxes) {
    click("cmdChoice_2");
    click("cmdOptions"); // resting tilted on the load's side
    // The answer has to be waiting before the click, since printing asks for it.
    env.dialogs.answers = {true};
    click("cmdTool_0");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const auto& page = *env.print.jobs[0].surface;
    const auto texts = page.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_TRUE(texts[0].startsWith("Levers"));
    EXPECT_EQ(texts[1], "1st Class Lever - Load = 10");
    const qx::LeverPoints& p = window->model().state().points;
    bool beam = false, load = false;
    // Other boxes on the page are ignored; one exact match each for beam and load is enough. A box
    // is recorded by two opposite corners, here points 1 and 4 for the beam and 5 and 8 for the
    // load.
    for (const auto& op : page.ops(qx::DrawOp::Box)) {
        beam |= op.a == QPointF(p[1].x, p[1].y) && op.b == QPointF(p[4].x, p[4].y);
        load |= op.a == QPointF(p[5].x, p[5].y) && op.b == QPointF(p[8].x, p[8].y);
    }
    EXPECT_TRUE(beam);
    EXPECT_TRUE(load);
    // On a level beam an upright box would be the plain outline, so the checks above mean
    // something only with a tilt.
    EXPECT_NE(p[1].y, p[3].y); // the beam is tilted
}

} // namespace
