// The board drawn from lines, boxes, circles, the bulb polygon and drawing commands, on
// the screen or on paper: the fixed wiring, every element, the position outlines of
// build mode, and the current marks and lamp shades of a solution.
#pragma once

#include "sims/circuits/circuits_board.h"
#include "sims/circuits/circuits_solver.h"
#include "surface.h"

#include <QColor>

namespace qx::circuits_drawing {

inline constexpr int kBoardColour = 0;    // the board's background on screen (black)
inline constexpr int kWireColour = 14;    // wiring and symbols while building (yellow)
inline constexpr int kOutlineColour = 11; // position frames (light cyan)
inline constexpr int kMarkColour = 12;    // conductors carrying current (light red)
inline constexpr int kNumberColour = 15;  // the position numbers the keys choose (white)

// How the board is being drawn.
struct BoardInk {
    bool printing = false;   // on paper: other colours, white erases, bulb outlines only
    bool outlines = false;   // build mode: every position framed
    bool redrawOnly = false; // the wiring again without the element bodies
    QColor back = Qt::black; // the board's own background colour
    // The board picture, whose colour a colour command sets even while printing.
    Surface* board = nullptr;
};

// Board units 0..319 across and 0..120 down, lines 2 pixels wide.
void scaleBoard(Surface& surface);

// The wiring in colour `c`, then every position's element (and its outline).
void drawBoard(Surface& surface, int c, const circuit::Grid& grid, const BoardInk& ink);
// One element of position k (anchor x = posX + 1, y = posY + 1).
void drawElement(Surface& surface, int c, int k, int code, const BoardInk& ink);
void drawBattery(Surface& surface, int c, int k, int code, const BoardInk& ink);
void drawLamp(Surface& surface, int c, int k, int code, const BoardInk& ink);
void drawSwitch(Surface& surface, int c, int k, int code, const BoardInk& ink);
void drawWire(Surface& surface, int c, int k);
// The glass of a lamp at anchor (x, y): dark for shade 0, else that grey.
void drawBulb(Surface& surface, int shade, int x, int y, const BoardInk& ink);
// The 49 x 41 frame of position k, in the outline colour or (erase) the background.
void drawPositionOutline(Surface& surface, int k, bool erase, const BoardInk& ink);

// The solution on a board already drawn: red marks, lit bulbs, dark lamps' leads.
void drawMarks(Surface& surface, const circuit::Grid& grid, const CircuitSolution& solution,
               const BoardInk& ink);

} // namespace qx::circuits_drawing
