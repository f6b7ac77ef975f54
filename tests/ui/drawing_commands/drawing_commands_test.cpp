// The turtle-command interpreter, digit glyphs and dimension lines on the recording surface.
#include "drawing_commands.h"
#include "palette.h"
#include "recorder_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using qx::DrawOp;
using qx::RecorderSurface;
using Segment = std::pair<QPointF, QPointF>;
using Segments = std::vector<Segment>;

// Keeps the order of drawing but drops colours, points and boxes, which the tests check
// separately.
Segments segmentsOf(const RecorderSurface& s) {
    Segments out;
    for (const DrawOp& op : s.ops(DrawOp::Line))
        out.emplace_back(op.a, op.b);
    return out;
}

// The lines a drawing makes on a fresh window surface.
Segments drawn(const std::function<void(const qx::FigureTarget&)>& draw) {
    // A new surface for each call means the result holds just the lines of this one drawing, in
    // its own order, ready to be joined into a longer expected list.
    RecorderSurface s({320, 200}, 96);
    draw(qx::FigureTarget(s));
    return segmentsOf(s);
}

// The expected glyphs come from drawDigit itself, so tests built on this check which digit is
// drawn and where, not its shape.
Segments digitAt(int digit, double x, double y) {
    return drawn([&](const qx::FigureTarget& t) { qx::drawDigit(t, digit, x, y); });
}

// What a label of the given digit text draws, with its tenths digit at x0: the last
// digit there, then the one before at x0 - 7, then a leading 1 at x0 - 11.
Segments labelGlyphs(const std::string& digits, double x0, double top) {
    // For "100" at x0 = 60 this gives a 0 at 60, a 0 at 53 and a 1 at 49. The order matters,
    // because the lists are compared line by line.
    Segments out = digitAt(digits.back() - '0', x0, top);
    const auto add = [&](const Segments& more) { out.insert(out.end(), more.begin(), more.end()); };
    // A single digit is a value below one, so a 0 is put before it: "5" is drawn as 0.5. A third
    // digit is taken to be 1 without looking, so the helper fits labels up to 19.9.
    add(digitAt(digits.size() == 1 ? 0 : digits[digits.size() - 2] - '0', x0 - 7, top));
    if (digits.size() == 3) add(digitAt(1, x0 - 11, top));
    return out;
}

// One command string and the segments it must leave. The name becomes part of the test's name, so
// it may hold letters and digits but no spaces.
struct CommandCase {
    const char* name;
    const char* text;
    Segments lines; // from the start point (10, 10)
};

class Interpreter : public testing::TestWithParam<CommandCase> {};

TEST_P(Interpreter, DrawsTheLinesOfTheString) {
    RecorderSurface s({320, 200}, 96);
    s.setCurrent(10, 10);
    qx::drawCommands(s, GetParam().text);
    EXPECT_EQ(segmentsOf(s), GetParam().lines);
}

Segment seg(double x1, double y1, double x2, double y2) {
    return {QPointF(x1, y1), QPointF(x2, y2)};
}

// Each segment starts where the last one ended, and y grows downwards. In "h3f3g3", h goes up and
// left from (10, 10) to (7, 7), f returns and g goes down and left to (7, 13). The largest count
// is 32767, so the capped line ends at 10 + 32767 = 32777.
INSTANTIATE_TEST_SUITE_P(
    Strings, Interpreter,
    testing::Values(CommandCase{"LoneLetterIsLengthOne", "U", {seg(10, 10, 10, 9)}},
                    CommandCase{"TwoDigitsAreOneCount", "R12", {seg(10, 10, 22, 10)}},
                    CommandCase{"LeadingZeroIgnored", "d03", {seg(10, 10, 10, 13)}},
                    CommandCase{"ArrowheadPointingRight",
                                "h3f3g3",
                                {seg(10, 10, 7, 7), seg(7, 7, 10, 10), seg(10, 10, 7, 13)}},
                    CommandCase{"LowerCaseEqualsUpperCase",
                                "H3F3G3",
                                {seg(10, 10, 7, 7), seg(7, 7, 10, 10), seg(10, 10, 7, 13)}},
                    CommandCase{"TailAndArrowheadPointingLeft",
                                "r6l6e3g3f3",
                                {seg(10, 10, 16, 10), seg(16, 10, 10, 10), seg(10, 10, 13, 7),
                                 seg(13, 7, 10, 10), seg(10, 10, 13, 13)}},
                    CommandCase{"AllEightDirections",
                                "udlrefgh",
                                {seg(10, 10, 10, 9), seg(10, 9, 10, 10), seg(10, 10, 9, 10),
                                 seg(9, 10, 10, 10), seg(10, 10, 11, 9), seg(11, 9, 12, 10),
                                 seg(12, 10, 11, 11), seg(11, 11, 10, 10)}},
                    CommandCase{"UnknownLetterSkippedWithItsCount", "X25r2", {seg(10, 10, 12, 10)}},
                    CommandCase{"EmptyStringDrawsNothing", "", {}},
                    CommandCase{"DigitsOnlyDrawNothing", "1234", {}},
                    CommandCase{"ColourCommandDrawsNoLine", "C4", {}},
                    CommandCase{
                        "CountHeldAtTheLargestCount", "R9999999", {seg(10, 10, 32777, 10)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interpreter, ColourCommandSetsTheOwnSurfaceAndIgnoresNumbersOutsideThePalette) {
    RecorderSurface window({320, 200}, 96);
    window.setForeColor(qx::qbColor(0));
    // The numbers 16 and 99 lie outside the palette of 0 to 15 and leave colour 4 in force, yet
    // the moves after them still draw, giving three lines of one colour.
    qx::drawCommands(window, "c4r1c16r1c99r1");
    const auto lines = window.ops(DrawOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& l : lines)
        EXPECT_EQ(l.color, qx::qbColor(4));
    EXPECT_EQ(window.foreColor(), qx::qbColor(4));

    // Drawn on the printer, the colour goes to the window and the printed lines keep
    // the page's colour.
    RecorderSurface printer({850, 1100}, 100);
    window.setForeColor(qx::qbColor(0));
    // The target has two surfaces: the printer takes the lines and the window takes the colour
    // command.
    qx::drawCommands(qx::FigureTarget(printer, window, true), "c12r5");
    EXPECT_EQ(window.foreColor(), qx::qbColor(12));
    EXPECT_EQ(printer.foreColor(), QColor(Qt::black));
    ASSERT_EQ(printer.ops(DrawOp::Line).size(), 1u);
    EXPECT_EQ(printer.ops(DrawOp::Line)[0].color, QColor(Qt::black));
}

TEST(Digits, EveryGlyphStaysInItsCellInLightMagentaAndLeavesTheForeColour) {
    for (int d = 0; d <= 9; ++d) {
        RecorderSurface s({320, 200}, 96);
        s.setForeColor(qx::qbColor(2));
        qx::drawDigit(qx::FigureTarget(s), d, 100, 50);
        const auto lines = s.ops(DrawOp::Line);
        ASSERT_FALSE(lines.empty()) << d;
        for (const auto& l : lines) {
            for (QPointF p : {l.a, l.b}) {
                // A glyph cell is 4 units wide and 7 high with both edges counted, so from (100,
                // 50) it reaches (103, 56).
                EXPECT_TRUE(p.x() >= 100 && p.x() <= 103 && p.y() >= 50 && p.y() <= 56)
                    << "digit " << d << " at " << p.x() << "," << p.y();
            }
            EXPECT_EQ(l.color, qx::qbColor(13)) << d;
        }
        ASSERT_EQ(s.ops(DrawOp::Point).size(), 1u) << d; // the plotted start point
        EXPECT_EQ(s.ops(DrawOp::Point)[0].a, lines[0].a) << d;
        // The digit has a colour of its own, and the caller's colour must be back in place
        // afterwards.
        EXPECT_EQ(s.foreColor(), qx::qbColor(2));
    }
    // One glyph is pinned stroke by stroke; a number that is not a single digit draws nothing
    // rather than failing.
    EXPECT_EQ(digitAt(7, 0, 0), (Segments{seg(0, 0, 3, 0), seg(3, 0, 3, 3), seg(3, 3, 0, 6)}));
    EXPECT_TRUE(digitAt(10, 0, 0).empty());
    EXPECT_TRUE(digitAt(-1, 0, 0).empty());
}

TEST(Digits, OnThePrinterTheStartIsOnlyMadeCurrentAndTheColourIsThePages) {
    RecorderSurface window({320, 200}, 96);
    RecorderSurface printer({850, 1100}, 100);
    qx::drawDigit(qx::FigureTarget(printer, window, true), 4, 10, 20);
    // On the window the start is plotted as a point. On paper there is no point, but the first
    // line must still begin at (10, 20), which shows that the position was set.
    EXPECT_TRUE(printer.ops(DrawOp::Point).empty());
    const auto lines = printer.ops(DrawOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].a, QPointF(10, 20));
    EXPECT_EQ(lines[0].color, QColor(Qt::black));
    EXPECT_TRUE(window.ops().empty());
}

// The digits are the value in tenths without its point, so 4.5 is "45" and 10 is "100"; shown is
// the value the function must return, which is the one the label reads.
struct LabelCase {
    const char* name;
    double value;
    double k;
    std::string digits;
    double shown;
};

class NumericLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(NumericLabel, DrawsTheTenthsAndReturnsTheRoundedValue) {
    const LabelCase& c = GetParam();
    RecorderSurface s({320, 200}, 96);
    const double shown = qx::drawNumericLabel(qx::FigureTarget(s), c.value, c.k, 60, 20);
    EXPECT_DOUBLE_EQ(shown, c.shown);
    EXPECT_EQ(segmentsOf(s), labelGlyphs(c.digits, 60, 20));
    const auto points = s.ops(DrawOp::Point);
    // The decimal point is a plotted dot, not a line, so segmentsOf misses it. It sits 2 left of
    // the tenths digit on the glyph's bottom row: (60 - 2, 20 + 6).
    const bool decimalPoint = std::any_of(points.begin(), points.end(), [](const DrawOp& p) {
        return p.a == QPointF(58, 26) && p.color == qx::qbColor(13);
    });
    EXPECT_TRUE(decimalPoint);
}

// Hundredths are cut off, not rounded: 2.96 becomes 29 tenths and returns 2.9. A single precision
// 0.3 returns a plain 0.3, and for -2.5 the sign is in the returned value while the label draws
// just 25.
INSTANTIATE_TEST_SUITE_P(
    Values, NumericLabel,
    testing::Values(LabelCase{"ZeroIsZeroPointZero", 0, qx::kLabelRoundFine, "0", 0},
                    LabelCase{"Half", 0.5, qx::kLabelRoundFine, "5", 0.5},
                    LabelCase{"FourAndAHalf", 4.5, qx::kLabelRoundLoad, "45", 4.5},
                    LabelCase{"TenHasThreeDigits", 10, qx::kLabelRoundFine, "100", 10},
                    LabelCase{"SinglePrecisionThreeReadsThree", static_cast<float>(0.3),
                              qx::kLabelRoundFine, "3", 0.3},
                    LabelCase{"HundredthsDropped", 2.96, qx::kLabelRoundFine, "29", 2.9},
                    LabelCase{"LoadHundredthsDropped", 4.46, qx::kLabelRoundLoad, "44", 4.4},
                    LabelCase{"SignKeptInTheValueNotTheLabel", -2.5, qx::kLabelRoundFine, "25",
                              -2.5}),
    [](const auto& info) { return std::string(info.param.name); });

// The two ends may come in either order. The box fields are 0 where the arrows go outside, because
// no box is drawn then, and tenthsX is where the label's last digit starts.
struct DimensionCase {
    const char* name;
    double a, b, value;
    bool inside;
    double boxLeft, boxRight; // the cleared label box (inside arrows only)
    double tenthsX;
};

class Dimension : public testing::TestWithParam<DimensionCase> {};

TEST_P(Dimension, PlacesArrowsAndLabel) {
    const DimensionCase& c = GetParam();
    const double y = 25;
    RecorderSurface s({320, 200}, 96);
    // A back colour different from the line and label colours lets the test below tell that the
    // label box is filled with the background.
    s.setBackColor(qx::qbColor(1));
    const double shown =
        qx::drawDimension(qx::FigureTarget(s), c.a, c.b, y, c.value, qx::kLabelRoundFine);
    EXPECT_DOUBLE_EQ(shown, c.value);

    const double left = std::min(c.a, c.b), right = std::max(c.a, c.b);
    Segments expected;
    if (c.inside) {
        // The shaft runs from a to b as given, but the heads go by left and right, with the right
        // one first. Their tips stay one unit inside the ends, and each head is three strokes:
        // out, back to the tip, and out on the other side.
        expected.push_back(seg(c.a, y, c.b, y));
        expected.push_back(seg(right - 1, y, right - 4, y - 3));
        expected.push_back(seg(right - 4, y - 3, right - 1, y));
        expected.push_back(seg(right - 1, y, right - 4, y + 3));
        expected.push_back(seg(left + 1, y, left + 4, y - 3));
        expected.push_back(seg(left + 4, y - 3, left + 1, y));
        expected.push_back(seg(left + 1, y, left + 4, y + 3));
    } else {
        // Outside, each arrow starts one unit beyond its end, runs 6 units away, comes back and
        // draws its head there. The command strings can supply the expected lines because the
        // interpreter tests check them on their own.
        const Segments r = drawn([&](const qx::FigureTarget& t) {
            t.surface.setCurrent(right + 1, y);
            qx::drawCommands(t, "r6l6e3g3f3");
            t.surface.setCurrent(left - 1, y);
            qx::drawCommands(t, "l6r6h3f3g3");
        });
        expected = r;
    }
    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", qx::labelTenths(c.value, qx::kLabelRoundFine));
    // Glyphs are 7 high, so a top at y - 3 centres the label on the dimension line, from y - 3 to
    // y + 3.
    const Segments label = labelGlyphs(digits, c.tenthsX, y - 3);
    expected.insert(expected.end(), label.begin(), label.end());
    EXPECT_EQ(segmentsOf(s), expected);

    const auto lines = s.ops(DrawOp::Line);
    // The label's lines come last and have another colour, so the loop stops before them: the
    // arrows alone must be in colour 15.
    for (std::size_t i = 0; i + label.size() < lines.size(); ++i)
        EXPECT_EQ(lines[i].color, qx::qbColor(15));
    const auto boxes = s.ops(DrawOp::Box);
    // The box blanks the shaft behind the label. With the arrows outside there is no shaft between
    // the ends, hence nothing to clear.
    if (c.inside) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].a, QPointF(c.boxLeft, y - 3));
        EXPECT_EQ(boxes[0].b, QPointF(c.boxRight, y + 3));
        EXPECT_EQ(boxes[0].fill.style, qx::FillStyle::Solid);
        EXPECT_EQ(boxes[0].fill.color, qx::qbColor(1));
    } else {
        EXPECT_TRUE(boxes.empty());
    }
}

// The box begins at p - 1 = 44. A two-digit label ends it at 59 with the tenths at 54; the extra
// digit of 10.0 moves both 4 to the right. Outside, the tenths stand 12 left of the left end: 40 -
// 12 = 28. A span of 21 is one short of the 22 needed, and 25 one short of 26.
INSTANTIATE_TEST_SUITE_P(
    Spans, Dimension,
    testing::Values(
        // 14 + 8 units: still inside. p = round(51 - 7 + 1) = 45.
        DimensionCase{"ExactlyRoomInside", 40, 62, 2.2, true, 44, 59, 54},
        DimensionCase{"RightToLeftSameAsLeftToRight", 62, 40, 2.2, true, 44, 59, 54},
        DimensionCase{"OneUnitLessGoesOutside", 40, 61, 2.1, false, 0, 0, 28},
        DimensionCase{"NoSpanAtAll", 40, 40, 0, false, 0, 0, 28},
        // 10.0 widens the box to 18: 26 units are room, p = round(53 - 9 + 1) = 45.
        DimensionCase{"TenWidensTheBox", 40, 66, 10, true, 44, 63, 58},
        DimensionCase{"TenWithoutRoomForTheWiderBox", 40, 65, 10, false, 0, 0, 28}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Dimension, CallerPlacesTheOutsideLabelAndTheValueIsRoundedToItsLabel) {
    RecorderSurface s({320, 200}, 96);
    // The first number replaces the left arrow's usual start, which would be 38 - 1 = 37, and the
    // second is the x of the tenths digit, otherwise 38 - 12 = 26.
    const qx::OutsideLabelPlace place{39, 28};
    const double shown =
        qx::drawDimension(qx::FigureTarget(s), 38, 41, 72, 0.2999, qx::kLabelRoundFine, &place);
    // The value 0.2999 is close enough below 0.3 to be lifted to 3 tenths, and the returned value
    // agrees with the label.
    EXPECT_DOUBLE_EQ(shown, 0.3);
    const Segments lines = segmentsOf(s);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[5], seg(39, 72, 33, 72)); // left arrow tail from the caller's x
    const Segments label = labelGlyphs("3", 28, 69);
    EXPECT_EQ(Segments(lines.end() - label.size(), lines.end()), label);
}

TEST(Dimension, OnThePrinterInThePagesColourWithTheWindowUntouched) {
    RecorderSurface window({320, 200}, 96);
    window.setForeColor(qx::qbColor(0));
    RecorderSurface printer({850, 1100}, 100);
    qx::drawDimension(qx::FigureTarget(printer, window, true), 40, 90, 10, 5, qx::kLabelRoundFine);
    for (const auto& l : printer.ops(DrawOp::Line))
        EXPECT_EQ(l.color, QColor(Qt::black));
    // A span of 50 leaves room inside, so the label box is drawn on the page as well. The window
    // must record nothing and keep its colour, unlike with a colour command in a string, which
    // does change the window.
    EXPECT_EQ(printer.ops(DrawOp::Box).size(), 1u);
    EXPECT_TRUE(window.ops().empty());
    EXPECT_EQ(window.foreColor(), qx::qbColor(0));
}

} // namespace
