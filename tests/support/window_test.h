// A test fixture for one simulation window opened on fake services, with a stand-in
// launcher and helpers to find its controls by their names.
#pragma once

#include "fake_services.h"
#include "paced_timer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {

template <class Window> class WindowTest : public ::testing::Test {
  protected:
    // Opens the window with the settings as they stand.
    void open() {
        window = std::make_unique<Window>(env.context(&launcher));
        window->show();
        QApplication::processEvents();
    }
    template <class T> T* find(const QString& name) const {
        T* w = window->template findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QString text(const QString& label) const { return find<QLabel>(label)->text(); }
    void click(const QString& name) { button(name)->click(); }
    // Runs `count` ticks of the named timer, moving the fake clock one period before each.
    void tick(const QString& timerName, int count = 1) {
        PacedTimer* t = find<PacedTimer>(timerName);
        if (!t) return;
        for (int i = 0; i < count && t->isActive(); ++i) {
            env.clock.now += t->period();
            t->fire();
        }
        QApplication::processEvents();
    }

    FakeEnvironment env;
    QWidget launcher;
    std::unique_ptr<Window> window;
};

} // namespace qx::test
