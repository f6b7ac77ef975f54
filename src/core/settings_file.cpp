#include "settings_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

namespace qx {
namespace {

using FieldRef = std::variant<std::int16_t*, float*>;
using Line = std::vector<FieldRef>;

// The file's layout: one entry per line, the fields of that line in order.
std::vector<Line> layout(SettingsStore& s) {
    Line grid;
    for (int i = 1; i <= 9; ++i)
        grid.push_back(&s.circuitGrid[i]);
    return {
        grid,
        {&s.leverFulcrum, &s.leverEffortPos, &s.leverLoadPos, &s.leverLoad},
        {&s.landerUnits, &s.landerLevel},
        {&s.pendUnits},
        {&s.pendMass, &s.pendLength, &s.pendFriction, &s.pendAngle},
        {&s.wheelUnits, &s.wheelCans},
        {&s.wheelStickLength, &s.wheelStickMass, &s.wheelCanDiameter, &s.wheelCanHeight,
         &s.wheelCanMass},
        {&s.wheelEmptyTime, &s.wheelFillTime, &s.wheelFriction},
        {&s.arrowAngle, &s.arrowSpeed, &s.arrowTargetX, &s.arrowTargetY},
        {&s.robotMode, &s.robotAngle[0], &s.robotAngle[1]},
        {&s.robotResolution[0], &s.robotResolution[1], &s.robotL1, &s.robotL2},
        {&s.robotMoveOrder, &s.robotDirection[0], &s.robotDirection[1]},
        {&s.robotElbow, &s.robotEndX, &s.robotEndY, &s.robotPathSteps},
        {&s.spareInt1, &s.spareInt2},
        {&s.spareReal1, &s.spareReal2},
        {&s.rocketThrust, &s.rocketBurnTime, &s.rocketMass, &s.rocketUnits, &s.rocketChute},
        {&s.probToothpicks},
        {&s.probCoins, &s.probFlips},
        {&s.probDice, &s.probRolls},
    };
}

bool isSeparator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Parses one number: optional sign, digits with an optional fraction (".5" allowed),
// optional exponent. The whole token must be used. A real field parses straight to
// single precision: going through double and narrowing would round twice.
template <class T> std::errc parseNumber(std::string_view token, T& out) {
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    if (token.empty() || token.front() == '+') return std::errc::invalid_argument;
    // from_chars takes "inf" and "nan"; the file format has digits only.
    for (char c : token)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' ||
              c == 'E' || c == '+'))
            return std::errc::invalid_argument;
    const auto r = std::from_chars(token.data(), token.data() + token.size(), out);
    if (r.ec == std::errc{} && r.ptr != token.data() + token.size())
        return std::errc::invalid_argument;
    return r.ec;
}

// How many values each line of a well-formed file holds.
std::vector<std::size_t> lineSizes() {
    SettingsStore scratch;
    std::vector<std::size_t> sizes;
    for (const auto& line : layout(scratch))
        sizes.push_back(line.size());
    return sizes;
}

// With more than 62 values in a file of 19 or more lines, the values up to the first
// line that holds the wrong number of them are the ones in their right fields; a file
// without that line structure keeps all 62.
std::size_t valuesBeforeMisfit(std::string_view text) {
    const std::vector<std::size_t> expected = lineSizes();
    std::size_t lineCount = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        if (text.substr(pos, end - pos).find_first_not_of(" \t") != std::string_view::npos)
            ++lineCount;
        pos = end + 1;
    }
    if (lineCount < expected.size()) return kSettingsValueCount;
    std::size_t kept = 0, lineIndex = 0, pos = 0;
    while (pos < text.size() && lineIndex < expected.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        std::size_t items = 1;
        for (char c : line)
            items += c == ',' ? 1 : 0;
        if (items != expected[lineIndex]) break;
        kept += items;
        ++lineIndex;
    }
    return kept;
}

std::string describe(std::string_view token) {
    std::string t;
    for (char c : token.substr(0, 20))
        t += (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) ? '?' : c;
    if (token.size() > 20) t += "...";
    return "\"" + t + "\"";
}

} // namespace

SettingsReadResult parseSettings(std::string_view text, SettingsStore& store) {
    SettingsReadResult result;
    SettingsStore before = store;
    std::vector<FieldRef> fields;
    for (auto& line : layout(store))
        for (auto& f : line)
            fields.push_back(f);

    size_t pos = 0;
    for (const auto& field : fields) {
        // Skip blank lines: a line end right after another separator is no empty value.
        while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n' || isBlank(text[pos])))
            ++pos;
        if (pos >= text.size()) {
            result.problem = "The file ends after " + std::to_string(result.valuesRead) + " of " +
                             std::to_string(kSettingsValueCount) + " values.";
            return result;
        }
        size_t end = pos;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        std::string_view token = text.substr(pos, end - pos);
        while (!token.empty() && isBlank(token.front()))
            token.remove_prefix(1);
        while (!token.empty() && isBlank(token.back()))
            token.remove_suffix(1);
        const std::string where = "Value " + std::to_string(result.valuesRead + 1);

        bool fits = true, number = true;
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, float>) {
                    float f = 0;
                    const std::errc ec = parseNumber(token, f);
                    number = ec == std::errc{} || ec == std::errc::result_out_of_range;
                    fits = ec == std::errc{} && std::isfinite(f);
                    // A value too small for single precision reads as zero, as before.
                    if (ec == std::errc::result_out_of_range) {
                        double d = 0;
                        if (parseNumber(token, d) == std::errc{} && std::fabs(d) < 1) {
                            f = static_cast<float>(d);
                            fits = true;
                        }
                    }
                    if (fits) *p = f;
                } else {
                    double value = 0;
                    number = parseNumber(token, value) == std::errc{} && std::isfinite(value);
                    const double r = std::nearbyint(value);
                    fits = r >= std::numeric_limits<std::int16_t>::min() &&
                           r <= std::numeric_limits<std::int16_t>::max();
                    if (number && fits) *p = static_cast<std::int16_t>(r);
                }
            },
            field);
        if (!number) {
            result.problem = where + " (" + describe(token) + ") is not a number.";
            return result;
        }
        if (!fits) {
            result.problem = where + " (" + describe(token) + ") is too large for its field.";
            return result;
        }
        ++result.valuesRead;
        pos = end;
        if (pos < text.size() && text[pos] == ',') ++pos;
    }
    // Anything after the last value is damage too: an extra value shifts every later
    // field, so only the fields before the misfit line keep what was read.
    if (text.substr(pos).find_first_not_of(" \t\r\n,") != std::string_view::npos) {
        const std::size_t kept = std::min(valuesBeforeMisfit(text), kSettingsValueCount);
        std::vector<FieldRef> original;
        for (auto& line : layout(before))
            for (auto& f : line)
                original.push_back(f);
        for (std::size_t i = kept; i < fields.size(); ++i)
            std::visit(
                [](auto* to, auto* from) {
                    using To = std::remove_pointer_t<decltype(to)>;
                    using From = std::remove_pointer_t<decltype(from)>;
                    if constexpr (std::is_same_v<To, From>) *to = *from;
                },
                fields[i], original[i]);
        result.valuesRead = kept;
        result.problem =
            "The file holds more than " + std::to_string(kSettingsValueCount) + " values.";
    }
    return result;
}

std::string settingsRealText(float value) {
    if (value == 0) return "0"; // also -0, which would otherwise read "-0"
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string formatSettings(const SettingsStore& store) {
    SettingsStore copy = store;
    std::string out;
    for (const auto& line : layout(copy)) {
        bool first = true;
        for (const auto& f : line) {
            if (!first) out += ',';
            first = false;
            std::visit(
                [&](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, float>)
                        out += settingsRealText(*p);
                    else
                        out += std::to_string(*p);
                },
                f);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace qx
