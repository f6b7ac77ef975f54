// The stored ranges of the wheel's parameters.
#include "sims/waterwheel/wheel_settings.h"

#include "sims/waterwheel/wheel_rows.h"

#include "units.h"

#include <algorithm>

namespace qx {

FieldRange WheelSettings::storedRange(int row) {
    const auto& r = wheelRows()[static_cast<size_t>(row)];
    return within(std::min(r.metricMin, wheelToMetric(row, UnitsUS, r.usMin)),
                  std::max(r.metricMax, wheelToMetric(row, UnitsUS, r.usMax)));
}

} // namespace qx
