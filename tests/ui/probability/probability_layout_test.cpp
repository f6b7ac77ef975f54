// The Probability pages as they are laid out: text placed near the top of a captioned
// frame must sit below the frame's line, not on it.
#include "probability_window_fixture.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <ostream>
#include <string>

namespace qx::test {
namespace {

struct FrameTextRow {
    const char* name;
    const char* frame;
    const char* label;
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const FrameTextRow& row, std::ostream* os) { *os << row.name; }
};

class FrameTextClearsTheLine : public ProbabilityWindowTest,
                               public ::testing::WithParamInterface<FrameTextRow> {};

TEST_P(FrameTextClearsTheLine, CapitalsStartBelowTheFrameLine) {
    open();
    auto* frame = find<QGroupBox>(GetParam().frame);
    auto* label = find<QLabel>(GetParam().label);
    ASSERT_EQ(label->parentWidget(), frame);

    // The frame's line: the first row, down the frame's right-hand side where no title
    // or control reaches, that differs from the background at the very top.
    const QImage image = frame->grab().toImage();
    const int x = image.width() - 6;
    const QRgb background = image.pixel(x, 0);
    int lineTop = 0;
    while (lineTop < image.height() && image.pixel(x, lineTop) == background)
        ++lineTop;
    ASSERT_LT(lineTop, image.height());
    lineTop = lineTop * frame->height() / image.height();

    // Where the label's capitals begin: the text line is centred in the label, and the
    // capitals start (ascent - cap height) below the top of that line.
    const QFontMetrics metrics(label->font());
    const int textTop = label->y() + (label->height() - metrics.height()) / 2;
    const int capitalsTop = textTop + metrics.ascent() - metrics.capHeight();
    EXPECT_GE(capitalsTop, lineTop + 2) << "line at " << lineTop << ", capitals at " << capitalsTop;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FrameTextClearsTheLine,
    ::testing::Values(FrameTextRow{"heads", "fraCoin", "lblHeadsTitle"},
                      FrameTextRow{"coinActual", "fraCoin", "lblActualTitle"},
                      FrameTextRow{"coinTheory", "fraCoin", "lblTheoryTitle"},
                      FrameTextRow{"marbleActual", "fraMarbles", "lblBinActualTitle"},
                      FrameTextRow{"marbleTheory", "fraMarbles", "lblBinTheoryTitle"},
                      FrameTextRow{"dropHowMany", "Frame1", "lblGroup"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qx::test
