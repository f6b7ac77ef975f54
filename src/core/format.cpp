#include "format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qx {
namespace {

// Decimal digits of |value| as written in full, with the position of the point:
// the shortest text that restores the value (single precision when the value is one).
struct Decimal {
    std::string digits; // no leading zeros, at least "0"
    int pointPos = 1;   // digits before the decimal point (may be <= 0 or > size)
};

Decimal toDecimal(double value) {
    char buf[64];
    std::to_chars_result r;
    const double a = std::fabs(value);
    const auto f = static_cast<float>(a);
    if (std::isfinite(a) && static_cast<double>(f) == a)
        r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::scientific);
    else
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    // s looks like "d.ddde+XX" or "de+XX"
    const auto e = s.find('e');
    std::string mant = s.substr(0, e);
    const int exp = std::stoi(s.substr(e + 1));
    mant.erase(std::remove(mant.begin(), mant.end(), '.'), mant.end());
    Decimal d;
    d.digits = mant;
    d.pointPos = exp + 1;
    if (d.digits == "0") d.pointPos = 1;
    return d;
}

// Rounds the decimal to `places` digits after the point, ties away from zero.
// Returns integer-part digits and fraction digits.
void roundDecimal(const Decimal& d, int places, std::string& intPart, std::string& fracPart) {
    // Build a digit string with fixed point at pointPos, padded.
    std::string all;
    int point = d.pointPos;
    if (point <= 0) {
        all = std::string(static_cast<size_t>(-point) + 1, '0') + d.digits;
        point = 1;
    } else {
        all = d.digits;
        if (static_cast<int>(all.size()) < point) all.append(point - all.size(), '0');
    }
    const int keep = point + places;
    if (static_cast<int>(all.size()) < keep) all.append(keep - all.size(), '0');
    bool roundUp = static_cast<int>(all.size()) > keep && all[keep] >= '5';
    all.resize(keep);
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && all[i] == '9')
            all[i--] = '0';
        if (i >= 0)
            ++all[i];
        else {
            all.insert(all.begin(), '1');
            ++point;
        }
    }
    intPart = all.substr(0, point);
    fracPart = all.substr(point);
    const auto nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
}

} // namespace

std::string formatMask(double value, std::string_view mask) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    // Locate the numeric field: the first run of placeholder characters.
    const auto isPh = [](char c) { return c == '#' || c == '0' || c == '.' || c == ','; };
    size_t start = 0;
    while (start < mask.size() && !isPh(mask[start]))
        ++start;
    size_t end = start;
    while (end < mask.size() && isPh(mask[end]))
        ++end;
    const std::string_view prefix = mask.substr(0, start);
    const std::string_view field = mask.substr(start, end - start);
    const std::string_view suffix = mask.substr(end);

    const auto dot = field.find('.');
    const std::string_view intMask = field.substr(0, dot);
    const std::string_view fracMask =
        dot == std::string_view::npos ? std::string_view{} : field.substr(dot + 1);
    const int places = static_cast<int>(fracMask.size());
    const int requiredInt = static_cast<int>(std::count(intMask.begin(), intMask.end(), '0'));
    // Fraction digits shown at least up to the last required "0".
    const auto lastZero = fracMask.find_last_of('0');
    const int requiredFrac =
        lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero) + 1;

    std::string intPart, fracPart;
    roundDecimal(toDecimal(value), places, intPart, fracPart);
    while (static_cast<int>(fracPart.size()) > requiredFrac && fracPart.back() == '0')
        fracPart.pop_back();
    if (static_cast<int>(intPart.size()) < requiredInt)
        intPart.insert(0, requiredInt - intPart.size(), '0');
    const bool isZero = intPart.find_first_not_of('0') == std::string::npos &&
                        fracPart.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (value < 0 && !isZero) out += '-';
    out += prefix;
    out += intPart;
    if (dot != std::string_view::npos) {
        out += '.';
        out += fracPart;
    }
    out += suffix;
    return out;
}

std::string plainNumberText(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    if (value == 0) return "0";
    // At most 7 significant digits, as single-precision values print.
    // to_chars, unlike printf, never writes the user's decimal comma.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    const auto e = s.find('E');
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    std::string exp = e == std::string::npos ? "" : s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (mant.back() == '0')
            mant.pop_back();
        if (mant.back() == '.') mant.pop_back();
    }
    if (!exp.empty()) {
        // "E+07" stays as printed by the old runtime ("1E+07").
        const int ev = std::stoi(exp.substr(1));
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", ev < 0 ? '-' : '+', std::abs(ev));
        exp = eb;
    }
    // No zero before the decimal point.
    if (mant.rfind("0.", 0) == 0)
        mant.erase(0, 1);
    else if (mant.rfind("-0.", 0) == 0)
        mant.erase(1, 1);
    return mant + exp;
}

std::string numberText(double value) {
    const std::string t = plainNumberText(value);
    return (std::isnan(value) || value >= 0) ? " " + t : t;
}

std::string numberText(int value) {
    return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

double roundHalfEven(double value) {
    return std::nearbyint(value);
}

std::int16_t toInt16(double value) {
    if (std::isnan(value)) return 0;
    const double r = roundHalfEven(value);
    if (r >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (r <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(r);
}

double intFloor(double value) {
    return std::floor(value);
}

} // namespace qx
