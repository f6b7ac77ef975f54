// A printed report's date in the child's language: the month's name and the order of the
// words follow it, the digits stay the suite's own.
#include "built_translation.h"
#include "report.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    const char* language;
    const char* printed;
};

class ReportDateLanguage : public ::testing::TestWithParam<DateCase> {};

TEST_P(ReportDateLanguage, NamesTheMonthInTheLanguage) {
    qx::test::BuiltTranslation language(QString::fromLatin1(GetParam().language));
    ASSERT_TRUE(language.loaded());
    EXPECT_EQ(qx::reportDate(QDate(2026, 3, 7)).toStdString(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportDateLanguage,
                         ::testing::Values(DateCase{"de", "7. März 2026"},
                                           DateCase{"es", "7 de marzo de 2026"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(ReportDate, EnglishIsAsBeforeAndANonDateIsEmpty) {
    EXPECT_EQ(qx::reportDate(QDate(2026, 3, 7)), QStringLiteral("7 March 2026"));
    EXPECT_EQ(qx::reportDate(QDate()), QString());
}

} // namespace
