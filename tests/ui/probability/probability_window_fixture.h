// A Probability window opened on fake services, with helpers to find its controls.
#pragma once

#include "coin_page.h"
#include "dice_page.h"
#include "fake_services.h"
#include "marble_page.h"
#include "paths.h"
#include "picture_box.h"
#include "probability_window.h"
#include "toothpick_page.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {

class ProbabilityWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsSet("QX_DATA_DIR"))
            setDataPath(qEnvironmentVariable("QX_DATA_DIR"));
        env.settings.probCoins = 3;
        env.settings.probFlips = 100;
        env.settings.probDice = 2;
        env.settings.probRolls = 50;
        env.settings.probToothpicks = 200;
    }
    void open() {
        window = std::make_unique<ProbabilityWindow>(env.context(&launcher));
        window->show();
        QApplication::processEvents();
    }
    template <class T> T* find(const QString& name) const {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QString text(const QString& label) const { return find<QLabel>(label)->text(); }
    QScrollBar* bar(const QString& name) const { return find<QScrollBar>(name); }
    void click(const QString& name) { button(name)->click(); }
    void showPage(int index) { window->tabs()->setCurrentIndex(index); }

    FakeEnvironment env;
    QWidget launcher;
    std::unique_ptr<ProbabilityWindow> window;
};

} // namespace qx::test
