// The nine parameter rows of the wheel: their captions and limits in either unit system,
// the names a screen reader gives them, their display masks, and how a shown value
// converts to the metric settings field.
#pragma once

#include "sims/waterwheel/wheel_settings.h"

#include <array>
#include <string>

namespace qx {

struct WheelSettings;

// How a row's shown value relates to its stored field.
enum class WheelRowKind {
    Count,  // a whole number, stored rounded
    Length, // US inches shown, centimetres stored
    Mass,   // US ounces shown, grams stored
    Plain,  // stored as shown (seconds, friction)
};

struct WheelRowInfo {
    // The texts are English; the dialog translates them in its own context.
    const char* usCaption;     // caption in US units
    const char* metricCaption; // caption in metric units
    // The caption in words, for a screen reader ("N Cans" is "Number of cans").
    const char* usName;
    const char* metricName;
    WheelRowKind kind;
    float usMin, usMax;         // limits in the units shown in US
    float metricMin, metricMax; // limits in the units shown in metric
    const char* mask;           // display mask of the text box
};

inline constexpr int kWheelRowCount = 9;

// Rows 0..8: cans, stick length, stick mass, can diameter, can height, can mass, empty
// time, fill time, friction.
const std::array<WheelRowInfo, kWheelRowCount>& wheelRows();

// Row `row`'s parameter, metric (the can count as a real), and set from a metric value.
float wheelParameter(const WheelSettings& settings, int row);
void setWheelParameter(WheelSettings& settings, int row, float metricValue);

// A shown value in `units` (0 US, 1 Metric) converted to the stored metric value and back.
float wheelToMetric(int row, int units, float shown);
float wheelFromMetric(int row, int units, float metric);

// "(" minimum "-" maximum ")" in plain number form: "(.1-1000)".
std::string wheelLimitsText(int row, int units);

} // namespace qx
