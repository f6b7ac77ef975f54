// The window's run states: captions, visibility and enabled inputs, and what Start,
// Stop, Reset, Exit and Help do.
#include "pendulum_window_fixture.h"
#include "sound_buffer.h"
#include "spin_button.h"

#include <QGroupBox>
#include <QToolButton>
#include <functional>
#include <ostream>

namespace {

using qx::test::PendulumWindowTest;

// What the window should look like after a given series of clicks. When startCaption is nullptr
// the button must be hidden and its text is not checked.
struct StateCase {
    const char* name;
    int clicksOnStart; // Start/Reset clicks after opening
    bool stopDuringRun;
    const char* startCaption; // nullptr: hidden
    const char* exitCaption;
    bool inputsEnabled, unitsShown, printShown, timerOn;
};

// Names the row in test listings.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class RunStates : public PendulumWindowTest, public ::testing::WithParamInterface<StateCase> {};

// Brings the window into the state by clicking as a user would, then checks buttons, inputs, timer
// and sounds together.
TEST_P(RunStates, ButtonsAndInputsFollowTheState) {
    const auto& c = GetParam();
    open();
    // The ticks and the optional stop belong to the first click only. A second click therefore
    // meets a stopped run and acts as Reset.
    for (int i = 0; i < c.clicksOnStart; ++i) {
        click("cmdStart");
        // Three ticks put the run under way but far from the 201st, which would end it by itself.
        if (i == 0) ticks(3);
        if (i == 0 && c.stopDuringRun) click("cmdExit");
    }
    auto* start = button("cmdStart");
    EXPECT_EQ(start->isVisible(), c.startCaption != nullptr);
    if (c.startCaption) {
        EXPECT_EQ(start->text(), c.startCaption);
    }
    EXPECT_EQ(button("cmdExit")->text(), c.exitCaption);
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(find<qx::SpinButton>(QStringLiteral("spnValue_%1").arg(row))->isEnabled(),
                  c.inputsEnabled);
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraUnits"))->isVisible(), c.unitsShown);
    EXPECT_EQ(button("cmdPrint")->isVisible(), c.printShown);
    EXPECT_EQ(timer()->isActive(), c.timerOn);
    EXPECT_TRUE(window->isVisible());
    // Every Start and Reset, and the opening, clicks synchronously.
    ASSERT_EQ(env.sound.played.size(), static_cast<size_t>(1 + c.clicksOnStart));
    // Two empty buffers would compare equal, so the comparison below means something only if the
    // sound was really loaded.
    ASSERT_FALSE(qx::LoadSoundBuffer(QStringLiteral("ding.wav")).isEmpty());
    for (const auto& s : env.sound.played) {
        EXPECT_EQ(s.flags, 0);
        EXPECT_EQ(s.sound, qx::LoadSoundBuffer(QStringLiteral("ding.wav")));
    }
}

// After a stop the inputs stay disabled until Reset. The units frame and the Print button are not
// shown together in these states.
INSTANTIATE_TEST_SUITE_P(
    States, RunStates,
    ::testing::Values(
        StateCase{"ready", 0, false, "&Start", "E&xit", true, true, false, false},
        StateCase{"running", 1, false, nullptr, "&Stop", false, false, false, true},
        StateCase{"stoppedByExit", 1, true, "&Reset", "E&xit", false, false, true, false},
        StateCase{"readyAfterReset", 2, true, "&Start", "E&xit", true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each tick adds 0.1 s, so 200 ticks show 20.00 while the timer is still active. The next tick
// only ends the run: it adds no sample and leaves the time as it was.
TEST_F(PendulumWindowTest, LeftAloneTheRunEndsAtTwentySecondsWithResetFocused) {
    open();
    click("cmdStart");
    EXPECT_EQ(text("lblTime"), "0.00 Seconds");
    ticks(200);
    EXPECT_EQ(text("lblTime"), "20.00 Seconds");
    EXPECT_TRUE(timer()->isActive());
    ticks(1);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(window->model().sampleCount(), 200);
    EXPECT_EQ(text("lblTime"), "20.00 Seconds");
    EXPECT_EQ(button("cmdStart")->text(), "&Reset");
    EXPECT_TRUE(button("cmdPrint")->isVisible());
    // QWidget::focusWidget() remembers the window's focused child even when the window is not
    // active, so this does not depend on the desktop.
    EXPECT_EQ(window->focusWidget(), button("cmdStart"));
    click("cmdStart"); // Reset
    EXPECT_EQ(text("lblTime"), "0.00 Seconds");
}

TEST_F(PendulumWindowTest, ExitWhileRunningStopsAndOtherwiseClosesToTheLauncher) {
    open();
    click("cmdStart");
    click("cmdExit");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(timer()->isActive());
    // The same button closes the window now that no run is going on.
    click("cmdExit");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(launcher.isVisible());
}

TEST_F(PendulumWindowTest, HelpOpensTopicTwo) {
    open();
    click("cmdHelp");
    EXPECT_EQ(env.help.topics, std::vector<int>{2});
}

// Follows two changed values from label to model to store: angle from 30 to 31, and length from
// 27.5 to 27.0 in.
TEST_F(PendulumWindowTest, SpinButtonsStepAtOnceRestDuringARunAndAreStoredOnExit) {
    open();
    auto* up = find<qx::SpinButton>(QStringLiteral("spnValue_1"))->upButton();
    up->click();
    EXPECT_EQ(text("lblValue_1"), "31");
    find<qx::SpinButton>(QStringLiteral("spnValue_3"))->downButton()->click();
    EXPECT_EQ(text("lblValue_3"), "27.0");
    click("cmdStart");
    // QAbstractButton::click() does nothing on a disabled button, so the model must still hold 31
    // and not 32.
    up->click();
    EXPECT_EQ(window->model().settings().angleDeg, 31);
    // The store is written once, when the window closes, not on every step.
    EXPECT_EQ(env.settings["pendulum"]["pendAngle"], 30);
    click("cmdExit"); // Stop
    click("cmdExit"); // Exit
    EXPECT_EQ(env.settings["pendulum"]["pendAngle"], 31);
    // The store keeps centimetres although inches are shown: 27.0 * 2.54 = 68.58.
    EXPECT_NEAR(env.settings["pendulum"]["pendLength"], 68.58, 1e-4);
}

TEST_F(PendulumWindowTest, SwitchingUnitsChangesCaptionsAndValues) {
    env.settings["pendulum"]["pendUnits"] = 1;
    open();
    EXPECT_EQ(text("lblMass"), "Mass (g)");
    EXPECT_EQ(text("lblValue_2"), "1000");
    EXPECT_EQ(text("lblValue_3"), "70");
    find<QAbstractButton>(QStringLiteral("optUnits_0"))->click();
    EXPECT_EQ(window->model().settings().units, 0);
    EXPECT_EQ(text("lblMass"), "Mass (oz)");
    EXPECT_EQ(text("lblLength"), "Length (in)");
    EXPECT_EQ(text("lblValue_2"), "35");
    EXPECT_EQ(text("lblValue_3"), "27.5");
    // Switching units adopts the rounded value on display, so 70 cm becomes 27.5 in and then 27.5
    // * 2.54 = 69.85 cm.
    EXPECT_NEAR(window->model().settings().lengthCm, 69.85, 1e-4);
}

} // namespace
