// The record table's field rules, the data file text and its tolerant reader, and the
// data file name rules.
#include "sims/weather/weather_records.h"

#include "translatable.h"

#include <algorithm>

namespace qx {
namespace {

// One UTF-8 character starting at text[i]: its code point (U+FFFD when malformed) and
// its length in bytes.
struct Utf8Char {
    char32_t code;
    std::size_t length;
};

Utf8Char utf8At(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    std::size_t length = b0 < 0x80           ? 1
                         : (b0 >> 5) == 0x6  ? 2
                         : (b0 >> 4) == 0xE  ? 3
                         : (b0 >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + length > text.size()) return {0xFFFD, 1};
    if (length == 1) return {b0, 1};
    char32_t code = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return {code, length};
}

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int characters(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(c); }));
}

} // namespace

const char* weatherHeading(int field) {
    // In English; the window shows them translated.
    static const char* const headings[] = {
        QX_TR_NOOP("qx::WeatherWindow", "Day"),   QX_TR_NOOP("qx::WeatherWindow", "High"),
        QX_TR_NOOP("qx::WeatherWindow", "Low"),   QX_TR_NOOP("qx::WeatherWindow", "Prec"),
        QX_TR_NOOP("qx::WeatherWindow", "Press"), QX_TR_NOOP("qx::WeatherWindow", "Comment")};
    if (field == kDate) return QX_TR_NOOP("qx::WeatherWindow", "Date");
    if (field == 0) return headings[0];
    if (field >= kHigh && field <= kComment) return headings[field - 1];
    return "";
}

int weatherMaxLength(int field) {
    switch (field) {
    case kDate:
        return 10;
    case kComment:
        return 30;
    default:
        return 5;
    }
}

bool weatherAccepts(int field, char32_t c) {
    if (c == 8) return true; // backspace
    switch (field) {
    case kHigh:
    case kLow:
        return isDigit(c) || c == '-';
    case kPrec:
    case kPress:
        return isDigit(c) || c == '.';
    default:
        return c != '"';
    }
}

std::string weatherFiltered(int field, std::string_view text) {
    return weatherFiltered(field, text, weatherMaxLength(field));
}

std::string weatherFiltered(int field, std::string_view text, int most) {
    std::string out;
    int kept = 0;
    for (std::size_t i = 0; i < text.size() && kept < most;) {
        const Utf8Char ch = utf8At(text, i);
        if (ch.code >= 0x20 && ch.code != 0x7F && weatherAccepts(field, ch.code)) {
            out.append(text.substr(i, ch.length));
            ++kept;
        }
        i += ch.length;
    }
    return out;
}

FieldEdit weatherEdited(int field, std::string_view before, std::string_view after,
                        std::size_t cursor) {
    cursor = std::min(cursor, after.size());
    // The unchanged text on either side of the edit, in whole characters; the suffix
    // does not reach back past the cursor, where the insertion ends.
    std::size_t suffix = 0;
    while (suffix < before.size() && suffix < after.size() - cursor &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && isContinuation(after[after.size() - suffix]))
        --suffix;
    std::size_t prefix = 0;
    const std::size_t most = std::min(before.size(), after.size()) - suffix;
    while (prefix < most && before[prefix] == after[prefix])
        ++prefix;
    while (prefix > 0 && prefix < after.size() && isContinuation(after[prefix]))
        --prefix;
    const std::string_view head = after.substr(0, prefix);
    const std::string_view tail = after.substr(after.size() - suffix);
    const std::string_view put = after.substr(prefix, after.size() - suffix - prefix);
    const int room = weatherMaxLength(field) - characters(head) - characters(tail);
    FieldEdit out;
    out.text.assign(head);
    if (room > 0) out.text += weatherFiltered(field, put, room);
    out.cursor = out.text.size();
    out.text.append(tail);
    return out;
}

std::string formatDataFile(const DayRecords& records) {
    std::string out;
    out.reserve(kWeatherDays * 80);
    for (const DayRecord& day : records) {
        for (int f = 0; f < kWeatherFields; ++f) {
            if (f > 0) out += ',';
            out += '"';
            out += day[static_cast<std::size_t>(f)];
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

DataFileFields readDataFields(std::string_view t, bool atEnd) {
    DataFileFields out;
    const std::size_t n = t.size();
    std::size_t i = 0;
    bool afterLineEnd = true; // the start of the file counts as the start of a line
    while (out.fields.size() < static_cast<std::size_t>(kWeatherFieldCount)) {
        // Blanks before a field are dropped; so are empty lines between records.
        while (i < n && (isBlank(t[i]) || (afterLineEnd && isLineEnd(t[i]))))
            ++i;
        if (i >= n) {
            // A comma just before the end of the file still opens one empty field.
            if (atEnd && !afterLineEnd) out.fields.emplace_back();
            break;
        }
        std::string field;
        if (t[i] == '"') {
            const std::size_t close = t.find('"', i + 1);
            if (close == std::string_view::npos) {
                if (!atEnd) break;
                field.assign(t.substr(i + 1));
                i = n;
            } else {
                field.assign(t.substr(i + 1, close - i - 1));
                i = close + 1;
            }
            while (i < n && t[i] != ',' && !isLineEnd(t[i]))
                ++i;
        } else {
            const std::size_t start = i;
            while (i < n && t[i] != ',' && !isLineEnd(t[i]))
                ++i;
            // A quote no field can hold, which a save would write as the field's end.
            for (const char c : t.substr(start, i - start))
                if (c != '"') field += c;
            while (!field.empty() && isBlank(field.back()))
                field.pop_back();
        }
        if (i >= n) {
            // The field runs to the end of what was read: whole only at the end of file.
            if (!atEnd) break;
            out.fields.push_back(std::move(field));
            break;
        }
        out.fields.push_back(std::move(field));
        if (t[i] == ',') {
            afterLineEnd = false;
            ++i;
        } else {
            afterLineEnd = true;
            if (t[i] == '\r' && i + 1 < n && t[i + 1] == '\n') ++i;
            ++i;
        }
    }
    return out;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string normaliseSaveName(std::string_view typed) {
    std::size_t i = 0;
    for (int count = 0; i < typed.size() && count < 8; ++count)
        i += utf8At(typed, i).length;
    return upperAscii(typed.substr(0, i));
}

bool validDataFileName(std::string_view name) {
    if (name.empty()) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F ||
               std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
    });
}

} // namespace qx
