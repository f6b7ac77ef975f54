// Loading, reading and storing the wheel's parameter rows.
#include "sims/waterwheel/wheel_parameters.h"

#include "clamp.h"
#include "format.h"
#include "units.h"

#include <cctype>
#include <cmath>

namespace qx {

// Filters typed keys, reads numbers out of text and keeps the shown rows in step with a metric
// copy of the settings. loadRows goes from the settings to the rows, leaveRow from typed text to a
// clamped value, and both end in storeRow, which writes the setting and rebuilds the row's text.
// The limits that leaveRow clamps to are filled in by loadRows, which therefore has to run first;
// until then they are 0.
WheelKey wheelKeyAction(char32_t key) {
    if ((key >= U'0' && key <= U'9') || key == U'.' || key == U'\b') return WheelKey::Accept;
    // Tab is no typed key: it goes on along the dialog's controls, past the last row too.
    if (key == U'\r' || key == U'\n') return WheelKey::NextRow;
    return WheelKey::Discard;
}

int wheelNextRow(int row) {
    return (row + 1) % kWheelRowCount;
}

double wheelLeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') sign = -1;
        ++i;
    }
    double whole = 0, scale = 1;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.') {
            if (point) break; // a second period ends the number
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            if (point) {
                scale /= 10;
                // Each decimal weighs a tenth of the one before: "2.75" goes from 2 to 2 + 7 * 0.1
                // = 2.7, then to 2.7 + 5 * 0.01 = 2.75.
                whole += (ch - '0') * scale;
            } else {
                whole = whole * 10 + (ch - '0');
            }
        } else {
            break;
        }
    }
    return sign * whole;
}

int WheelParameters::units() const {
    return settings_.units == UnitsUS ? UnitsUS : UnitsMetric;
}

std::string WheelParameters::caption(int row) const {
    const auto& r = wheelRows()[static_cast<size_t>(row)];
    return units() == UnitsUS ? r.usCaption : r.metricCaption;
}

std::string WheelParameters::spokenName(int row) const {
    const auto& r = wheelRows()[static_cast<size_t>(row)];
    return units() == UnitsUS ? r.usName : r.metricName;
}

void WheelParameters::loadRows() {
    const int u = units();
    const bool us = u == UnitsUS;
    for (int i = 0; i < kWheelRowCount; ++i) {
        const auto& info = wheelRows()[static_cast<size_t>(i)];
        auto& row = rows_[static_cast<size_t>(i)];
        row.minimum = us ? info.usMin : info.metricMin;
        row.maximum = us ? info.usMax : info.metricMax;
        row.value = wheelFromMetric(i, u, wheelParameter(settings_, i));
        // The count, the times and the friction keep their stored values here.
        if (info.kind == WheelRowKind::Length || info.kind == WheelRowKind::Mass)
            row.value = clampInto(row.value, row.minimum, row.maximum);
        row.limits = wheelLimitsText(i, u);
    }
    // Storing back brings the settings into line with clamped values: a metric stick length of 400
    // becomes 300 in the row and in the copy. It also fills in the box texts.
    for (int i = 0; i < kWheelRowCount; ++i)
        storeRow(i);
}

void WheelParameters::chooseUnits(int units) {
    // The unit has to change before loadRows, which takes the limits and the conversion from it.
    settings_.units = units == UnitsUS ? UnitsUS : UnitsMetric;
    loadRows();
}

void WheelParameters::leaveRow(int row, std::string_view text) {
    auto& r = rows_[static_cast<size_t>(row)];
    // Text without a number reads as 0 and so ends at the row's minimum, such as 2 for the cans.
    r.value = clampInto(toSingle(wheelLeadingNumber(text)), r.minimum, r.maximum);
    storeRow(row);
}

void WheelParameters::storeRow(int row) {
    const auto& info = wheelRows()[static_cast<size_t>(row)];
    auto& r = rows_[static_cast<size_t>(row)];
    // A count shows what is stored: "2.5" would read "3" while 2 cans were kept.
    if (info.kind == WheelRowKind::Count) r.value = toSingle(roundHalfEven(r.value));
    // The setting takes the full value and only the text is masked: a metric length of 25.44 is
    // stored as it is while its box reads 25.4.
    setWheelParameter(settings_, row, wheelToMetric(row, units(), r.value));
    r.text = formatMask(r.value, info.mask);
}

} // namespace qx
