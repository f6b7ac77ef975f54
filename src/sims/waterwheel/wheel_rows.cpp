// The parameter row table and the unit conversions of the wheel's settings fields.
#include "sims/waterwheel/wheel_rows.h"

#include "sims/waterwheel/wheel_settings.h"

#include "format.h"
#include "translatable.h"
#include "units.h"

namespace qx {

// Describes the parameters in one table and uses a row's index and kind to reach and convert the
// settings field behind it. wheelRows supplies the texts, limits, kind and mask; a parallel table
// of member pointers leads wheelParameter and setWheelParameter to the field; the two conversions
// choose their factor by kind, so the settings stay metric whichever units are shown. Both tables
// must keep the same row order, or a caption would edit another row's field. No function here
// checks the row, which must lie in 0 to 8.
const std::array<WheelRowInfo, kWheelRowCount>& wheelRows() {
    using K = WheelRowKind;
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    // The limits of the two systems are separate round numbers, not conversions of each other: 120
    // inches is 304.8 cm, yet the metric limit is 300, so a length allowed in US units can be
    // clamped on a change to metric.
    static const std::array<WheelRowInfo, kWheelRowCount> rows{{
        {QX_TR_NOOP("qx::WheelParametersDialog", "N Cans"),
         QX_TR_NOOP("qx::WheelParametersDialog", "N Cans"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Number of cans"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Number of cans"), K::Count, 2, 6, 2, 6, "#"},
        {QX_TR_NOOP("qx::WheelParametersDialog", "L Stick (in)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "L Stick (cm)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Stick length (inches)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Stick length (centimetres)"), K::Length, 4, 120,
         10, 300, "###0.0"},
        {QX_TR_NOOP("qx::WheelParametersDialog", "M Stick (oz)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "M Stick (g)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Stick mass (ounces)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Stick mass (grams)"), K::Mass, 1, 80, 30, 2300,
         "###0.0"},
        {QX_TR_NOOP("qx::WheelParametersDialog", "D Can (in)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "D Can (cm)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Can diameter (inches)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Can diameter (centimetres)"), K::Length, 0.5f, 40,
         1, 100, "###0.0"},
        {QX_TR_NOOP("qx::WheelParametersDialog", "H Can (in)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "H Can (cm)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Can height (inches)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Can height (centimetres)"), K::Length, 0.5f, 40,
         1, 100, "###0.0"},
        {QX_TR_NOOP("qx::WheelParametersDialog", "M Can (oz)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "M Can (g)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Empty can mass (ounces)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Empty can mass (grams)"), K::Mass, 1, 80, 30,
         2300, "###0.0"},
        {QX_TR_NOOP("qx::WheelParametersDialog", "T Empty (s)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "T Empty (s)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Time for a full can to drain (seconds)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Time for a full can to drain (seconds)"),
         K::Plain, 0.1f, 1000, 0.1f, 1000, "###0.0"},
        {QX_TR_NOOP("qx::WheelParametersDialog", "T Fill (s)"),
         QX_TR_NOOP("qx::WheelParametersDialog", "T Fill (s)"),
         QX_TR_NOOP("qx::WheelParametersDialog",
                    "Time for the full stream to fill a can (seconds)"),
         QX_TR_NOOP("qx::WheelParametersDialog",
                    "Time for the full stream to fill a can (seconds)"),
         K::Plain, 0.1f, 1000, 0.1f, 1000, "###0.0"},
        {QX_TR_NOOP("qx::WheelParametersDialog", "Friction"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Friction"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Friction"),
         QX_TR_NOOP("qx::WheelParametersDialog", "Friction"), K::Plain, 0, 1, 0, 1, "0.##0"},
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
    // Row 0 has a null member pointer, so it must branch off before the pointer table is used.
    if (row == 0) return static_cast<float>(s.cans);
    return s.*kWheelParameters[row];
}

// No limits are applied here: whatever clamping or rounding a value needs has to happen before the
// call, as WheelParameters does for a typed value.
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
        // 10 inches are stored as 25.4 cm.
        return toSingle(kCmPerInch * shown);
    case WheelRowKind::Mass:
        // Dividing by the ounces in a kilogram gives kilograms, and the 1000 turns them into
        // grams: 16 oz is stored as about 453.6 g.
        return toSingle(1000.0 * shown / kOuncesPerKg);
    default:
        return shown;
    }
}

// Undoes wheelToMetric except for rounding: each direction rounds its result to single precision,
// so a value taken there and back may differ in its last digits.
float wheelFromMetric(int row, int units, float metric) {
    if (units != UnitsUS) return metric;
    switch (wheelRows()[static_cast<size_t>(row)].kind) {
    case WheelRowKind::Length:
        return toSingle(metric / kCmPerInch);
    case WheelRowKind::Mass:
        // 500 g is shown as about 17.6 oz.
        return toSingle(metric * kOuncesPerKg / 1000.0);
    default:
        return metric;
    }
}

// Reads the same table entries that loadRows copies into a row's minimum and maximum, so the text
// agrees with the clamping. Row 1 gives "(4-120)" in US units and "(10-300)" in metric.
std::string wheelLimitsText(int row, int units) {
    const auto& r = wheelRows()[static_cast<size_t>(row)];
    const bool us = units == UnitsUS;
    return "(" + plainNumberText(us ? r.usMin : r.metricMin) + "-" +
           plainNumberText(us ? r.usMax : r.metricMax) + ")";
}

} // namespace qx
