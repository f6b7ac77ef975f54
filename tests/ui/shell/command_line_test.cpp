// Qt's own options are left to Qt, in every spelling it accepts; ours stay ours, and the
// language asked for is found among them.
#include "command_line.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct ArgsCase {
    const char* name;
    QStringList given;
    QStringList ours;
};

class QtOptions : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(QtOptions, AreTakenOutBeforeOurParserSeesThem) {
    EXPECT_EQ(qx::withoutQtOptions(GetParam().given), GetParam().ours);
}

const QString q = QStringLiteral("quorvex");

const ArgsCase argsCases[] = {
    {"display_with_its_value", {q, "-display", ":1"}, {q}},
    {"platform_and_style", {q, "-platform", "offscreen", "-style", "fusion"}, {q}},
    {"reverse_is_a_flag", {q, "-reverse", "--version"}, {q, "--version"}},
    {"two_dashes_and_equals", {q, "--style=fusion", "--display=:2", "-h"}, {q, "-h"}},
    {"unknown_options_stay_for_the_error",
     {q, "-displayx", "--no-such"},
     {q, "-displayx", "--no-such"}},
    {"our_own_options_stay", {q, "--help", "-v"}, {q, "--help", "-v"}},
    {"a_value_at_the_end_is_missing", {q, "-geometry"}, {q}},
};

INSTANTIATE_TEST_SUITE_P(Cases, QtOptions, ::testing::ValuesIn(argsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The language --help is answered in is found before the parser runs.
TEST(RequestedLanguage, IsTheValueOfLanguageInEitherSpelling) {
    const auto of = [](std::vector<const char*> args) {
        return qx::requestedLanguage(static_cast<int>(args.size()),
                                     const_cast<char**>(args.data()));
    };
    EXPECT_EQ(of({"quorvex", "--language", "de", "--help"}), QStringLiteral("de"));
    EXPECT_EQ(of({"quorvex", "--help", "--language=es"}), QStringLiteral("es"));
    EXPECT_EQ(of({"quorvex", "--help"}), QString());
    EXPECT_EQ(of({"quorvex", "--language"}), QString()); // its value missing: the parser says so
}

} // namespace
