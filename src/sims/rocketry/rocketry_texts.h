// The texts the Rocketry window and its report show for the model's values: the three
// parameter labels, the unit captions, the six results and the exported profile, in the
// display units.
#pragma once

#include "csv.h"
#include "sims/rocketry/rocket_state.h"

#include <QString>

namespace qx {

struct ParameterTexts {
    QString thrust, burnTime, mass; // "###0.0"; the mass in grams or ounces
    QString massHeading;            // "Mass (g)" / "Mass (oz)"
};
ParameterTexts parameterTexts(const RocketSettings& s);

struct ResultTexts {
    QString flightTime;   // lblTCSpeed
    QString maxAltitude;  // lblAMax
    QString apogeeTime;   // lblTAMax
    QString maxSpeed;     // lblMaxSpeed
    QString descentSpeed; // lblCSpeed
    QString limitTime;    // lblTDS
};
ResultTexts resultTexts(const FlightDerived& d, int units);

// Where the flight stands, in words, for a screen reader (the sky shows it): on the pad,
// climbing, coasting, falling, under the parachute, landed or stopped.
QString flightNews(const RocketState& state);

// The profile at each step for a spreadsheet: time, altitude, speed and net force, the
// lengths in the display units, with a header row naming them (in English whatever the
// language: the file is the same in every language).
CsvTable profileTable(const std::vector<FlightPoint>& points, int units);

} // namespace qx
