// The table a coin or dice page saves for a spreadsheet: one row per outcome with how
// often it came up and how often theory expects it, as the page's table shows them.
// The header is part of the file's format and reads the same in every language.
#pragma once

#include "csv.h"
#include "sims/probability/tally_state.h"

#include <string>

namespace qx {

// `value` names the outcome column ("heads"), `unit` what is counted ("tosses").
CsvTable tallyCsv(const std::string& value, const std::string& unit, const TallyState& state);

} // namespace qx
