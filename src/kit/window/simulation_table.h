// The ten simulations the launcher offers, in one table: the id of each simulation's
// folder, the launcher button's caption, the window title and the help topic. A window
// library registers its factory under its id (QX_REGISTER_SIMULATION); the launcher opens
// a placeholder for every entry that has none.
#pragma once

#include "services.h"

#include <array>
#include <functional>
#include <string_view>

class QWidget;

namespace qx {

struct SimulationEntry {
    const char* id;          // the simulation's folder name, e.g. "pendulum"
    const char* caption;     // the launcher button's caption
    const char* windowTitle; // the title the simulation's window opens with
    int helpTopic;           // the help topic its Help button shows
};

inline constexpr int kSimulationCount = 10;

// Index 1..10 as on the launcher; any other index gives an empty entry.
const SimulationEntry& simulationEntry(int index);
// The launcher index of a simulation id, 0 when there is none.
int simulationIndex(std::string_view id);

using SimulationFactory = std::function<QWidget*(const SimContext&)>;
using SimulationFactories = std::array<SimulationFactory, kSimulationCount + 1>;
// What a window library registers: a plain function, so that registering it and handing
// it to the launcher runs none of the library's code (its pages stay untouched until its
// window first opens).
using SimulationWindowMaker = QWidget* (*)(const SimContext&);

// Registers the window maker of simulation `id`; returns true so it can initialise a
// namespace-scope constant. Called before main() by QX_REGISTER_SIMULATION.
bool registerSimulationWindow(std::string_view id, SimulationWindowMaker maker);
// The factory registered for index 1..10, or an empty one.
SimulationFactory registeredSimulationWindow(int index);

} // namespace qx

// In a window's .cpp: QX_REGISTER_SIMULATION(RocketWindow, "rocketry"). The window library
// is linked whole into the program, so this runs without anything referring to it.
#define QX_REGISTER_SIMULATION(Window, id)                                                         \
    namespace {                                                                                    \
    [[maybe_unused]] const bool qxSimulationRegistered = ::qx::registerSimulationWindow(           \
        id, +[](const ::qx::SimContext& context) -> QWidget* { return new Window(context); });     \
    }
