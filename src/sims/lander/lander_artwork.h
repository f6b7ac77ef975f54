// The Moon Lander's pictures, drawn by code: the lunar surface, the craft, the pad and
// the two flames, each sprite with its AND mask, and the thruster button pictures.
#pragma once

#include <QImage>
#include <QPixmap>

namespace qx {

// A masked sprite: the mask is white where the background shows through and black where
// the sprite is opaque; the sprite is black where it is transparent.
struct MaskedSprite {
    QImage sprite; // RGB32
    QImage mask;   // RGB32, black and white
};

struct LanderArtwork {
    QImage background;   // lunar surface, 640 x 700 px, RGB32
    MaskedSprite lander; // 105 x 115 px; feet 20 px above the bottom edge
    MaskedSprite pad;    // 143 x 64 px; deck top at the vertical middle
    MaskedSprite flameV; // 24 x 32 px, main engine flame pointing down
    MaskedSprite flameH; // 32 x 16 px, sideways flame (used on both sides)
    QPixmap buttonLeft;  // thruster button pictures, 32 x 32 px
    QPixmap buttonUp;
    QPixmap buttonRight;

    // Draws every picture (a few milliseconds; done once when the window opens).
    static LanderArtwork draw();
};

} // namespace qx
