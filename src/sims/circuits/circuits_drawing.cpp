// Every element routine with its coordinates, in board units from the element's anchor.
#include "sims/circuits/circuits_drawing.h"

#include "drawing_commands.h"
#include "palette.h"

#include <QPolygonF>
#include <cmath>

namespace qx::circuits_drawing {

using namespace circuit;

namespace {

// Draws the circuit board on a Surface in fixed board units. drawBoard lays the permanent wiring
// with gaps in it, drawElement fills each gap according to the position's code, and drawMarks
// later paints a solution over that picture. Element routines measure x from the position's
// anchor, but several leads and marks use fixed board rows for y, so both sets of numbers must
// agree. BoardInk selects screen or paper, and its redrawOnly flag leaves out the bodies. Fill
// style and fore colour are state on the shared surface, which the helpers set as they go.
constexpr const char* kFilamentLeft = "u10huhuh2u3e2f3d2glhue4r";
constexpr const char* kFilamentRight = "u10eueue2u3h2g3d2freuh4";
// The stumps are the opening strokes of the full filaments, so a burnt lamp shows the same wires
// cut short.
constexpr const char* kStumpLeft = "u10huhuh2";
constexpr const char* kStumpRight = "u10eueue2";
// Each begins with its stump, then c0 changes the colour, so the remaining strokes paint out a
// filament drawn there earlier.
constexpr const char* kBrokenLeft = "u10huhuh2c0u3e2f3d2glhue4";
constexpr const char* kBrokenRight = "u10eueue2c0u3h2g3d2freuh4";
// This is kFilamentLeft without its final r stroke.
constexpr const char* kLitLeft = "u10huhuh2u3e2f3d2glhue4";

// The table is indexed unchecked, so k has to be a valid position.
int anchorX(int k) {
    return posX[static_cast<std::size_t>(k)] + 1;
}
int anchorY(int k) {
    return posY[static_cast<std::size_t>(k)] + 1;
}

QColor colour(int n) {
    return qbColor(n);
}

// The white of the page stands for the board's background when printing.
QColor eraseColour(const BoardInk& ink) {
    return ink.printing ? QColor(Qt::white) : ink.back;
}

// The corners may come in either order: drawBattery passes y + 35 before y + 32 for one terminal.
void fill(Surface& s, double x1, double y1, double x2, double y2, const QColor& c) {
    s.box(x1, y1, x2, y2, c, BoxMode::Filled);
}

// The fill style goes back to transparent afterwards, because other code calls circle directly and
// would otherwise inherit the solid fill.
void filledCircle(Surface& s, double x, double y, double r, const QColor& c) {
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(c);
    s.circle(x, y, r, c);
    s.setFillStyle(FillStyle::Transparent);
}

// A figure in drawing commands from (x, y), starting with that single point.
void figure(Surface& s, double x, double y, const QColor& c, std::string_view text,
            const BoardInk& ink) {
    // The point fixes where the commands start and the fore colour is what they draw in. A colour
    // command in an earlier figure may have changed that colour, so it is set afresh here.
    s.pset(x, y, c);
    s.setForeColor(c);
    if (ink.printing && ink.board)
        drawCommands(FigureTarget(s, *ink.board, true), text);
    else
        drawCommands(s, text);
}

// The list must hold at least one point, since the first is read without a check; it only places
// the pen, and each later point adds a segment.
void path(Surface& s, std::initializer_list<QPointF> points, const QColor& c) {
    auto p = points.begin();
    s.setCurrent(p->x(), p->y());
    for (++p; p != points.end(); ++p)
        s.lineTo(p->x(), p->y(), c);
}

void outlineIfBuilding(Surface& s, int k, const BoardInk& ink) {
    if (ink.outlines) drawPositionOutline(s, k, false, ink);
}

} // namespace

void scaleBoard(Surface& surface) {
    surface.scale(0, 0, 319, 120);
    surface.setDrawWidth(2);
}

// The frame starts at posX and posY themselves, one unit outside the element anchor, and its four
// strokes end where they began.
void drawPositionOutline(Surface& s, int k, bool erase, const BoardInk& ink) {
    const QColor c = erase ? eraseColour(ink) : colour(kOutlineColour);
    figure(s, posX[static_cast<std::size_t>(k)], posY[static_cast<std::size_t>(k)], c,
           "r49d41l49u41", ink);
}

void drawBoard(Surface& s, int c, const Grid& grid, const BoardInk& ink) {
    const QColor wire = colour(c);
    // Each top branch gets two stubs with a gap for its element. For k = 1 they run from 95 to 103
    // and from 152 to 159.
    for (int k = 0; k <= 3; ++k) {
        s.line(64 * k + 31, 23, 64 * k + 39, 23, wire);
        s.line(64 * k + 88, 23, 64 * k + 95, 23, wire);
    }
    // The uprights stand 64 units apart, at x = 31, 95, 159, 223 and 287, and are left open
    // between y = 51 and y = 92 for their elements.
    for (int k = 0; k <= 4; ++k) {
        s.line(64 * k + 31, 23, 64 * k + 31, 51, wire);
        s.line(64 * k + 31, 92, 64 * k + 31, 112, wire);
    }
    s.line(31, 112, 287, 112, wire);
    // The grid is read from index 1, so its slot 0 plays no part.
    for (int k = 1; k <= kPositions; ++k)
        drawElement(s, c, k, grid[static_cast<std::size_t>(k)], ink);
}

void drawElement(Surface& s, int c, int k, int code, const BoardInk& ink) {
    if (isBattery(code))
        drawBattery(s, c, k, code, ink);
    else if (isLamp(code))
        drawLamp(s, c, k, code, ink);
    else if (isSwitch(code))
        drawSwitch(s, c, k, code, ink);
    else if (code == kWire)
        drawWire(s, c, k);
    // The frame comes last so that no element body covers it; an empty position gets nothing but
    // this frame.
    outlineIfBuilding(s, k, ink);
}

void drawBattery(Surface& s, int c, int k, int code, const BoardInk& ink) {
    const int x = anchorX(k), y = anchorY(k);
    const QColor terminal = colour(7), body = colour(13), wire = colour(c);
    if (isUpright(k)) {
        if (!ink.redrawOnly) {
            // Either way round, terminal and body together span y + 6 to y + 35, so the leads
            // below need not know the polarity.
            if (code == kBatteryUp) {
                fill(s, x + 19, y + 6, x + 27, y + 9, terminal);
                fill(s, x + 10, y + 9, x + 36, y + 35, body);
            } else {
                fill(s, x + 19, y + 35, x + 27, y + 32, terminal);
                fill(s, x + 10, y + 6, x + 36, y + 32, body);
            }
        }
        s.line(x + 23, y - 1, x + 23, y + 6, wire);
        s.line(x + 23, y + 35, x + 23, y + 40, wire);
    } else {
        if (!ink.redrawOnly) {
            // On a top branch the "down" code puts the terminal on the right. Both polarities
            // again fill the same span, x + 4 to x + 43.
            if (code == kBatteryDown) { // positive end right
                fill(s, x + 39, y + 17, x + 43, y + 21, terminal);
                fill(s, x + 4, y + 12, x + 39, y + 26, body);
            } else {
                fill(s, x + 4, y + 17, x + 8, y + 21, terminal);
                fill(s, x + 8, y + 12, x + 43, y + 26, body);
            }
        }
        s.line(x - 1, y + 19, x + 4, y + 19, wire);
        s.line(x + 43, y + 19, x + 48, y + 19, wire);
    }
}

void drawBulb(Surface& s, int shade, int x, int y, const BoardInk& ink) {
    const QPointF glass[] = {{x + 18.0, y + 31.0}, {x + 7.0, y + 13.0}, {x + 8.0, y + 7.0},
                             {x + 12.0, y + 3.0},  {x + 18.0, y + 0.0}, {x + 29.0, y + 0.0},
                             {x + 35.0, y + 3.0},  {x + 39.0, y + 7.0}, {x + 40.0, y + 13.0},
                             {x + 29.0, y + 31.0}};
    if (ink.printing) {
        // Starting at the last point makes the loop's first segment the closing one, so the
        // outline has no gap.
        s.setCurrent(glass[9].x(), glass[9].y());
        for (const QPointF& p : glass)
            s.lineTo(p.x(), p.y(), Qt::black);
        return;
    }
    // The polygon service works in device pixels of the board.
    const double ppuX = s.deviceSize().width() / 319.0;
    // On a board of 638 by 240 pixels both factors are 2, so a glass point at (26, 52) becomes
    // pixel (52, 104).
    const double ppuY = s.deviceSize().height() / 120.0;
    QPolygonF device;
    for (const QPointF& p : glass)
        device << QPointF(std::round(p.x() * ppuX), std::round(p.y() * ppuY));
    s.setForeColor(colour(kOutlineColour));
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(shade > 0 ? QColor(shade, shade, shade) : ink.back);
    s.polygon(device);
    s.setFillStyle(FillStyle::Transparent);
}

void drawLamp(Surface& s, int c, int k, int code, const BoardInk& ink) {
    const int x = anchorX(k), y = anchorY(k);
    const QColor wire = colour(c);
    if (!ink.redrawOnly) {
        fill(s, x + 11, y + 32, x + 36, y + 39, colour(ink.printing ? 13 : 9));
        s.circle(x + 15, y + 35, 1, colour(12));
        s.circle(x + 32, y + 35, 1, colour(12));
        // The glass is filled on screen, so it has to be drawn before the filament or it would
        // hide it.
        drawBulb(s, 0, x, y, ink);
        const bool burnt = code == kBurntLamp;
        figure(s, x + 21, y + 31, wire, burnt ? kStumpLeft : kFilamentLeft, ink);
        figure(s, x + 26, y + 31, wire, burnt ? kStumpRight : kFilamentRight, ink);
    }
    if (!isUpright(k)) {
        // These leads take x from the anchor but y from fixed board rows: 23 is the top wire and
        // 39 the height of the lamp base. A change to the rows in posY would have to be repeated
        // here.
        path(s, {{x - 2.0, 23}, {x + 0.0, 23}, {x + 0.0, 39}, {x + 15.0, 39}}, wire);
        path(s, {{x + 32.0, 39}, {x + 47.0, 39}, {x + 47.0, 23}, {x + 49.0, 23}}, wire);
    } else {
        // The board's upright wire runs to y = 51 and resumes at y = 92, but the lamp's leads turn
        // aside at 48 and 95. The three units at each end are erased, or stubs would be left
        // pointing at the lamp.
        s.line(x + 23, 48, x + 23, 51, eraseColour(ink));
        s.line(x + 23, 92, x + 23, 95, eraseColour(ink));
        path(s, {{x + 23.0, 48}, {x + 3.0, 48}, {x + 3.0, 87}, {x + 15.0, 87}}, wire);
        path(s, {{x + 32.0, 87}, {x + 32.0, 95}, {x + 23.0, 95}}, wire);
    }
}

void drawSwitch(Surface& s, int c, int k, int code, const BoardInk& ink) {
    const int x = anchorX(k), y = anchorY(k);
    const QColor wire = colour(c), base = colour(ink.printing ? 7 : 9), contact = colour(12);
    const bool open = code == kOpenSwitch;
    if (!isUpright(k)) {
        if (!ink.redrawOnly) {
            // An open blade reaches above the base, up to y + 3. This strip clears it, so a switch
            // redrawn as closed does not keep the old blade's tip.
            if (!ink.printing) fill(s, x + 1, y + 1, x + 46, y + 11, ink.back);
            fill(s, x + 1, y + 11, x + 46, y + 27, base);
            filledCircle(s, x + 8, y + 19, 1.5, contact);
            filledCircle(s, x + 39, y + 19, 1.5, contact);
        }
        if (open)
            s.line(x + 8, y + 19, x + 36, y + 3, wire);
        else
            s.line(x + 8, y + 19, x + 39, y + 19, wire);
        s.line(x - 2, y + 19, x + 8, y + 19, wire);
        s.line(x + 39, y + 19, x + 49, y + 19, wire);
    } else {
        if (!ink.redrawOnly) {
            // Here the open blade leans out to x + 35, past the base's edge at x + 33, so the
            // strip to clear lies on the right.
            if (!ink.printing) fill(s, x + 34, y + 1, x + 38, y + 38, ink.back);
            fill(s, x + 13, y + 1, x + 33, y + 38, base);
            filledCircle(s, x + 23, y + 8, 1.5, contact);
            filledCircle(s, x + 23, y + 32, 1.5, contact);
        }
        if (open)
            s.line(x + 23, y + 8, x + 35, y + 29, wire);
        else
            s.line(x + 23, y + 8, x + 23, y + 32, wire);
        s.line(x + 23, y - 1, x + 23, y + 8, wire);
        s.line(x + 23, y + 32, x + 23, y + 40, wire);
    }
}

void drawWire(Surface& s, int c, int k) {
    const int x = anchorX(k), y = anchorY(k);
    if (isUpright(k))
        s.line(x + 23, y - 1, x + 23, y + 40, colour(c));
    else
        s.line(x - 1, y + 19, x + 48, y + 19, colour(c));
}

// Expects the board to be drawn already. Unmarked batteries, switches and wires are left as they
// are, so marks from an earlier solution go away only when the board is drawn again; lit-type
// lamps are repainted whether marked or not.
void drawMarks(Surface& s, const Grid& grid, const CircuitSolution& sol, const BoardInk& ink) {
    const QColor mark = colour(kMarkColour);
    for (int k = 1; k <= kPositions; ++k) {
        const int code = grid[static_cast<std::size_t>(k)];
        const bool marked = sol.marked[static_cast<std::size_t>(k)];
        const int x = anchorX(k), y = anchorY(k);
        const bool upright = isUpright(k);
        if (isBattery(code) && marked) {
            if (upright) {
                // The marks stop at the battery's ends and cover its leads together with the fixed
                // wire beyond them.
                s.line(x + 23, 23, x + 23, 58, mark);
                s.line(x + 23, 87, x + 23, 112, mark);
            } else {
                s.line(x - 9, 23, x + 4, 23, mark);
                s.line(x + 43, 23, x + 55, 23, mark);
            }
        } else if (code == kLamp) {
            // The old filament is painted out with the full strokes, including the one that
            // kLitLeft omits. The glass follows, and leads and filament come last because the fill
            // would cover them.
            figure(s, x + 21, y + 31, ink.back, kFilamentLeft, ink);
            figure(s, x + 26, y + 31, ink.back, kFilamentRight, ink);
            drawBulb(s, 0, x, y, ink);
            if (marked) drawBulb(s, sol.shade[static_cast<std::size_t>(k)], x, y, ink);
            // An unmarked lamp gets its leads back in the wire colour, which removes the red of an
            // earlier solution.
            const QColor c = colour(marked ? kMarkColour : kWireColour);
            if (upright) {
                path(s,
                     {{x + 23.0, 23}, {x + 23.0, 48}, {x + 3.0, 48}, {x + 3.0, 87}, {x + 15.0, 87}},
                     c);
                path(s, {{x + 32.0, 87}, {x + 32.0, 95}, {x + 23.0, 95}, {x + 23.0, 112}}, c);
            } else {
                path(s, {{x - 9.0, 23}, {x + 0.0, 23}, {x + 0.0, 39}, {x + 15.0, 39}}, c);
                path(s, {{x + 32.0, 39}, {x + 47.0, 39}, {x + 47.0, 23}, {x + 55.0, 23}}, c);
            }
            figure(s, x + 21, y + 31, c, kLitLeft, ink);
            figure(s, x + 26, y + 31, c, kFilamentRight, ink);
        } else if (code == kBurntLamp && !ink.printing) {
            // The broken filament: the colour command blacks out the rest of each stroke.
            figure(s, x + 21, y + 31, colour(kWireColour), kBrokenLeft, ink);
            figure(s, x + 26, y + 31, colour(kWireColour), kBrokenRight, ink);
        } else if ((code == kClosedSwitch || code == kWire) && marked) {
            // The mark runs straight through the element. On a top branch, x - 9 to x + 55 is 64
            // units, the full distance between two uprights.
            if (upright)
                s.line(x + 23, 23, x + 23, 112, mark);
            else
                s.line(x - 9, 23, x + 55, 23, mark);
        }
    }
    const int railX[] = {31, 95, 159, 223, 287};
    // Flag j belongs to the rail section between uprights j and j + 1, counted from 1: j = 2 marks
    // x = 159 back to 95.
    for (int j = 4; j >= 1; --j)
        if (sol.railMarked[static_cast<std::size_t>(j)])
            s.line(railX[j], 112, railX[j - 1], 112, mark);
}

} // namespace qx::circuits_drawing
