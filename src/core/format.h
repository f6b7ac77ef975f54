// Number-to-text conversions as the simulations show them: display masks, the
// leading-space conversion, and the rounding and precision rules of the models.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx {

// Formats `value` with a display mask: "#" an optional digit, "0" a required digit,
// "." the decimal point, any other character literal. Digits after the point are
// rounded to the number of placeholders there (ties away from zero, as displays do);
// trailing "#" places drop zeros. A minus sign leads negative values that do not
// round to zero. Examples: (1.5, "0.#0 V") -> "1.50 V", (7, "#0") -> "7".
std::string formatMask(double value, std::string_view mask);

// The plain number conversion: one leading space when the value is not negative,
// no zero before the decimal point (" .5", "-.25"), at most 7 significant digits.
std::string numberText(double value);
std::string numberText(int value);

// The same text without the leading space: "(.1-1000)" style limits.
std::string plainNumberText(double value);

// Ties to even, as real-to-integer conversion does everywhere in the models.
double roundHalfEven(double value);

// Real to 16-bit integer: round half to even, saturating at the type's limits.
std::int16_t toInt16(double value);

// Int(): the floor function.
double intFloor(double value);

// Real to single precision (the models' storage type).
inline float toSingle(double value) {
    return static_cast<float>(value);
}

} // namespace qx
