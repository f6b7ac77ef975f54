// The parameter row table and the unit conversions of the wheel's settings fields.
#include "sims/waterwheel/wheel_rows.h"

#include "sims/waterwheel/wheel_settings.h"

#include "format.h"
#include "units.h"

namespace qx {

const std::array<WheelRowInfo, kWheelRowCount>& wheelRows() {
    using K = WheelRowKind;
    static const std::array<WheelRowInfo, kWheelRowCount> rows{{
        {"N Cans", "N Cans", "Number of cans", "Number of cans", K::Count, 2, 6, 2, 6, "#"},
        {"L Stick (in)", "L Stick (cm)", "Stick length (inches)", "Stick length (centimetres)",
         K::Length, 4, 120, 10, 300, "###0.0"},
        {"M Stick (oz)", "M Stick (g)", "Stick mass (ounces)", "Stick mass (grams)", K::Mass, 1, 80,
         30, 2300, "###0.0"},
        {"D Can (in)", "D Can (cm)", "Can diameter (inches)", "Can diameter (centimetres)",
         K::Length, 0.5f, 40, 1, 100, "###0.0"},
        {"H Can (in)", "H Can (cm)", "Can height (inches)", "Can height (centimetres)", K::Length,
         0.5f, 40, 1, 100, "###0.0"},
        {"M Can (oz)", "M Can (g)", "Empty can mass (ounces)", "Empty can mass (grams)", K::Mass, 1,
         80, 30, 2300, "###0.0"},
        {"T Empty (s)", "T Empty (s)", "Time for a full can to drain (seconds)",
         "Time for a full can to drain (seconds)", K::Plain, 0.1f, 1000, 0.1f, 1000, "###0.0"},
        {"T Fill (s)", "T Fill (s)", "Time for the full stream to fill a can (seconds)",
         "Time for the full stream to fill a can (seconds)", K::Plain, 0.1f, 1000, 0.1f, 1000,
         "###0.0"},
        {"Friction", "Friction", "Friction", "Friction", K::Plain, 0, 1, 0, 1, "0.##0"},
    }};
    return rows;
}

namespace {

// The real-valued parameters by row; row 0, the can count, is a whole number.
constexpr float WheelSettings::*kWheelParameters[kWheelRowCount] = {
    nullptr,
    &WheelSettings::stickLength,
    &WheelSettings::stickMass,
    &WheelSettings::canDiameter,
    &WheelSettings::canHeight,
    &WheelSettings::canMass,
    &WheelSettings::emptyTime,
    &WheelSettings::fillTime,
    &WheelSettings::friction,
};

} // namespace

float wheelParameter(const WheelSettings& s, int row) {
    if (row == 0) return static_cast<float>(s.cans);
    return s.*kWheelParameters[row];
}

void setWheelParameter(WheelSettings& s, int row, float v) {
    if (row == 0)
        s.cans = toInt16(v);
    else
        s.*kWheelParameters[row] = v;
}

float wheelToMetric(int row, int units, float shown) {
    if (units != UnitsUS) return shown;
    switch (wheelRows()[static_cast<size_t>(row)].kind) {
    case WheelRowKind::Length:
        return toSingle(kCmPerInch * shown);
    case WheelRowKind::Mass:
        return toSingle(1000.0 * shown / kOuncesPerKg);
    default:
        return shown;
    }
}

float wheelFromMetric(int row, int units, float metric) {
    if (units != UnitsUS) return metric;
    switch (wheelRows()[static_cast<size_t>(row)].kind) {
    case WheelRowKind::Length:
        return toSingle(metric / kCmPerInch);
    case WheelRowKind::Mass:
        return toSingle(metric * kOuncesPerKg / 1000.0);
    default:
        return metric;
    }
}

std::string wheelLimitsText(int row, int units) {
    const auto& r = wheelRows()[static_cast<size_t>(row)];
    const bool us = units == UnitsUS;
    return "(" + plainNumberText(us ? r.usMin : r.metricMin) + "-" +
           plainNumberText(us ? r.usMax : r.metricMax) + ")";
}

} // namespace qx
