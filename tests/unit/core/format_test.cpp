/*
 * Pins down how numbers become text and how they are rounded, by comparing exact strings and
 * integers. The mask cases run one parameterised test over a table, while the plain number texts
 * and the rounding helpers are checked by direct calls. The two kinds of rounding differ on ties:
 * a mask takes 2.5 to 3, roundHalfEven takes it to 2.
 */
#include "format.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
    const char* name;
    double value;
    const char* mask;
    const char* expected;
};

class FormatMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatMask, FormatsAsTheDisplaysShowIt) {
    const auto& c = GetParam();
    EXPECT_EQ(qx::formatMask(c.value, c.mask), c.expected);
}

// In a mask 0 always prints a digit and # prints one only when needed, so zero under "#" gives an
// empty text. 9.96 under "0.0" must carry into a new digit, and -0.004 must lose its sign once it
// rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatMask,
    ::testing::Values(
        MaskCase{"volts", 1.5, "0.#0 V", "1.50 V"},
        MaskCase{"sevenDecimals", 2, "0.0000000", "2.0000000"},
        MaskCase{"optionalInteger", 7, "#0", "7"}, MaskCase{"zeroWithRequiredDigit", 0, "#0", "0"},
        MaskCase{"zeroAllOptional", 0, "#", ""}, MaskCase{"seconds", 12.345, "##0.0 s", "12.3 s"},
        MaskCase{"hundredths", 19.99998, "#0.00", "20.00"},
        MaskCase{"tieAwayFromZero", 2.5, "#0", "3"},
        MaskCase{"negativeTie", -0.125, "0.00", "-0.13"},
        MaskCase{"negativeRoundsToZero", -0.004, "0.00", "0.00"},
        MaskCase{"moreDigitsThanPlaces", 12345.6, "#0.0", "12345.6"},
        MaskCase{"friction", 0.1f, "0.#0", "0.10"}, MaskCase{"inches", 27.5, "#0.0", "27.5"},
        MaskCase{"grams", 1000, "###0", "1000"}, MaskCase{"money", 3.14159, "####0.00", "3.14"},
        MaskCase{"carry", 9.96, "0.0", "10.0"}, MaskCase{"trailingOptional", 1.5, "0.##", "1.5"},
        MaskCase{"prefixLiteral", 4, "x#0", "x4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, LeadingSpaceForNonNegativeAndNoZeroBeforeThePoint) {
    EXPECT_EQ(qx::numberText(7), " 7");
    EXPECT_EQ(qx::numberText(-3), "-3");
    EXPECT_EQ(qx::numberText(0), " 0");
    EXPECT_EQ(qx::numberText(0.5), " .5");
    EXPECT_EQ(qx::numberText(-0.25), "-.25");
    EXPECT_EQ(qx::numberText(2.0), " 2");
    // Widened to double, 0.1f is about 0.1000000015; the text must not show those extra digits.
    EXPECT_EQ(qx::numberText(static_cast<double>(0.1f)), " .1");
    EXPECT_EQ(qx::plainNumberText(1000), "1000");
    EXPECT_EQ(qx::plainNumberText(0.1), ".1");
}

TEST(Rounding, HalfToEvenAndSaturatingIntegers) {
    EXPECT_EQ(qx::roundHalfEven(2.5), 2);
    EXPECT_EQ(qx::roundHalfEven(3.5), 4);
    EXPECT_EQ(qx::roundHalfEven(-2.5), -2);
    EXPECT_EQ(qx::toInt16(40000), 32767);
    EXPECT_EQ(qx::toInt16(-40000), -32768);
    EXPECT_EQ(qx::toInt16(0.5), 0);
    EXPECT_EQ(qx::toInt16(1.5), 2);
    // -0.5 goes down to -1, where a cast to int would give 0.
    EXPECT_EQ(qx::intFloor(-0.5), -1);
    EXPECT_EQ(qx::intFloor(1.9), 1);
}

} // namespace
