/*
 * Builds the actions that drive a simulation window in the tests and lists, by simulation id, the
 * named steps made from them. Each builder returns a function that is run later on a window and
 * its fake environment. Steps share the window's state and must run in their listed order: a
 * dialog opened by one is closed by the next, and a printout follows the run it shows.
 */
#include "window_steps.h"

#include "paced_timer.h"
#include "simulation_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>

namespace qx::test {

// The name is kept as a bare pointer, so it must outlive the action, as a string literal does.
WindowAction click(const char* name) {
    // The window's own dialogs are its children too; other windows (the launcher has
    // buttons of the same names) are not looked at.
    return [name](QWidget* window, FakeEnvironment&) {
        // Several buttons may share a name, so the first one that is visible and enabled is
        // clicked and the rest are left. Finding none records a failure but does not stop the
        // steps that follow.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>(QLatin1String(name)))
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no button " << name << " to click in "
                      << window->objectName().toStdString();
    };
}

WindowAction ticks(int count) {
    return [count](QWidget* window, FakeEnvironment& env) {
        // Timers are looked up afresh each round, so one started or stopped by an earlier tick is
        // treated as it now stands.
        for (int i = 0; i < count; ++i)
            for (PacedTimer* timer : window->findChildren<PacedTimer*>())
                if (timer->isActive()) {
                    // The clock moves before the timer fires, so its handler sees a full period
                    // gone by. With two active timers, one round advances the clock by both
                    // periods.
                    env.clock.now += timer->period();
                    timer->fire();
                }
        QApplication::processEvents();
    };
}

WindowAction page(const char* tabs, int index) {
    return [tabs, index](QWidget* window, FakeEnvironment&) {
        auto* t = window->findChild<QTabWidget*>(QLatin1String(tabs));
        // This leaves only the action, not the test that runs it.
        ASSERT_NE(t, nullptr) << tabs;
        t->setCurrentIndex(index);
        QApplication::processEvents();
    };
}

// Runs b even when a has recorded a failure; nested calls chain three actions, such as choosing a
// page, clicking and ticking.
WindowAction both(WindowAction a, WindowAction b) {
    return [a, b](QWidget* w, FakeEnvironment& env) {
        a(w, env);
        b(w, env);
    };
}

const std::vector<Step>& stepsOf(const std::string& id) {
    static const std::map<std::string, std::vector<Step>> steps = {
        {"pendulum",
         {{"running", both(click("cmdStart"), ticks(5))},
          {"run over", ticks(400)},
          {"run printed", click("cmdPrint")}}},
        {"probability",
         {{"coins flipped", both(page("sstProb", 0), both(click("cmdFlip"), ticks(60)))},
          {"coins printed", click("cmdPrintCoin")},
          {"marbles dropped", both(page("sstProb", 1), both(click("cmdDropBall"), ticks(300)))},
          {"marbles printed", click("cmdPrintBall")},
          {"dice rolled", both(page("sstProb", 2), both(click("cmdRollDice"), ticks(60)))},
          {"dice printed", click("cmdPrintDice")},
          {"toothpicks dropped", both(page("sstProb", 3), both(click("cmdDrop"), ticks(60)))}}},
        {"waterwheel",
         {{"parameters", click("cmdParameters")},
          {"parameters closed", click("cmdOK")},
          {"running", both(click("cmdStart"), ticks(20))}}},
        {"lander", {{"flying", both(click("btnStart"), ticks(3))}}},
        {"weather",
         {{"open panel", click("cmdOpen")},
          {"panel closed", click("cmdCancel")},
          {"save panel", click("cmdSave")},
          {"save closed", click("cmdCancel")}}},
        {"circuits", {{"simulating", click("cmdSim")}}},
        {"robotics", {{"inverse", click("optMode_1")}, {"path", click("optMode_2")}}},
        {"trajectories", {{"shot", both(click("cmdShoot"), ticks(400))}}},
        {"rocketry", {{"flying", both(click("cmdLaunch"), ticks(40))}, {"landed", ticks(4000)}}},
        {"levers",
         {{"lesson 1", click("cmdChoice_1")},
          {"lesson 2", click("cmdTool_1")},
          {"lesson 3", click("cmdTool_1")},
          {"lesson 4", click("cmdTool_1")},
          {"lesson 5", click("cmdTool_1")},
          {"lesson 6", click("cmdTool_1")},
          {"topics again", click("cmdTool_3")},
          {"bench", click("cmdChoice_2")},
          {"bench printed", click("cmdTool_0")}}},
    };
    // Static, so the reference returned for an id without steps stays valid.
    static const std::vector<Step> none;
    auto it = steps.find(id);
    return it == steps.end() ? none : it->second;
}

// A place that no registered simulation holds gives "launcher", for which stepsOf has no steps.
std::string idOf(int place) {
    for (const RegisteredSimulation& s : registeredSimulations())
        if (s.entry.launcherPlace == place) return s.entry.id;
    return "launcher";
}

} // namespace qx::test
