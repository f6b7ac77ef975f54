/*
 * Keeps the list of simulations, ordered by launcher place, and answers from it: lookup by id, the
 * combined settings layout and the window makers by place. Registrations have to be done before
 * these are called, since the layout and the makers are built from whatever is in the list at that
 * moment.
 */
#include "simulation_table.h"

#include "settings_file.h"

#include <algorithm>
#include <cstring>

namespace qx {
namespace {

// Filled before main() from the window libraries' registrations; a function-local static
// so it exists whatever order the registrations run in.
std::vector<RegisteredSimulation>& registry() {
    static std::vector<RegisteredSimulation> simulations;
    return simulations;
}

} // namespace

const std::vector<RegisteredSimulation>& registeredSimulations() {
    return registry();
}

// An unknown id gets a shared default entry, not an error. A reference to a found entry points
// into the vector, so a later registration can invalidate it.
const SimulationEntry& simulationEntry(std::string_view id) {
    static const SimulationEntry none;
    for (const RegisteredSimulation& s : registry())
        if (id == s.entry.id) return s.entry;
    return none;
}

bool registerSimulation(const SimulationEntry& entry, SimulationWindowMaker maker) {
    // The null test comes first because the next one reads the id's first character.
    if (!entry.id || !*entry.id || entry.launcherPlace < 1 || !maker) return false;
    auto& all = registry();
    for (const RegisteredSimulation& s : all)
        if (std::strcmp(s.entry.id, entry.id) == 0 || s.entry.launcherPlace == entry.launcherPlace)
            return false;
    // Inserting before the first larger place keeps the list sorted: place 3 joining 1, 2 and 5
    // goes in front of 5.
    const auto at = std::find_if(all.begin(), all.end(), [&](const RegisteredSimulation& s) {
        return s.entry.launcherPlace > entry.launcherPlace;
    });
    all.insert(at, {entry, maker});
    return true;
}

SettingsLayout suiteSettingsLayout() {
    SettingsLayout layout;
    describeSpareSettings(layout);
    for (const RegisteredSimulation& s : registry())
        if (s.entry.describeSettings) s.entry.describeSettings(layout, s.entry.id);
    return layout;
}

SimulationFactories registeredSimulationWindows() {
    SimulationFactories factories;
    for (const RegisteredSimulation& s : registry())
        factories[s.entry.launcherPlace] = s.maker;
    return factories;
}

} // namespace qx
