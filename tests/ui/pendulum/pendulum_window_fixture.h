// A Pendulum window opened on fake services, with helpers to find its controls and to
// drive its timer without waiting.
#pragma once

#include "fake_services.h"
#include "paced_timer.h"
#include "paths.h"
#include "pendulum_window.h"
#include "picture_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {

class PendulumWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The shipped sounds (the click) come from the build's data folder.
        if (qEnvironmentVariableIsSet("QX_DATA_DIR"))
            setDataPath(qEnvironmentVariable("QX_DATA_DIR"));
        env.settings.pendUnits = 0;
        env.settings.pendAngle = 30;
        env.settings.pendMass = 1000;
        env.settings.pendLength = 70;
        env.settings.pendFriction = 0.1f;
    }
    // Opens the window with the settings as they stand.
    void open() {
        window = std::make_unique<PendulumWindow>(env.context(&launcher));
        window->show();
        QApplication::processEvents();
    }
    template <class T> T* find(const QString& name) const {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(QLatin1String(name)); }
    QString text(const char* label) const { return find<QLabel>(QLatin1String(label))->text(); }
    PictureBox* picture(const char* name) const { return find<PictureBox>(QLatin1String(name)); }
    PacedTimer* timer() const { return find<PacedTimer>(QStringLiteral("Timer1")); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            emit timer()->tick();
    }
    void click(const char* name) { button(name)->click(); }

    FakeEnvironment env;
    QWidget launcher;
    std::unique_ptr<PendulumWindow> window;
};

} // namespace qx::test
