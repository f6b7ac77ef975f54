// The turtle-command interpreter, the digit glyphs and the dimension lines.
#include "drawing_commands.h"

#include "format.h"
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qx {

namespace {

constexpr int kGlyphColour = 13;     // light magenta
constexpr int kDimensionColour = 15; // bright white

// Starting at (dx, dy), the commands trace the digit as one connected stroke, so a line may be
// retraced to reach the next part.
struct Glyph {
    double dx, dy; // start point relative to the cell's top-left corner
    const char* commands;
};

// Indexed by digit. For 1, the pen starts at (0, 1): e goes to (1, 0), d6 to (1, 6), l to (0, 6)
// and r2 to (2, 6), the foot of the digit.
constexpr Glyph kGlyphs[10] = {
    {0, 1, "erfd4glhu4"},   {0, 1, "ed6lr2"},   {0, 1, "erfdglgd2r3"},
    {0, 1, "erfdglrfdglh"}, {0, 0, "d3r3u3d6"}, {3, 0, "l3d3r2fdglh"},
    {3, 1, "hlgd4freuhl2"}, {0, 0, "r3d3g3"},   {0, 1, "erfdgfdglhuerlhu"},
    {0, 5, "freu4hlgdfr2"},
};

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Keeps the surface's fore colour across a figure drawn in a colour of its own, so the
// caller's later drawing is not tinted by it.
class ForeColourScope {
  public:
    // The old colour is saved before the body changes it. Scopes nest: a digit drawn inside a
    // dimension returns to the dimension's white, then that returns to the caller's colour.
    ForeColourScope(Surface& s, const FigureTarget& t, int colour) : s_(s), saved_(s.foreColor()) {
        if (!t.printer) s_.setForeColor(qbColor(colour));
    }
    ~ForeColourScope() { s_.setForeColor(saved_); }
    ForeColourScope(const ForeColourScope&) = delete;
    ForeColourScope& operator=(const ForeColourScope&) = delete;

  private:
    Surface& s_;
    QColor saved_;
};

// A point plotted in the current fore colour on a window; on the printer only made
// the current point, as the glyph start points are.
void startAt(const FigureTarget& t, double x, double y) {
    if (t.printer)
        t.surface.setCurrent(x, y);
    else
        t.surface.pset(x, y);
}

} // namespace

void drawCommands(const FigureTarget& target, std::string_view text) {
    Surface& s = target.surface;
    std::size_t i = 0;
    while (i < text.size()) {
        const char letter = upper(text[i]);
        ++i;
        int n = 1;
        if (i < text.size() && isDigit(text[i])) {
            n = 0;
            // Holding the count at every digit keeps n * 10 + 9 within int: 99999 runs 9, 99, 999,
            // 9999, 32767.
            for (; i < text.size() && isDigit(text[i]); ++i)
                n = std::min(kMaxCommandCount, n * 10 + (text[i] - '0'));
        }
        const double x = s.currentX();
        const double y = s.currentY();
        switch (letter) {
        case 'U':
            s.lineTo(x, y - n);
            break;
        case 'D':
            s.lineTo(x, y + n);
            break;
        case 'L':
            s.lineTo(x - n, y);
            break;
        case 'R':
            s.lineTo(x + n, y);
            break;
        case 'E':
            s.lineTo(x + n, y - n);
            break;
        case 'F':
            s.lineTo(x + n, y + n);
            break;
        case 'G':
            s.lineTo(x - n, y + n);
            break;
        case 'H':
            s.lineTo(x - n, y - n);
            break;
        case 'C':
            // No lower check is needed, as a count has no sign; a bare C selects colour 1.
            if (n <= 15) target.own.setForeColor(qbColor(n));
            break;
        default:
            break; // not a command: skipped with its count
        }
    }
}

void drawDigit(const FigureTarget& target, int digit, double x, double y) {
    if (digit < 0 || digit > 9) return;
    const Glyph& g = kGlyphs[digit];
    ForeColourScope colour(target.surface, target, kGlyphColour);
    startAt(target, x + g.dx, y + g.dy);
    drawCommands(target, g.commands);
}

// k is added in tenths, after the scaling, and the sum is cut, not rounded: 4.499 gives 44.995, so
// 44, with k = 0.005, but 45.04, so 45, with k = 0.05.
int labelTenths(double value, double k) {
    const double t = std::floor(std::fabs(value) * 10 + k);
    if (!(t >= 0)) return 0; // NaN
    // Limited before the cast, because converting a double beyond int's range is undefined;
    // infinity ends up as 1000000.
    return static_cast<int>(std::min(t, 1e6));
}

double labelValue(double value, double k) {
    const double shown = labelTenths(value, k) / 10.0;
    return value < 0 ? -shown : shown;
}

double drawNumericLabel(const FigureTarget& target, double value, double k, double tenthsX,
                        double top) {
    const std::string s = std::to_string(labelTenths(value, k));
    // Digits are counted from the right: for "45", digitAt(0) is the tenths digit 5 and digitAt(1)
    // the units digit 4.
    const auto digitAt = [&](std::size_t fromEnd) { return s[s.size() - 1 - fromEnd] - '0'; };
    drawDigit(target, digitAt(0), tenthsX, top);
    {
        ForeColourScope colour(target.surface, target, kGlyphColour);
        target.surface.pset(tenthsX - 2, top + 6);
    }
    // Below 1.0 there is no units digit in the string, so a zero is drawn: 5 tenths shows as 0.5.
    if (s.size() == 1) {
        drawDigit(target, 0, tenthsX - 7, top);
    } else {
        drawDigit(target, digitAt(1), tenthsX - 7, top);
        // Only 4 units further left, which is enough for the narrow 1 of 10.0; this is also why
        // that label's box is 18 wide instead of 14.
        if (s.size() == 3) drawDigit(target, digitAt(2), tenthsX - 11, top);
    }
    return labelValue(value, k);
}

double dimensionLabelWidth(double value, double k) {
    return labelTenths(value, k) == 100 ? 18 : 14;
}

double drawDimension(const FigureTarget& target, double a, double b, double y, double value,
                     double k, const OutsideLabelPlace* outside) {
    Surface& s = target.surface;
    ForeColourScope colour(s, target, kDimensionColour);
    const double w = dimensionLabelWidth(value, k);
    const double right = std::max(a, b);
    const double left = std::min(a, b);
    double tenthsX = 0;
    // With a = 10, b = 50 and w = 14, the span 40 reaches 22. Then p = 24, the box runs from 23 to
    // 38 and the tenths digit starts at 33.
    if (std::fabs(a - b) >= w + 8) {
        s.line(a, y, b, y);
        s.pset(right - 1, y);
        // One barb is drawn and retraced to the tip before the other, since each command starts
        // where the last ended.
        drawCommands(target, "h3f3g3");
        s.pset(left + 1, y);
        drawCommands(target, "e3g3f3");
        const double p = roundHalfEven(0.5 * (a + b) - w / 2 + 1);
        // Filled in the back colour after the line is drawn, so it cuts the gap in which the label
        // stays readable.
        s.box(p - 1, y - 3, p + w, y + 3, s.backColor(), BoxMode::Filled);
        tenthsX = p - 5 + w;
    } else {
        s.pset(right + 1, y);
        drawCommands(target, "r6l6e3g3f3");
        s.pset(outside ? outside->leftArrowX : left - 1, y);
        drawCommands(target, "l6r6h3f3g3");
        tenthsX = outside ? outside->tenthsX : roundHalfEven(left - 12);
    }
    return drawNumericLabel(target, value, k, tenthsX, y - 3);
}

} // namespace qx
