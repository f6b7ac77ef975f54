/*
 * Turns a table into CSV text: toCsv sends the header and then each row through one lambda, which
 * quotes fields with csvField. Numbers arrive there already as text, which csvNumber can make.
 */
#include "csv.h"

#include <charconv>
#include <cmath>

namespace qx {

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        // A quote inside the field is doubled: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string csvNumber(double value, int decimals) {
    // NaN and the infinities leave the field empty.
    if (!std::isfinite(value)) return {};
    char buf[64];
    // to_chars never looks at the locale, so a decimal comma cannot creep in.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                 decimals < 0 ? 0 : decimals);
    std::string s(buf, r.ptr);
    // At two places -0.001 prints as "-0.00"; with no digit but zero left, the sign goes.
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1); // no "-0.00"
    return s;
}

std::string toCsv(const CsvTable& table) {
    std::string out;
    const auto line = [&out](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) out += ',';
            out += csvField(fields[i]);
        }
        out += "\r\n";
    };
    line(table.header);
    for (const auto& row : table.rows)
        line(row);
    return out;
}

} // namespace qx
