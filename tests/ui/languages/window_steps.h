// What is done to each window, after it opens, to bring out its other states (running,
// its dialogs and panels open, its lesson screens), for the checks that compare a window
// across languages.
#pragma once

#include "fake_services.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qx::test {

using WindowAction = std::function<void(QWidget* window, FakeEnvironment& env)>;

struct Step {
    const char* name;
    WindowAction act;
};

// Clicks the visible, enabled button `name` of the window or of a dialog it owns.
WindowAction click(const char* name);
// Runs `count` ticks of every running timer of the window, the clock moved on for each.
WindowAction ticks(int count);
// Shows page `index` of the window's tab widget `tabs`.
WindowAction page(const char* tabs, int index);
WindowAction both(WindowAction a, WindowAction b);

// The steps of simulation `id` (none for the launcher).
const std::vector<Step>& stepsOf(const std::string& id);
// The id of the simulation at launcher `place`; "launcher" for 0.
std::string idOf(int place);

} // namespace qx::test
