// Qt's own options are left to Qt, in every spelling it accepts; ours stay ours.
#include "command_line.h"

#include <gtest/gtest.h>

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

} // namespace
