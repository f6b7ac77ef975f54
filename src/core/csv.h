// Tables of numbers for spreadsheets (RFC 4180): a header row, comma-separated fields,
// CRLF line ends, UTF-8, fields quoted when they hold a comma, a quote or a line break,
// and numbers written with a period whatever the user's locale.
#pragma once

#include <string>
#include <vector>

namespace qx {

struct CsvTable {
    std::vector<std::string> header;            // column titles with units: "time (s)"
    std::vector<std::vector<std::string>> rows; // one entry per field
};

// The table as the file's text.
std::string toCsv(const CsvTable& table);
// One field, quoted when it must be.
std::string csvField(const std::string& text);
// A number with `decimals` places after a period ("3.14", "-0.50", "12").
std::string csvNumber(double value, int decimals);

} // namespace qx
