// Building the coin and dice pages' CSV tables from their snapshots.
#include "sims/probability/tally_export.h"

#include <QObject>

namespace qx {

CsvTable tallyCsv(const QString& value, const QString& unit, const TallyState& state) {
    CsvTable t;
    t.header = {value.toStdString(), QObject::tr("actual (%1)").arg(unit).toStdString(),
                QObject::tr("theory (%1)").arg(unit).toStdString()};
    for (const TallyRow& row : state.rows)
        t.rows.push_back(
            {csvNumber(row.value, 0), csvNumber(row.actual, 0), csvNumber(row.theory, 0)});
    return t;
}

} // namespace qx
