// The pseudo-language keeps every part of a text a translation must keep, marks its ends
// and makes it 40 % longer.
#include "pseudo_text.h"

#include <gtest/gtest.h>

namespace {

// The name ends up in the test's own name, so it must be unique and hold letters, digits or
// underscores only.
struct PseudoCase {
    const char* name;
    const char* english;
    const char* pseudo;
};

class PseudoText : public ::testing::TestWithParam<PseudoCase> {};

TEST_P(PseudoText, MarksAccentsAndLengthensKeepingWhatMustStay) {
    EXPECT_EQ(qx::pseudoText(QString::fromUtf8(GetParam().english)).toStdString(),
              GetParam().pseudo);
}

// The tildes are 40 % of the letters outside tags, entities and placeholders, rounded up: Fish and
// Chips have nine letters, which give 3.6 and so four tildes. An empty text gets no end marks.
INSTANTIATE_TEST_SUITE_P(
    Cases, PseudoText,
    ::testing::Values(PseudoCase{"Word", "Start", "[!!Šţàŕţ~~!!]"},
                      PseudoCase{"AccessKey", "E&xit", "[!!É&xïţ~~!!]"},
                      PseudoCase{"Placeholders", "%1 of %n", "[!!%1 öf %n~!!]"},
                      PseudoCase{"Tags", "<b>%L1</b> m", "[!!<b>%L1</b> m~!!]"},
                      PseudoCase{"Entity", "Fish &amp; Chips", "[!!Fïšh &amp; Çhïpš~~~~!!]"},
                      PseudoCase{"LessThanInWords", "E<L, E>L", "[!!É<L, É>L~~!!]"},
                      PseudoCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
