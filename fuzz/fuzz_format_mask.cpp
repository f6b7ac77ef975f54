// Fuzzes the display masks: any mask formats any number without harm, and the number
// shown (read back from the text) lies within half a unit of its last place of the
// value, beyond the shortest decimal that stands for the value in its own precision.
#include "fuzz_check.h"

#include "format.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

using qx::fuzz::check;

bool isPlaceholder(char c) {
    return c == '#' || c == '0' || c == '.' || c == ',';
}

bool allDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Half the gap to the next representable magnitude: how far the shortest decimal of
// `value` may lie from it (single precision when the value is one, as shown).
double halfUlp(double value) {
    const double a = std::fabs(value);
    const auto f = static_cast<float>(a);
    if (static_cast<double>(f) == a)
        return 0.5 *
               (static_cast<double>(std::nextafter(f, std::numeric_limits<float>::max())) - a);
    return 0.5 * (std::nextafter(a, std::numeric_limits<double>::max()) - a);
}

std::string describe(double value, std::string_view mask, const std::string& text) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return std::string(buf) + " with \"" + std::string(mask) + "\" gave \"" + text + "\"";
}

} // namespace

// Input: 8 bytes of a double, then the mask (at most 40 characters, as masks are short).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const std::string_view mask(reinterpret_cast<const char*>(data + sizeof value),
                                std::min<std::size_t>(size - sizeof value, 40));
    const std::string text = qx::formatMask(value, mask);
    if (!std::isfinite(value)) {
        check(text == (std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf")),
              "a value that is not finite is named", text);
        return 0;
    }
    const std::string what = describe(value, mask, text);

    // The mask's parts: literal text, the first run of placeholders, literal text.
    std::size_t start = 0;
    while (start < mask.size() && !isPlaceholder(mask[start]))
        ++start;
    std::size_t end = start;
    while (end < mask.size() && isPlaceholder(mask[end]))
        ++end;
    const std::string_view prefix = mask.substr(0, start);
    const std::string_view field = mask.substr(start, end - start);
    const std::string_view suffix = mask.substr(end);
    const std::size_t dot = field.find('.');
    const std::size_t places = dot == std::string_view::npos ? 0 : field.size() - dot - 1;

    // The text is [-] leading literal, digits [. digits], trailing literal; the sign can
    // only be told from a literal "-" by which reading leaves digits in between.
    const auto numberPart = [&](std::string_view t, std::string_view& out) {
        if (!t.starts_with(prefix)) return false;
        t.remove_prefix(prefix.size());
        if (!t.ends_with(suffix)) return false;
        t.remove_suffix(suffix.size());
        const std::size_t p = t.find('.');
        if (!allDigits(t.substr(0, p))) return false;
        if (p != std::string_view::npos && !allDigits(t.substr(p + 1))) return false;
        out = t;
        return true;
    };
    std::string_view rest;
    const bool negative = !numberPart(text, rest);
    check(!negative ||
              (text.starts_with('-') && numberPart(std::string_view(text).substr(1), rest)),
          "the text is the mask's literals around digits, a minus sign first", what);

    const std::size_t point = rest.find('.');
    check((point == std::string_view::npos) == (dot == std::string_view::npos),
          "a point is shown exactly when the mask has one", what);
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : rest.substr(point + 1);
    check(fraction.size() <= places, "no more fraction digits than the mask's places", what);

    const std::string number = "0" + std::string(whole) + "." + std::string(fraction) + "0";
    const double shown = std::strtod(number.c_str(), nullptr);
    check(negative == (value < 0 && shown != 0),
          "a minus sign leads exactly the negative values shown as non-zero", what);

    const double unit = std::pow(10.0, -static_cast<double>(places));
    const double tolerance = 0.5 * unit * (1 + 1e-9) + halfUlp(value) +
                             4 * (std::nextafter(shown, INFINITY) - shown) +
                             std::numeric_limits<double>::denorm_min();
    const double error = std::fabs(std::fabs(value) - shown);
    check(error <= tolerance, "the number shown is within half a unit of its last place",
          what + ", off by " + std::to_string(error));
    return 0;
}
