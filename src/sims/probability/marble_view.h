// What the marble board asks of its window: drawing and erasing marbles on the board
// picture, redrawing the empty board, the two sounds and the pause before a landing.
#pragma once

namespace qx {

class MarbleView {
  public:
    virtual ~MarbleView() = default;
    // A marble centred at lattice place (col, row), filled with palette colour `colour`.
    virtual void drawMarble(float col, float row, int colour) = 0;
    // The same circle in the board's background colour.
    virtual void eraseMarble(float col, float row) = 0;
    // The empty board: funnel, walls, floor, pegs and bin numbers.
    virtual void drawBoard() = 0;
    virtual void playBoing() = 0; // each step of a falling marble
    virtual void playDing() = 0;  // a marble lands
    // Blocks for one timer interval before a landing is counted.
    virtual void waitOneInterval() = 0;
};

} // namespace qx
