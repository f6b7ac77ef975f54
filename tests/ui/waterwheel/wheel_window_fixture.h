// A Water Wheel window opened on fake services with a ten-centimetre wheel of four cans,
// and its parameter dialog.
#pragma once

#include "sims/waterwheel/wheel_parameters_dialog.h"
#include "sims/waterwheel/wheel_window.h"

#include "picture_box.h"
#include "spin_button.h"
#include "window_test.h"

#include <QApplication>
#include <QLineEdit>

namespace qx::test {

// Fills the fake settings store with a known metric wheel and gives the tests short ways to raise
// the flow, run ticks and reach the dialog's boxes. SetUp does not open the window, so a test can
// still change a setting before it calls open() or openDialog(). The flow helpers emit the spin
// button's signals directly, without regard to whether it is enabled, so tests call them after
// Start.
class WheelWindowTest : public WindowTest<WheelWindow> {
  protected:
    void SetUp() override {
        auto& s = env.settings;
        s["waterwheel"]["wheelUnits"] = 1;
        s["waterwheel"]["wheelCans"] = 4;
        s["waterwheel"]["wheelStickLength"] = 100;
        s["waterwheel"]["wheelStickMass"] = 200;
        s["waterwheel"]["wheelCanDiameter"] = 10;
        s["waterwheel"]["wheelCanHeight"] = 10;
        s["waterwheel"]["wheelCanMass"] = 50;
        s["waterwheel"]["wheelEmptyTime"] = 10;
        s["waterwheel"]["wheelFillTime"] = 10;
        s["waterwheel"]["wheelFriction"] = 0.1f;
    }
    PictureBox* picture(const char* name) const { return find<PictureBox>(QLatin1String(name)); }
    const WheelState& wheel() const { return window->model().state(); }
    void flowUp(int n) {
        for (int i = 0; i < n; ++i)
            emit find<SpinButton>(QStringLiteral("spnFlow"))->spinUp();
    }
    void flowDown(int n) {
        for (int i = 0; i < n; ++i)
            emit find<SpinButton>(QStringLiteral("spnFlow"))->spinDown();
    }
    void ticks(int n) { tick(QStringLiteral("Timer1"), n); }
    // Opens the window, then its parameter dialog, which takes the keyboard.
    WheelParametersDialog* openDialog() {
        open();
        click("cmdParameters");
        auto* d = window->parametersDialog();
        // An ASSERT cannot be used in a function that returns a value, so a missing dialog is
        // recorded here and the function goes on.
        EXPECT_NE(d, nullptr);
        // The dialog must be the active window, and the activation must have been processed,
        // before the focus checks in the tests mean anything.
        QApplication::setActiveWindow(d);
        QApplication::processEvents();
        return d;
    }
    QLineEdit* box(WheelParametersDialog* d, int row) const {
        return d->findChild<QLineEdit*>(QStringLiteral("txtValue_%1").arg(row));
    }
};

} // namespace qx::test
