// The drawing-command interpreter for the board: a letter and an optional count per
// command, unknown letters skipped with their count.
#include "sims/circuits/circuits_commands.h"

#include "palette.h"

#include <cctype>

namespace qx::circuits_drawing {

void commands(Surface& surface, std::string_view text, Surface& colourTarget) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        ++i;
        int n = 0;
        bool digits = false;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // Growth stops once n reaches 32767, so a long digit run cannot overflow: the largest
            // possible value is 327669.
            if (n < 32767) n = n * 10 + (text[i] - '0');
            digits = true;
            ++i;
        }
        // A bare letter counts as 1, but an explicit 0 stays 0. Digits must follow directly: "U
        // 10" moves up 1, and the blank swallows the 10.
        if (!digits) n = 1;
        // Moves are relative to where the last one ended: from (20, 20), "R10D5" passes (30, 20)
        // and ends at (30, 25).
        const double x = surface.currentX();
        const double y = surface.currentY();
        switch (letter) {
        case 'U':
            surface.lineTo(x, y - n);
            break;
        case 'D':
            surface.lineTo(x, y + n);
            break;
        case 'L':
            surface.lineTo(x - n, y);
            break;
        case 'R':
            surface.lineTo(x + n, y);
            break;
        case 'E':
            // Diagonals move n along both axes, so E3 goes 3 right and 3 up.
            surface.lineTo(x + n, y - n);
            break;
        case 'F':
            surface.lineTo(x + n, y + n);
            break;
        case 'G':
            surface.lineTo(x - n, y + n);
            break;
        case 'H':
            surface.lineTo(x - n, y - n);
            break;
        case 'C':
            // The colour goes to colourTarget, which may be a different surface from the one drawn
            // on.
            colourTarget.setForeColor(qbColor(n));
            break;
        default:
            break;
        }
    }
}

} // namespace qx::circuits_drawing
