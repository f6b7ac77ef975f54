// A Probability window opened on fake services, with helpers to find its controls.
#pragma once

#include "picture_box.h"
#include "sims/probability/coin_page.h"
#include "sims/probability/dice_page.h"
#include "sims/probability/marble_page.h"
#include "sims/probability/probability_window.h"
#include "sims/probability/toothpick_page.h"
#include "sims/probability/totals_frame.h"
#include "window_test.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace qx::test {

class ProbabilityWindowTest : public WindowTest<ProbabilityWindow> {
  protected:
    void SetUp() override {
        env.settings["probability"]["probCoins"] = 3;
        env.settings["probability"]["probFlips"] = 100;
        env.settings["probability"]["probDice"] = 2;
        env.settings["probability"]["probRolls"] = 50;
        env.settings["probability"]["probToothpicks"] = 200;
    }
    QScrollBar* bar(const QString& name) const { return find<QScrollBar>(name); }
    void showPage(int index) { window->tabs()->setCurrentIndex(index); }
    // The caption of the coin table's frame, "Totals For 7 Flips".
    QString coinCaption() const { return find<TotalsFrame>("fraCoin")->caption(); }
};

} // namespace qx::test
