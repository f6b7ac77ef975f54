// The character encodings a weather data file may be in. Files written by this program
// are UTF-8; older ones hold their accented letters in the Windows code page 1252 (é as
// the one byte 0xE9). The table keeps UTF-8 texts for the screen, the reports and CSV,
// and the bytes each field had on disk, so a save writes a file the way it was read.
#pragma once

#include "sims/weather/weather_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

enum class WeatherEncoding { Utf8, Windows1252 };

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool isValidUtf8(std::string_view bytes);
// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined become the
// control characters of the same number, as Windows itself reads them, so every byte
// comes back on the way out.
std::string windows1252ToUtf8(std::string_view bytes);
// UTF-8 text as Windows-1252; none when a character has no place in the code page.
std::optional<std::string> utf8ToWindows1252(std::string_view text);

// The text of a field as read from a file: UTF-8 when its bytes are UTF-8, otherwise
// Windows-1252.
std::string decodeStoredField(std::string_view bytes);
// The bytes a field's `text` is written as in a file of `encoding`. A Windows-1252 file
// gets Windows-1252 where the code page holds every character and the bytes read back as
// the same text; otherwise the field stays UTF-8, which always reads back exactly, so a
// character the code page lacks is never lost.
std::string encodeStoredField(std::string_view text, WeatherEncoding encoding);

// Fills days from day 1 on with the fields of a file (whole days only): `texts` with what
// they read as, `bytes` with the bytes as they were. Returns the days filled and, in
// `encoding`, Windows-1252 when any field was not UTF-8, else UTF-8.
int decodeStoredDays(const std::vector<std::string>& fields, DayRecords& texts, DayRecords& bytes,
                     WeatherEncoding& encoding);
// The bytes of every field as a save writes them: a field whose text is what its stored
// bytes read as keeps those bytes; the others are encoded for `encoding`.
DayRecords storedBytes(const DayRecords& texts, const DayRecords& bytes, WeatherEncoding encoding);

} // namespace qx
