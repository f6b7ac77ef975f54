// The page is rescaled so the 320 x 120 board sits with a margin round it.
#include "sims/circuits/circuits_report.h"

#include "sims/circuits/circuits_drawing.h"

namespace qx {

void drawCircuitReport(Surface& page, const circuit::Grid& grid, const QString& header,
                       Surface& board) {
    page.scale(-60, -40, 380, 140);
    page.setCurrent(0, -20);
    page.print(header);
    circuits_drawing::BoardInk ink;
    ink.printing = true;
    ink.back = Qt::white;
    ink.board = &board;
    circuits_drawing::drawBoard(page, 0, grid, ink);
}

} // namespace qx
