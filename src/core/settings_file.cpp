#include "settings_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace qx {
namespace {

// The layout's fields in file order: by line, and within a line as they were declared.
SettingsLayout inFileOrder(const SettingsLayout& layout) {
    SettingsLayout ordered = layout;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LaidOutField& a, const LaidOutField& b) { return a.line < b.line; });
    return ordered;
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
std::vector<std::size_t> lineSizes(const SettingsLayout& ordered) {
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < ordered.size(); ++i)
        if (i == 0 || ordered[i].line != ordered[i - 1].line)
            sizes.push_back(1);
        else
            ++sizes.back();
    return sizes;
}

// With more values than the layout's in a file of at least its lines, the values up to
// the first line that holds the wrong number of them are the ones in their right fields;
// a file without that line structure keeps them all.
std::size_t valuesBeforeMisfit(std::string_view text, const SettingsLayout& ordered) {
    const std::vector<std::size_t> expected = lineSizes(ordered);
    std::size_t lineCount = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        if (text.substr(pos, end - pos).find_first_not_of(" \t") != std::string_view::npos)
            ++lineCount;
        pos = end + 1;
    }
    if (lineCount < expected.size()) return ordered.size();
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

std::size_t settingsLineCount(const SettingsLayout& layout) {
    return lineSizes(inFileOrder(layout)).size();
}

SettingsReadResult parseSettings(std::string_view text, const SettingsLayout& layout,
                                 SettingsStore& store) {
    SettingsReadResult result;
    const SettingsLayout fields = inFileOrder(layout);
    const std::size_t count = fields.size();
    const SettingsStore before = store;

    size_t pos = 0;
    for (const LaidOutField& field : fields) {
        // Skip blank lines: a line end right after another separator is no empty value.
        while (pos < text.size() && (text[pos] == '\r' || text[pos] == '\n' || isBlank(text[pos])))
            ++pos;
        if (pos >= text.size()) {
            result.problem = "The file ends after " + std::to_string(result.valuesRead) + " of " +
                             std::to_string(count) + " values.";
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
        double value = 0;
        if (field.type == LaidOutField::Type::Real) {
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
            value = f;
        } else {
            number = parseNumber(token, value) == std::errc{} && std::isfinite(value);
            value = std::nearbyint(value);
            fits = value >= std::numeric_limits<std::int16_t>::min() &&
                   value <= std::numeric_limits<std::int16_t>::max();
        }
        if (!number) {
            result.problem = where + " (" + describe(token) + ") is not a number.";
            return result;
        }
        if (!fits) {
            result.problem = where + " (" + describe(token) + ") is too large for its field.";
            return result;
        }
        store[field.section].set(field.name, value);
        ++result.valuesRead;
        pos = end;
        if (pos < text.size() && text[pos] == ',') ++pos;
    }
    // Anything after the last value is damage too: an extra value shifts every later
    // field, so only the fields before the misfit line keep what was read.
    if (text.substr(pos).find_first_not_of(" \t\r\n,") != std::string_view::npos) {
        const std::size_t kept = std::min(valuesBeforeMisfit(text, fields), count);
        for (std::size_t i = kept; i < count; ++i) {
            const LaidOutField& f = fields[i];
            if (const auto old = before.section(f.section).get(f.name))
                store[f.section].set(f.name, *old);
            else
                store[f.section].erase(f.name);
        }
        result.valuesRead = kept;
        result.problem = "The file holds more than " + std::to_string(count) + " values.";
    }
    return result;
}

std::string settingsRealText(float value) {
    if (value == 0) return "0"; // also -0, which would otherwise read "-0"
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string formatSettings(const SettingsLayout& layout, const SettingsStore& store) {
    const SettingsLayout fields = inFileOrder(layout);
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const LaidOutField& f = fields[i];
        if (i > 0) out += f.line == fields[i - 1].line ? "," : "\r\n";
        const double value = store.section(f.section).get(f.name).value_or(f.defaultValue);
        if (f.type == LaidOutField::Type::Real)
            out += settingsRealText(static_cast<float>(value));
        else
            out += std::to_string(static_cast<int>(value));
    }
    if (!fields.empty()) out += "\r\n";
    return out;
}

void describeSpareSettings(SettingsLayout& layout) {
    describeSettings<SpareSettings>(layout, "spare");
}

} // namespace qx
