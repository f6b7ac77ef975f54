// The parameter dialog on the window: keys, leaving a box, units, OK and Help.
#include "wheel_window_fixture.h"

#include "sims/waterwheel/wheel_parameters_dialog.h"
#include "sims/waterwheel/wheel_rows.h"

#include "gauge_panel.h"
#include "settings_store.h"
#include "units.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace qx::test {
namespace {

// Drives the parameter dialog by keys and clicks and follows a typed value through its stages.
// Leaving a box puts the clamped value into the dialog's own parameters, closing the dialog hands
// them to the wheel, and closing the window writes them to the settings store. The tests look at
// one stage while checking that the next has not moved yet. keepWork is the shortcut: it takes the
// box being edited to the store while the dialog stays open.
class WheelDialog : public WheelWindowTest {
  protected:
    // Types `text` over the whole of row `row`'s box, which keeps the focus.
    void typeInto(WheelParametersDialog* d, int row, const char* text) const {
        QLineEdit* b = box(d, row);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
    }
    // The name must be that of a label in the dialog, because the result of the search is used
    // directly.
    QString label(WheelParametersDialog* d, const QString& name) const {
        return d->findChild<QLabel*>(name)->text();
    }
};

TEST_F(WheelDialog, OpensWithTheStoredValuesTheirLimitsAndTheFocusOnTheFirstRow) {
    auto* d = openDialog();
    EXPECT_EQ(d->windowTitle(), "Water Wheel Parameters");
    EXPECT_EQ(box(d, 0)->text(), "4");
    // The number of decimals depends on the row: the can count has none, while friction shows
    // three.
    EXPECT_EQ(box(d, 8)->text(), "0.100");
    EXPECT_EQ(label(d, "lblParameter_1"), "L Stick (cm)");
    EXPECT_EQ(label(d, "lblMinMax_6"), "(.1-1000)");
    EXPECT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("optUnits_1"))->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), box(d, 0));
}

TEST_F(WheelDialog, OnlyNumberKeysAreTakenAndTabStoresTheClampedValue) {
    auto* d = openDialog();
    QLineEdit* cans = box(d, 0);
    cans->selectAll();
    // The letters and the minus sign are refused as they are typed, so 9 is left. It lies above
    // the limit of 6 but stays in the box until the box is left.
    QTest::keyClicks(cans, "x9-e");
    EXPECT_EQ(cans->text(), "9");
    // Leaving the box clamps 9 to 6, in the box and in the dialog's parameters alike. The model
    // keeps 4 for now.
    QTest::keyClick(cans, Qt::Key_Tab);
    EXPECT_EQ(cans->text(), "6");
    EXPECT_EQ(d->parameters().cans, 6);
    EXPECT_EQ(window->model().settings().cans, 4) << "the wheel takes it when the dialog closes";
    EXPECT_EQ(QApplication::focusWidget(), box(d, 1));
}

TEST_F(WheelDialog, EnterOnTheLastRowGoesBackToTheFirst) {
    auto* d = openDialog();
    box(d, 8)->setFocus();
    // Return moves on as Tab does, and from row 8 it wraps round to row 0.
    QTest::keyClick(box(d, 8), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(d, 0));
}

TEST_F(WheelDialog, ZeroFillTimeIsStoredAsTheMinimum) {
    auto* d = openDialog();
    QLineEdit* fill = box(d, 7);
    fill->setFocus();
    fill->selectAll();
    // Zero can be typed, but it cannot be kept as a fill time. Leaving the box raises it to 0.1
    // and shows the new value.
    QTest::keyClicks(fill, "0");
    QTest::keyClick(fill, Qt::Key_Tab);
    EXPECT_EQ(fill->text(), "0.1");
    EXPECT_FLOAT_EQ(d->parameters().fillTime, 0.1f);
}

TEST_F(WheelDialog, UsUnitsConvertTheRowsAndTabbingStoresWhatIsShown) {
    auto* d = openDialog();
    // Changing units rewrites the texts without touching the stored metric value. 10 cm is 3.937
    // in and shows as 3.9, yet the parameter is still 10.
    d->findChild<QRadioButton*>(QStringLiteral("optUnits_0"))->click();
    EXPECT_EQ(d->parameters().units, 0);
    EXPECT_EQ(label(d, "lblParameter_3"), "D Can (in)");
    EXPECT_EQ(label(d, "lblMinMax_3"), "(.5-40)");
    EXPECT_EQ(box(d, 3)->text(), "3.9");
    EXPECT_NEAR(d->parameters().canDiameter, 10.0, 1e-4);
    box(d, 3)->setFocus();
    // Leaving the box reads its text back, even though nothing was typed: 3.9 in x 2.54 is 9.906
    // cm. The rounding is therefore taken over at this point and not when the units change.
    QTest::keyClick(box(d, 3), Qt::Key_Tab);
    EXPECT_NEAR(d->parameters().canDiameter, 9.906, 1e-4);
}

TEST_F(WheelDialog, OkClosesItAndTheWheelIsRebuiltFromTheNewValues) {
    auto* d = openDialog();
    QLineEdit* cans = box(d, 0);
    cans->selectAll();
    QTest::keyClicks(cans, "3");
    // click() does not move the focus, so the box has not been left when OK acts. OK has to take
    // over the text itself.
    d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    // Lets events queued by the closing run before the wheel is examined.
    QApplication::processEvents();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(window->model().settings().cans, 3) << "the box being edited counts when OK closes";
    EXPECT_EQ(wheel().cans, 3);
}

// The values reach the settings store when the wheel's window closes, not before.
TEST_F(WheelDialog, WhatOkHandsOnIsStoredWhenTheWindowCloses) {
    auto* d = openDialog();
    d->findChild<QRadioButton*>(QStringLiteral("optUnits_0"))->click();
    typeInto(d, 0, "5");
    d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QApplication::processEvents();
    // The window already shows the new units here, while the store below still has the old count
    // and units.
    EXPECT_EQ(text("lblUnits"), "oz/s");
    EXPECT_EQ(env.settings["waterwheel"]["wheelCans"], 4);
    EXPECT_EQ(env.settings["waterwheel"]["wheelUnits"], 1);
    click("cmdExit");
    ASSERT_FALSE(window->isVisible());
    EXPECT_EQ(env.settings["waterwheel"]["wheelCans"], 5);
    EXPECT_EQ(env.settings["waterwheel"]["wheelUnits"], 0);
    // The diameter was shown as 3.9 in, but its box was never entered, so the exact 10 cm is
    // stored and not 9.906.
    EXPECT_NEAR(env.settings["waterwheel"]["wheelCanDiameter"], 10.0, 1e-4);
}

// The dialog may stay open after Start: its OK rebuilds the wheel in the middle of the run.
TEST_F(WheelDialog, OkDuringARunPutsTheWheelBackAtItsStartAndTheRunGoesOn) {
    auto* d = openDialog();
    click("cmdStart");
    flowUp(10);
    ticks(30);
    // The run starts at 91 degrees. Unless the wheel has left that angle, finding it there after
    // OK would prove nothing.
    ASSERT_NE(wheel().wheelAngle, 91);
    typeInto(d, 0, "6");
    d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QApplication::processEvents();
    EXPECT_EQ(wheel().cans, 6);
    EXPECT_FLOAT_EQ(wheel().wheelAngle, 91);
    EXPECT_FLOAT_EQ(wheel().wheelSpeed, 0);
    // The loop covers the cans in use, as the count was raised from four to six just before.
    for (int i = 0; i < wheel().cans; ++i)
        EXPECT_FLOAT_EQ(wheel().can[static_cast<size_t>(i)].level, 0) << "can " << i + 1;
    EXPECT_EQ(wheel().run, RunState::Running);
    // The stream keeps its setting, and the label says so.
    EXPECT_EQ(find<GaugePanel>(QStringLiteral("pnlFlow"))->floodPercent(), 50);
    EXPECT_EQ(text("lblFlow"), "39"); // 10 x 3.927 g/s
    ticks(1);
    // OK resets angle, speed and water but not the clock: thirty ticks made 3.0 s, and one more
    // makes 3.1 s.
    EXPECT_NEAR(wheel().wheelTime, 3.1, 1e-4);
}

TEST_F(WheelDialog, TheCloseBoxKeepsWhatWasTyped) {
    auto* d = openDialog();
    QLineEdit* height = box(d, 4);
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, "25");
    // Closing by the close box is not a cancel: it takes over the box being edited, as OK does.
    // The model is checked with no event processing between, so the hand-over happens within
    // close().
    d->close();
    EXPECT_FLOAT_EQ(window->model().settings().canHeight, 25);
    EXPECT_FLOAT_EQ(wheel().canHeight, 25);
}

TEST_F(WheelDialog, HelpShowsTopicThreeAndExitClosesTheDialogToo) {
    auto* d = openDialog();
    d->findChild<QPushButton*>(QStringLiteral("cmdHelp"))->click();
    ASSERT_EQ(env.help.topics.size(), 1u);
    EXPECT_EQ(env.help.topics[0], 3);
    // One click closes both windows, although the dialog was not asked first.
    click("cmdExit");
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WheelDialog, ExitWithTheDialogOpenStoresWhatItHolds) {
    auto* d = openDialog();
    typeInto(d, 4, "25");
    // The typed height passes through all the stages in one click: out of the box, into the wheel
    // and on to the store.
    click("cmdExit");
    ASSERT_FALSE(d->isVisible());
    EXPECT_FLOAT_EQ(env.settings["waterwheel"]["wheelCanHeight"], 25);
}

TEST_F(WheelDialog, TornDownWithABoxInFocusItStoresNothingOnTheWay) {
    auto* d = openDialog();
    QLineEdit* height = box(d, 4);
    height->setFocus();
    height->selectAll();
    QTest::keyClicks(height, "25");
    // Without the focus on the box, the teardown would cause no focus change and the test would
    // pass without testing anything.
    ASSERT_TRUE(height->hasFocus());
    // Tearing the dialog down takes the focus from the box; its rows are gone by then.
    window.reset();
    // Destroying the window is not the same as closing it, so the store keeps the fixture's 10 and
    // not the typed 25.
    EXPECT_FLOAT_EQ(env.settings["waterwheel"]["wheelCanHeight"], 10);
}

TEST_F(WheelDialog, TheWheelsCloseBoxClosesTheDialogAndStaysClosed) {
    auto* d = openDialog();
    window->close();
    // Runs what the closing left queued, so that a dialog shown again by a late event would be
    // caught.
    QApplication::processEvents();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(window->isVisible());
}

// The program ends while the dialog is open: what it shows goes into the store first.
struct KeepWorkCase {
    const char* name;
    QuitReason reason;
    int units;
    int row;
    const char* typed;
    const char* shown; // the box afterwards
    float stored;      // the row's field afterwards, metric
};

class WheelDialogKeepsWork : public WheelDialog,
                             public ::testing::WithParamInterface<KeepWorkCase> {
  protected:
    // Parameter row `row` as the settings store holds it, metric.
    float storedRow(int row) const {
        // Reads the store back through the settings loader and picks the field by its row number,
        // so the test does not have to name a key for each row.
        return wheelParameter(
            qx::loadSettings<qx::WheelSettings>(env.settings.section("waterwheel")), row);
    }
};

TEST_P(WheelDialogKeepsWork, StoresTheTypedValueAsLeavingTheBoxWould) {
    const auto& c = GetParam();
    env.settings["waterwheel"]["wheelUnits"] = static_cast<std::int16_t>(c.units);
    auto* d = openDialog();
    QLineEdit* typedBox = box(d, c.row);
    typedBox->setFocus();
    typedBox->selectAll();
    QTest::keyClicks(typedBox, c.typed);
    // The box still has the focus and has not been left, so keepWork must take over its text,
    // clamp it and write it to the store itself.
    window->keepWork(c.reason);
    EXPECT_EQ(typedBox->text(), c.shown);
    EXPECT_FLOAT_EQ(storedRow(c.row), c.stored);
    // Nothing may close or ask here: the dialog stays up, and no message box appears for a value
    // that had to be corrected.
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(env.dialogs.shown.empty());
    // A box left untouched keeps its value as stored, not as rounded for showing.
    const int other = c.row == 3 ? 4 : 3;
    EXPECT_FLOAT_EQ(storedRow(other), 10) << "row " << other;
}

// A lone point passes the key filter but is no number, so it ends as the row's minimum of 0.1. The
// 9 becomes 6, as it does when Tab leaves the box.
INSTANTIATE_TEST_SUITE_P(
    Rows, WheelDialogKeepsWork,
    ::testing::Values(
        KeepWorkCase{"typedHeight", QuitReason::ChildAsked, UnitsMetric, 4, "25", "25.0", 25},
        KeepWorkCase{"countClampedToSix", QuitReason::NobodyToAsk, UnitsMetric, 0, "9", "6", 6},
        KeepWorkCase{"noNumberIsTheMinimum", QuitReason::NobodyToAsk, UnitsMetric, 7, ".", "0.1",
                     0.1f},
        // 50 in = 127 cm; the can diameter beside it stays 10 cm, not 2.54 x 3.9.
        KeepWorkCase{"usInchesStoredAsCentimetres", QuitReason::ChildAsked, UnitsUS, 1, "50",
                     "50.0", 127}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qx::test
