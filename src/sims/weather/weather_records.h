// The 60-day weather record table and its data file: the typing rules of each field, the
// exact text a data file holds, the tolerant reader, and the rules for data file names.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

inline constexpr int kWeatherDays = 60;  // days in the table, numbered 1 to 60
inline constexpr int kWeatherFields = 6; // fields per day, numbered 1 to 6
inline constexpr int kWeatherFieldCount = kWeatherDays * kWeatherFields; // 360 per file

// Field numbers of one day.
enum WeatherField { kDate = 1, kHigh = 2, kLow = 3, kPrec = 4, kPress = 5, kComment = 6 };

// One day's six texts, index 0 for field 1. Texts are UTF-8, kept exactly as typed or read.
using DayRecord = std::array<std::string, kWeatherFields>;
// The whole table, index 0 for day 1.
using DayRecords = std::array<DayRecord, kWeatherDays>;

// The column heading of field 1..6 ("Date" ... "Comment"); 0 gives "Day".
const char* weatherHeading(int field);
// The longest text that may be typed into field 1..6: 10, 5, 5, 5, 5, 30 characters.
int weatherMaxLength(int field);
// Whether a typed character may enter field 1..6 (backspace is always let through):
// Date and Comment take anything but the double quote, High and Low digits and the minus
// sign, Prec and Press digits and the decimal point.
bool weatherAccepts(int field, char32_t c);
// `text` (UTF-8) with every character the field does not take dropped and cut to the
// field's length: what pasting may put into a field.
std::string weatherFiltered(int field, std::string_view text);
// The same, cut to at most `most` characters.
std::string weatherFiltered(int field, std::string_view text, int most);

// What an edit leaves in field 1..6. The typing rules apply to what the edit put in (the
// characters typed or pasted, found by comparing `before` with `after`, whose insertion
// ends at byte `cursor`), never to the text already there: a stored text longer than
// the field's limit, or letters read from a file into High, survive a Backspace.
struct FieldEdit {
    std::string text;
    std::size_t cursor = 0; // byte offset just after what was put in
};
FieldEdit weatherEdited(int field, std::string_view before, std::string_view after,
                        std::size_t cursor);

// The data file text of a table: 60 lines of six quoted fields, separated by commas,
// each line ended by carriage return and line feed.
std::string formatDataFile(const DayRecords& records);

// What the tolerant reader found: up to 360 fields in file order (day 1 field 1 first).
struct DataFileFields {
    std::vector<std::string> fields;
    bool complete() const { return fields.size() == kWeatherFieldCount; }
};
// Reads fields from the start of a data file's text. Quoted or bare fields, commas and
// line ends alike as separators, so the line structure does not matter; a double quote
// inside a bare field is dropped, as typing keeps it out of every field; reading stops
// after the 360th field. `atEnd` says the text is the whole file; without it a field that
// runs to the end of `text` may go on in the rest of the file and is not counted yet.
DataFileFields readDataFields(std::string_view text, bool atEnd = true);

// The name a table is saved under: its first 8 characters, upper-cased.
std::string normaliseSaveName(std::string_view typed);
// Whether a typed name can name a data file in the base folder: not empty, no control
// character and none of the characters file systems reject (\ / : * ? " < > |). With
// no separator, "JAN..FEB" or ".." is a name inside the folder like any other.
bool validDataFileName(std::string_view name);
// Upper case of the ASCII letters (names are listed and compared in upper case).
std::string upperAscii(std::string_view text);

} // namespace qx
