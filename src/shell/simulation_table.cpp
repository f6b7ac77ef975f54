/*
 * Looks up a simulation's caption and title in a static table, so the returned reference stays
 * valid.
 */
#include "simulation_table.h"

namespace qx {

const SimulationEntry& simulationEntry(int index) {
    static const SimulationEntry table[kSimulationCount + 1] = {
        {"", ""},
        {"Levers", "Levers"},
        {"Pendulum", "Pendulum"},
        {"Water Wheel", "Water Wheel"},
        {"Moon Lander", "Moon Lander"},
        {"Weather Watch", "Weather Watch, Current File: NEW"},
        {"Circuits", "Circuits"},
        {"Robotics", "Robotics"},
        {"Trajectories", "Trajectories"},
        {"Rocketry", "Rocketry"},
        {"Probability", "Probability"},
    };
    // Out-of-range indexes share the blank entry: 0, -1 and 11 all give empty strings, not null.
    return table[(index >= 1 && index <= kSimulationCount) ? index : 0];
}

} // namespace qx
