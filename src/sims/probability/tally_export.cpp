// Building the coin and dice pages' CSV tables from their snapshots.
#include "sims/probability/tally_export.h"

namespace qx {

CsvTable tallyCsv(const std::string& value, const std::string& unit, const TallyState& state) {
    CsvTable t;
    t.header = {value, "actual (" + unit + ")", "theory (" + unit + ")"};
    for (const TallyRow& row : state.rows)
        t.rows.push_back(
            {csvNumber(row.value, 0), csvNumber(row.actual, 0), csvNumber(row.theory, 0)});
    return t;
}

} // namespace qx
