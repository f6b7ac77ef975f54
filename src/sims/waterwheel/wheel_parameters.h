// The parameter dialog's rows without their widgets: values shown in the chosen unit
// system, the key filter, reading a box's text and keeping every accepted value in the
// dialog's own copy of the wheel's settings (metric).
#pragma once

#include "sims/waterwheel/wheel_rows.h"
#include "sims/waterwheel/wheel_settings.h"

#include <array>
#include <string>
#include <string_view>

namespace qx {

// What a key typed in a text box does.
enum class WheelKey {
    Accept,  // a digit, the period or backspace: the box takes it
    NextRow, // Enter: the focus goes to the next row (after row 8, row 0)
    Discard, // anything else
};
WheelKey wheelKeyAction(char32_t key);
// The row after `row`, wrapping after the last.
int wheelNextRow(int row);
// The number at the start of `text` (digits with at most one period; 0 when none).
double wheelLeadingNumber(std::string_view text);

class WheelParameters {
  public:
    // Rows over a copy of `settings`; nothing is loaded until `loadRows`.
    explicit WheelParameters(const WheelSettings& settings = {}) : settings_(settings) {}

    // Every row from its parameter in the copy's unit system (rows 1 to 5 converted and
    // clamped), its limits text, then stored back into the copy.
    void loadRows();
    // The unit options: kept, then `loadRows`.
    void chooseUnits(int units);
    // A text box lost the focus: its leading number clamped to the row's limits, stored.
    void leaveRow(int row, std::string_view text);
    // Writes row `row`'s parameter from its value and its text with the row's mask.
    void storeRow(int row);

    // The parameters as edited so far, metric.
    const WheelSettings& settings() const { return settings_; }

    int units() const;
    float value(int row) const { return rows_[static_cast<size_t>(row)].value; }
    float minimum(int row) const { return rows_[static_cast<size_t>(row)].minimum; }
    float maximum(int row) const { return rows_[static_cast<size_t>(row)].maximum; }
    const std::string& text(int row) const { return rows_[static_cast<size_t>(row)].text; }
    const std::string& limitsText(int row) const { return rows_[static_cast<size_t>(row)].limits; }
    std::string caption(int row) const;
    // The caption in words, for a screen reader: "Number of cans".
    std::string spokenName(int row) const;

  private:
    struct Row {
        float value = 0;   // in the units shown
        float minimum = 0; // limits in the units shown
        float maximum = 0;
        std::string text;   // the text box, masked
        std::string limits; // "(2-6)"
    };
    WheelSettings settings_;
    std::array<Row, kWheelRowCount> rows_{};
};

} // namespace qx
