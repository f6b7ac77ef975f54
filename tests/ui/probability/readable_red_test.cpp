// The red of the Theory numbers: readable on every ground a theme paints a page in, and
// the theme's own text colour on a grey no red reads on.
#include "contrast.h"
#include "sims/probability/readable_red.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace qx::test {
namespace {

struct GroundRow {
    const char* name;
    QColor ground;
    friend void PrintTo(const GroundRow& row, std::ostream* os) { *os << row.name; }
};

class ReadableRed : public ::testing::TestWithParam<GroundRow> {};

TEST_P(ReadableRed, ReadsAtFourAndAHalfToOneAndStaysRed) {
    const QColor red = readableRed(GetParam().ground, Qt::black);
    EXPECT_GE(contrastRatio(red, GetParam().ground), 4.5);
    EXPECT_EQ(red.hsvHue(), 0) << "not a red: " << red.name().toStdString();
    EXPECT_GE(red.hsvSaturation(), 64) << "hardly a red: " << red.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Grounds, ReadableRed,
                         ::testing::Values(GroundRow{"white", Qt::white},
                                           GroundRow{"lightPage", QColor(240, 240, 240)},
                                           GroundRow{"darkWindow", QColor(53, 53, 53)},
                                           GroundRow{"darkPage", QColor(66, 66, 66)},
                                           GroundRow{"black", Qt::black}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableRedOnGrey, IsTheThemesTextWhereNoRedReads) {
    EXPECT_EQ(readableRed(QColor(128, 128, 128), Qt::white), QColor(Qt::white));
}

} // namespace
} // namespace qx::test
