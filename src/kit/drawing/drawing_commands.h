// Line figures written as short turtle commands (arrowheads, digit glyphs, component
// symbols), their interpreter, and the dimension lines with numeric labels built on them.
#pragma once

#include "surface.h"

#include <string_view>

namespace qx {

// Where a figure goes. Lines go to `surface`; a colour command ("C n") always sets the
// colour of the calling window's own surface, `own`, even while the figure is drawn on
// the printer, so there it does not colour the lines. On the printer the figures keep
// the page's default colour and glyph start points are only made current, not plotted.
struct FigureTarget {
    Surface& surface;
    Surface& own;
    bool printer = false;

    explicit FigureTarget(Surface& s) : surface(s), own(s) {}
    FigureTarget(Surface& s, Surface& window, bool onPrinter)
        : surface(s), own(window), printer(onPrinter) {}
};

// The largest count a command takes; longer digit runs are held at it.
inline constexpr int kMaxCommandCount = 32767;

// Interprets `text` from the surface's current point: each letter U D L R (up, down,
// left, right) or E F G H (up-right, down-right, down-left, up-left) draws a line of
// its count (1 when missing) in units of the surface; C n selects palette colour n
// (0..15; other numbers are ignored). Case does not matter; any other letter is
// skipped together with its count.
void drawCommands(const FigureTarget& target, std::string_view text);
inline void drawCommands(Surface& surface, std::string_view text) {
    drawCommands(FigureTarget(surface), text);
}

// One digit glyph (0..9; anything else draws nothing) in a 4 x 7 unit cell with its
// top-left corner at (x, y), in light magenta on a window.
void drawDigit(const FigureTarget& target, int digit, double x, double y);

// Rounding constants of the numeric labels: the effort distance and the fulcrum
// position, and the load distance.
inline constexpr double kLabelRoundFine = 0.005;
inline constexpr double kLabelRoundLoad = 0.05;

// A value 0..10 in tenths as its label shows it: the integer part of |v| x 10 + k.
int labelTenths(double value, double k);
// The value as the label shows it (sign kept); callers store it back, so a setting
// is held at the tenths its label shows.
double labelValue(double value, double k);

// The numeric label of `value` with its tenths digit at x `tenthsX` and its top row at
// `top`: "0.5", "4.5", "10.0". Returns the value as shown (see labelValue).
double drawNumericLabel(const FigureTarget& target, double value, double k, double tenthsX,
                        double top);

// Where the label of a dimension without room for inside arrows goes when the caller
// fixes it instead of deriving it from the left end.
struct OutsideLabelPlace {
    double leftArrowX; // start of the left outside arrow, user units
    double tenthsX;    // x of the label's tenths digit, user units
};

// A horizontal dimension line between x positions a and b on row y with arrowheads and
// the numeric label of `value` (white on a window). Arrows go inside when |a - b| leaves
// room for the label box and 8 units, else outside pointing inward with the label left
// of the left arrow. Returns the value as shown (see labelValue).
double drawDimension(const FigureTarget& target, double a, double b, double y, double value,
                     double k, const OutsideLabelPlace* outside = nullptr);

// Label box width in user units: 14, or 18 for a label of 10.0.
double dimensionLabelWidth(double value, double k);

} // namespace qx
