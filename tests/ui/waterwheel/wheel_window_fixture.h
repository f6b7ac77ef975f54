// A Water Wheel window opened on fake services with a ten-centimetre wheel of four cans.
#pragma once

#include "sims/waterwheel/wheel_window.h"

#include "picture_box.h"
#include "spin_button.h"
#include "window_test.h"

namespace qx::test {

class WheelWindowTest : public WindowTest<WheelWindow> {
  protected:
    void SetUp() override {
        auto& s = env.settings;
        s.wheelUnits = 1;
        s.wheelCans = 4;
        s.wheelStickLength = 100;
        s.wheelStickMass = 200;
        s.wheelCanDiameter = 10;
        s.wheelCanHeight = 10;
        s.wheelCanMass = 50;
        s.wheelEmptyTime = 10;
        s.wheelFillTime = 10;
        s.wheelFriction = 0.1f;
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
};

} // namespace qx::test
