// UTF-8 and Windows-1252 for the fields of weather data files.
#include "sims/weather/weather_encoding.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1. The five
// undefined bytes keep their own numbers.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each extra byte carries six bits of the code point, highest first. U+20AC takes the three-byte
// branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point at text[i] of well-formed UTF-8, and its length; none when malformed.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0; // 0: not well-formed here
};

// Needs i inside the text. The lead byte gives the length and the smallest code point that length
// may carry; a zero length reports malformed input, so callers must test it before advancing.
Decoded decodeAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1};
    std::size_t length;
    char32_t code, least;
    // C0 and C1 are left out because they could only begin overlong forms, and 80 to BF only
    // continue a sequence.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, code = b0 & 0x1F, least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, code = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, code = b0 & 0x07, least = 0x10000;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is malformed; this must come before the loop reads
    // its bytes.
    if (i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 gives 0, below 0x800), surrogates, and values past the
    // Unicode range (F4 90 80 80 gives 0x110000).
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

std::optional<unsigned char> windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    const auto at = std::find(kHighControls.begin(), kHighControls.end(), c);
    if (at == kHighControls.end()) return std::nullopt;
    // The table position is the byte's offset from 0x80: U+20AC is at 0 and gives 0x80, U+2122 is
    // at 25 and gives 0x99.
    return static_cast<unsigned char>(0x80 + (at - kHighControls.begin()));
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const Decoded d = decodeAt(bytes, i);
        if (d.length == 0) return false;
        i += d.length;
    }
    return true;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        appendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char32_t{b});
    }
    return out;
}

// All or nothing: one malformed sequence or one character outside the code page gives no result,
// not a partial one.
std::optional<std::string> utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = decodeAt(text, i);
        if (d.length == 0) return std::nullopt;
        const auto b = windows1252Byte(d.code);
        if (!b) return std::nullopt;
        out += static_cast<char>(*b);
        i += d.length;
    }
    return out;
}

// UTF-8 is tried first because any byte string can be read as Windows-1252. A lone E9 is not
// UTF-8, so it becomes "é"; plain ASCII is the same either way.
std::string decodeStoredField(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

std::string encodeStoredField(std::string_view text, WeatherEncoding encoding) {
    if (encoding == WeatherEncoding::Windows1252) {
        // A field whose code-page bytes happen to be UTF-8 too ("Ã©" is C3 A9, "é" in
        // UTF-8) would read back as other text; UTF-8 is read back as it is.
        if (auto bytes = utf8ToWindows1252(text); bytes && decodeStoredField(*bytes) == text)
            return *bytes;
    }
    // Also reached under Windows-1252 when the text has no code-page form or would not read back
    // the same, so one file can hold fields in both encodings.
    return std::string(text);
}

int decodeStoredDays(const std::vector<std::string>& fields, DayRecords& texts, DayRecords& bytes,
                     WeatherEncoding& encoding) {
    // Integer division drops an unfinished last day: with six fields a day, 20 fields give 3 days
    // and the last two are ignored. Entries past the returned count are left as the caller had
    // them.
    const std::size_t days = std::min<std::size_t>(fields.size() / kWeatherFields, kWeatherDays);
    encoding = WeatherEncoding::Utf8;
    for (std::size_t d = 0; d < days; ++d) {
        for (std::size_t f = 0; f < kWeatherFields; ++f) {
            const std::string& stored = fields[d * kWeatherFields + f];
            // One field that is not UTF-8 settles the encoding for the whole table; later valid
            // fields do not set it back.
            if (!isValidUtf8(stored)) encoding = WeatherEncoding::Windows1252;
            texts[d][f] = decodeStoredField(stored);
            bytes[d][f] = stored;
        }
    }
    return static_cast<int>(days);
}

DayRecords storedBytes(const DayRecords& texts, const DayRecords& bytes, WeatherEncoding encoding) {
    DayRecords out;
    for (std::size_t d = 0; d < kWeatherDays; ++d) {
        for (std::size_t f = 0; f < kWeatherFields; ++f) {
            const std::string& text = texts[d][f];
            // A field whose text is unchanged keeps its original bytes, whatever the encoding:
            // stored E9 with text "é" stays E9 even under Utf8. Only a changed field is encoded
            // anew.
            out[d][f] = decodeStoredField(bytes[d][f]) == text ? bytes[d][f]
                                                               : encodeStoredField(text, encoding);
        }
    }
    return out;
}

} // namespace qx
