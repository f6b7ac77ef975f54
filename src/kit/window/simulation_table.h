// The simulations the launcher offers. Each window library registers its whole entry
// (QX_REGISTER_SIMULATION): the id of its folder, the launcher button's caption, the
// window title, the help topic, its place on the launcher and its stored settings. The
// launcher, the help buttons and the settings file all read these entries, so a
// simulation is added by its folder alone.
#pragma once

#include "services.h"
#include "settings_fields.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

class QWidget;

namespace qx {

struct SimulationEntry {
    const char* id = "";          // the simulation's folder name, e.g. "pendulum"
    const char* caption = "";     // the launcher button's caption
    const char* windowTitle = ""; // the title the simulation's window opens with
    int helpTopic = 0;            // the help topic its Help button shows
    int launcherPlace = 0;        // 1, 2, ... down the launcher's first column of five, on
                                  // down the next
    // Appends the simulation's stored fields, in its section, to the settings layout.
    void (*describeSettings)(SettingsLayout& layout, std::string_view id) = nullptr;
};

// What a window library registers: a plain function, so that registering it and handing
// it to the launcher runs none of the library's code (its pages stay untouched until its
// window first opens).
using SimulationWindowMaker = QWidget* (*)(const SimContext&);
struct RegisteredSimulation {
    SimulationEntry entry;
    SimulationWindowMaker maker = nullptr;
};

// Every simulation linked into the program, in launcher order.
const std::vector<RegisteredSimulation>& registeredSimulations();
// The entry of simulation `id`, or an empty one.
const SimulationEntry& simulationEntry(std::string_view id);
// Registers a simulation; false (and nothing registered) when its id or launcher place is
// taken or missing. Called before main() by QX_REGISTER_SIMULATION.
bool registerSimulation(const SimulationEntry& entry, SimulationWindowMaker maker);

// The settings file's layout: the spare values and every registered simulation's fields.
SettingsLayout suiteSettingsLayout();

// What opens a simulation's window, by launcher place.
using SimulationFactory = std::function<QWidget*(const SimContext&)>;
using SimulationFactories = std::map<int, SimulationFactory>;
// The registered window makers by launcher place.
SimulationFactories registeredSimulationWindows();

namespace detail {
template <class Window> bool registerWindow(SimulationEntry entry) {
    if constexpr (requires { typename Window::Settings; })
        entry.describeSettings = &describeSettings<typename Window::Settings>;
    return registerSimulation(
        entry, +[](const SimContext& context) -> QWidget* { return new Window(context); });
}
} // namespace detail

} // namespace qx

// In a window's .cpp, its whole entry:
//   QX_REGISTER_SIMULATION(RocketWindow, .id = "rocketry", .caption = "Rocketry",
//                          .windowTitle = "Rocketry", .helpTopic = 9, .launcherPlace = 9)
// The window library is linked whole into the program, so this runs without anything
// referring to it. A window on ModelWindow brings its model's settings with it.
#define QX_REGISTER_SIMULATION(Window, ...)                                                        \
    namespace {                                                                                    \
    [[maybe_unused]] const bool qxSimulationRegistered =                                           \
        ::qx::detail::registerWindow<Window>(::qx::SimulationEntry{__VA_ARGS__});                  \
    }
