// CSV tables as spreadsheets read them: quoting only where needed, CRLF line ends, and
// periods as the decimal point.
#include "csv.h"

#include <clocale>
#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(Csv, QuotesOnlyFieldsThatNeedItAndEndsLinesWithCrLf) {
    const CsvTable t{{"time (s)", "note"}, {{"0.10", "plain"}, {"0.20", "a, \"b\"\nc"}}};
    EXPECT_EQ(toCsv(t), "time (s),note\r\n0.10,plain\r\n0.20,\"a, \"\"b\"\"\nc\"\r\n");
}

TEST(Csv, NumbersUseAPeriodWhateverTheLocale) {
    // Where a decimal-comma locale is installed it is in force for this check.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(csvNumber(3.14159, 2), "3.14");
    EXPECT_EQ(csvNumber(-0.001, 2), "0.00");
    EXPECT_EQ(csvNumber(12, 0), "12");
    EXPECT_EQ(csvNumber(-2.5, 1), "-2.5");
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace qx
