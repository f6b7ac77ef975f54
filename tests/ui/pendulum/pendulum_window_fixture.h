// A Pendulum window opened on fake services, with helpers to find its controls and to
// drive its timer without waiting.
#pragma once

#include "paced_timer.h"
#include "picture_box.h"
#include "sims/pendulum/pendulum_window.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {

// Tests adjust env.settings first and then call open(). The helpers look controls up in the open
// window, so they come after it.
class PendulumWindowTest : public WindowTest<PendulumWindow> {
  protected:
    // A known start for each test; a test can overwrite single values before open().
    void SetUp() override {
        env.settings["pendulum"]["pendUnits"] = 0;
        env.settings["pendulum"]["pendAngle"] = 30;
        env.settings["pendulum"]["pendMass"] = 1000;
        env.settings["pendulum"]["pendLength"] = 70;
        env.settings["pendulum"]["pendFriction"] = 0.1f;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(QLatin1String(name)); }
    QString text(const char* label) const { return find<QLabel>(QLatin1String(label))->text(); }
    PictureBox* picture(const char* name) const { return find<PictureBox>(QLatin1String(name)); }
    PacedTimer* timer() const { return find<PacedTimer>(QStringLiteral("Timer1")); }
    // Emits the signal directly, so ticks arrive even when the timer is inactive and no real time
    // passes.
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            emit timer()->tick();
    }
    // Works on a hidden button too, but a disabled one ignores it.
    void click(const char* name) { button(name)->click(); }
};

} // namespace qx::test
