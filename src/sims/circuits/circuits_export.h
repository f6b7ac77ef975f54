// The numbers behind the board for a spreadsheet: for each of the nine positions its
// element and, while the circuit is simulated, the voltage across it, the current
// through it and the branch voltage the board shows.
#pragma once

#include "csv.h"
#include "sims/circuits/circuits_state.h"

namespace qx {

// What the element of `code` is called in English ("lamp", "battery, positive end up"),
// the table's word and the window's text to translate; a battery's name depends on
// whether its place is upright or on top.
std::string circuitElementName(int code, bool upright);

// One row per position 1..9: position, branch ("upright 1".."upright 5", "top 1".."top
// 4"), element, voltage in V and current in A as solved, and for an upright branch the
// voltage its label shows; two decimals, empty while building (nothing is solved then).
CsvTable circuitTable(const CircuitsState& state);

} // namespace qx
