#include "simulation_table.h"

namespace qx {
namespace {

// One line per launcher button, in the launcher's order (index 1..10). The folder a line
// names is built only when its id is listed in QX_ALL_SIMULATIONS (src/sims/CMakeLists.txt),
// and its window opens only once it registers (QX_REGISTER_SIMULATION); the launcher lays
// out these ten buttons and no more.
constexpr SimulationEntry kTable[kSimulationCount + 1] = {
    {"", "", "", 0},
    {"levers", "Levers", "Levers", 1},
    {"pendulum", "Pendulum", "Pendulum", 2},
    {"waterwheel", "Water Wheel", "Water Wheel", 3},
    {"lander", "Moon Lander", "Moon Lander", 4},
    {"weather", "Weather Watch", "Weather Watch, Current File: NEW", 5},
    {"circuits", "Circuits", "Circuits", 6},
    {"robotics", "Robotics", "Robotics", 7},
    {"trajectories", "Trajectories", "Trajectories", 8},
    {"rocketry", "Rocketry", "Rocketry", 9},
    {"probability", "Probability", "Probability", 13},
};

// Filled before main() from the window libraries' registrations; a function-local static
// so it exists whatever order the registrations run in.
std::array<SimulationWindowMaker, kSimulationCount + 1>& registry() {
    static std::array<SimulationWindowMaker, kSimulationCount + 1> makers{};
    return makers;
}

} // namespace

const SimulationEntry& simulationEntry(int index) {
    return kTable[(index >= 1 && index <= kSimulationCount) ? index : 0];
}

int simulationIndex(std::string_view id) {
    for (int i = 1; i <= kSimulationCount; ++i)
        if (id == kTable[i].id) return i;
    return 0;
}

bool registerSimulationWindow(std::string_view id, SimulationWindowMaker maker) {
    const int index = simulationIndex(id);
    if (index == 0) return false;
    registry()[static_cast<std::size_t>(index)] = maker;
    return true;
}

SimulationFactory registeredSimulationWindow(int index) {
    if (index < 1 || index > kSimulationCount) return {};
    if (SimulationWindowMaker maker = registry()[static_cast<std::size_t>(index)]) return maker;
    return {};
}

} // namespace qx
