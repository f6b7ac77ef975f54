// The Water Wheel window: run states, the flow control and stream, the charts, the
// stored values pulled into range on opening and stored when it closes.
#include "wheel_window_fixture.h"

#include "gauge_panel.h"
#include "palette.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace qx::test {
namespace {

using WheelStates = WheelWindowTest;

// Works the window through its buttons and timer and reads the results from captions, the wheel's
// state and the pixels of its pictures. cmdStart and cmdExit each have two roles: during a run the
// first restarts and the second stops, so leaving the window from a run takes two clicks on
// cmdExit. Settings are changed before open(), which pulls them into range, and they return to the
// store when the window closes. Since ticks are requested by number, a test knows the run's time
// exactly.
TEST_F(WheelStates, StartTurnsTheButtonsIntoRunControlsAndStopTurnsThemBack) {
    open();
    const QRect design = button("cmdStart")->geometry();
    EXPECT_FALSE(find<SpinButton>(QStringLiteral("spnFlow"))->isEnabled());
    click("cmdStart");
    EXPECT_EQ(button("cmdStart")->text(), "&Restart");
    EXPECT_EQ(button("cmdExit")->text(), "&Stop");
    EXPECT_FALSE(button("cmdParameters")->isVisible());
    EXPECT_TRUE(find<SpinButton>(QStringLiteral("spnFlow"))->isEnabled());
    // Under the middle of the wheel while running.
    const QRect wheelRect = picture("picWheel_1")->geometry();
    EXPECT_NEAR(button("cmdStart")->geometry().center().x(), wheelRect.center().x(), 1);
    ASSERT_EQ(env.sound.played.size(), 1u);
    EXPECT_EQ(env.sound.played[0].flags, 0) << "the click holds the window until it has sounded";
    EXPECT_TRUE(find<PacedTimer>(QStringLiteral("Timer1"))->isActive());

    click("cmdExit"); // Stop
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(button("cmdStart")->text(), "&Start");
    EXPECT_EQ(button("cmdExit")->text(), "E&xit");
    EXPECT_TRUE(button("cmdParameters")->isVisible());
    EXPECT_EQ(button("cmdStart")->geometry(), design);
    EXPECT_FALSE(find<SpinButton>(QStringLiteral("spnFlow"))->isEnabled());
    EXPECT_FALSE(find<PacedTimer>(QStringLiteral("Timer1"))->isActive());

    click("cmdExit");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WheelStates, TheGaugeLabelAndStreamFollowTheFlow) {
    open();
    click("cmdStart");
    auto* gauge = find<GaugePanel>(QStringLiteral("pnlFlow"));
    // Held by reference, so that each later count sees what has been drawn since.
    auto& image = picture("picFlow")->image();
    // Stream pixels in the row just above the bottom of the stream area.
    const auto streamPixels = [&] {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, image.height() - 2) == qbColor(11);
        return n;
    };
    EXPECT_EQ(streamPixels(), 0);

    flowUp(3);
    EXPECT_EQ(gauge->floodPercent(), 15);
    // A can of 10 by 10 cm holds pi x 25 x 10 = 785.4 g of water. Filling it in 10 s takes 78.54
    // g/s, and one of the twenty flow steps is 3.927 g/s. Three steps give 11.78, shown as 12.
    EXPECT_EQ(text("lblFlow"), "12"); // 3 x 3.927 g/s
    EXPECT_EQ(text("lblUnits"), "g/s");
    EXPECT_GE(streamPixels(), 5) << "five lines fan out below the gauge";

    flowDown(3);
    EXPECT_EQ(gauge->floodPercent(), 0);
    EXPECT_EQ(text("lblFlow"), "0");
    EXPECT_EQ(streamPixels(), 0);
}

TEST_F(WheelStates, UsUnitsShowOuncesPerSecond) {
    env.settings["waterwheel"]["wheelUnits"] = 0;
    open();
    EXPECT_EQ(text("lblFlow"), "0.0");
    EXPECT_EQ(text("lblUnits"), "oz/s");
    click("cmdStart");
    flowUp(20);
    // Twenty steps are the full 78.54 g/s, which is 2.77 oz/s. Ounces get one decimal, whereas
    // grams are shown whole.
    EXPECT_EQ(text("lblFlow"), "2.8");
}

TEST_F(WheelStates, AWheelFasterThanTheChartDrawsAFlatTraceAtItsEdge) {
    auto& s = env.settings;
    // Two light cans that fill in a tenth of a second, hardly drain and meet no friction drive the
    // wheel past the chart's range.
    s["waterwheel"]["wheelCans"] = 2;
    s["waterwheel"]["wheelFriction"] = 0;
    s["waterwheel"]["wheelFillTime"] = 0.1f;
    s["waterwheel"]["wheelEmptyTime"] = 1000;
    s["waterwheel"]["wheelStickMass"] = 30;
    s["waterwheel"]["wheelCanMass"] = 30;
    open();
    click("cmdStart");
    flowUp(20);
    auto& chart = picture("picSpeed")->image();
    const int w = chart.width(), h = chart.height();
    int flat = 0;
    for (int i = 0; i < 200 && flat < 5; ++i) {
        // Taken before the tick, because the newest piece of the trace runs from this speed to the
        // one after it.
        const float before = wheel().prevSpeed;
        ticks(1);
        // Both ends of the piece must lie beyond the range. With one end inside, the line would
        // slope towards the edge and not lie along it.
        if (std::fabs(wheel().wheelSpeed) > 210 && std::fabs(before) >= 210) {
            // Positive speeds are at the top of the chart, so too fast forwards is row 0 and too
            // fast backwards the last row.
            const int row = wheel().wheelSpeed > 0 ? 0 : h - 1;
            EXPECT_EQ(chart.pixelColor(w - 1, row), qbColor(15)) << "tick " << i;
            // The same row in the last two columns shows that the trace is level and not just
            // touching the edge.
            EXPECT_EQ(chart.pixelColor(w - 2, row), qbColor(15)) << "tick " << i;
            ++flat;
        }
    }
    // Without this the test would pass when the speed condition was never met. The loop gives up
    // after 200 ticks.
    EXPECT_EQ(flat, 5) << "the wheel never ran past 210 degrees per second";
}

TEST_F(WheelStates, EachTickScrollsTheChartsOnePixelAndGrowsTheZeroLine) {
    open();
    click("cmdStart");
    auto& chart = picture("picSpeed")->image();
    const int mid = (chart.height() - 1) / 2;
    EXPECT_EQ(chart.pixelColor(0, mid), qbColor(14));
    EXPECT_EQ(chart.pixelColor(chart.width() - 1, mid), qbColor(14));
    // The marker sits away from the zero line, so no trace is drawn over it. Three ticks move it
    // from column width - 1 to width - 4.
    chart.setPixelColor(chart.width() - 1, 2, Qt::red); // a marker to follow
    ticks(3);
    EXPECT_EQ(chart.pixelColor(chart.width() - 4, 2), QColor(Qt::red));
    // The flow was never turned up, so the speed is zero and the trace covers the zero line in the
    // newest column.
    EXPECT_EQ(chart.pixelColor(chart.width() - 1, mid), qbColor(15)) << "the still wheel's trace";
}

TEST_F(WheelStates, StoredValuesThatWouldDivideByZeroArePulledInOnOpeningAndStoredOnExit) {
    // Each of these zeros is below its row's minimum. Opening raises the times to 0.1, the
    // diameter to 1 and the stick to 10.
    env.settings["waterwheel"]["wheelFillTime"] = 0;
    env.settings["waterwheel"]["wheelEmptyTime"] = 0;
    env.settings["waterwheel"]["wheelCanDiameter"] = 0;
    env.settings["waterwheel"]["wheelStickLength"] = 0;
    open();
    const WheelSettings& used = window->model().settings();
    EXPECT_FLOAT_EQ(used.fillTime, 0.1f);
    EXPECT_FLOAT_EQ(used.emptyTime, 0.1f);
    EXPECT_FLOAT_EQ(used.canDiameter, 1);
    EXPECT_FLOAT_EQ(used.stickLength, 10);
    click("cmdStart");
    // Runs the corrected values at full flow, where a zero that slipped through would show up as
    // an infinite or undefined angle or speed.
    flowUp(20);
    ticks(20);
    EXPECT_TRUE(std::isfinite(wheel().wheelAngle));
    EXPECT_TRUE(std::isfinite(wheel().wheelSpeed));
    click("cmdExit"); // Stop
    // Stopping ends the run but does not close the window, so the store still has the zero it
    // began with.
    EXPECT_FLOAT_EQ(env.settings["waterwheel"]["wheelFillTime"], 0)
        << "the store is written when the window closes";
    click("cmdExit"); // Exit
    EXPECT_FLOAT_EQ(env.settings["waterwheel"]["wheelFillTime"], 0.1f);
    EXPECT_FLOAT_EQ(env.settings["waterwheel"]["wheelEmptyTime"], 0.1f);
    EXPECT_FLOAT_EQ(env.settings["waterwheel"]["wheelCanDiameter"], 1);
    EXPECT_FLOAT_EQ(env.settings["waterwheel"]["wheelStickLength"], 10);
}

TEST_F(WheelStates, HelpShowsTopicThree) {
    open();
    click("cmdHelp");
    ASSERT_EQ(env.help.topics.size(), 1u);
    EXPECT_EQ(env.help.topics[0], 3);
    EXPECT_EQ(window->windowTitle(), "Water Wheel");
}

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// Only the parameter dialog changes the wheel: coming back to it from a message box of
// its own or from another window of the suite leaves a run where it was.
TEST_F(WheelStates, ComingBackFromAnotherWindowLeavesTheWheelTurning) {
    open();
    click("cmdStart");
    flowUp(10);
    ticks(30);
    const float turned = wheel().wheelAngle;
    const float level = wheel().can[0].level;
    // The wheel must have left its starting angle, or an unwanted reset could not be told from a
    // wheel left alone.
    ASSERT_NE(turned, 91);
    // Gives the focus to another window and takes it back, checking both activations. A failed
    // ASSERT leaves this lambda but not the test around it.
    const auto comeBackFrom = [this](QWidget& other) {
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(other.isActiveWindow());
        other.hide();
        window->activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(window->isActiveWindow());
    };

    QMessageBox box(QMessageBox::Information, QStringLiteral("Water Wheel"), QStringLiteral("x"),
                    QMessageBox::Ok, window.get());
    // The box is shown and not executed, so the modal state is real but the test is not blocked
    // waiting for an answer.
    box.setWindowModality(Qt::WindowModal);
    comeBackFrom(box);
    EXPECT_FLOAT_EQ(wheel().wheelAngle, turned) << "a message box of its own";

    // Gives the launcher a control that can hold the focus. The launcher is its parent and deletes
    // it.
    auto* ok = new QPushButton(QStringLiteral("OK"), &launcher);
    ok->setFocus();
    comeBackFrom(launcher);
    EXPECT_FLOAT_EQ(wheel().wheelAngle, turned) << "the launcher";
    EXPECT_FLOAT_EQ(wheel().can[0].level, level) << "the cans keep their water";
    EXPECT_EQ(wheel().run, RunState::Running);
    ticks(1);
    // Thirty ticks came before the detour, so one more makes 3.1 s. A restarted clock would show
    // 0.1 s.
    EXPECT_NEAR(wheel().wheelTime, 3.1, 1e-4) << "the run goes on from where it was";
}

} // namespace
} // namespace qx::test
