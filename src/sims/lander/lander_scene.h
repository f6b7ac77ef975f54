// Composes one view of the flight: the visible part of the surface, the pad, the flames
// and the craft as masked sprites in an off-screen work picture, copied once to the viewer.
#pragma once

#include "sims/lander/lander_artwork.h"
#include "sims/lander/lander_effects.h"
#include "sims/lander/lander_state.h"

#include <QImage>

namespace qx {

class LanderScene {
  public:
    // `viewSize`: the viewer's inner size in px.
    LanderScene(LanderArtwork artwork, QSize viewSize);

    const LanderArtwork& artwork() const { return art_; }
    // The picture sizes the flight rules are measured in.
    LanderGeometry geometry() const;

    // Draws `frame` into `viewer` (the viewer's image). Without `withPad` the pad is left
    // out (no flight has placed it yet).
    void compose(const LanderFrame& frame, bool withPad, QImage& viewer);
    const QImage& work() const { return work_; } // picWork

  private:
    void drawSprite(const MaskedSprite& s, QPoint at);

    LanderArtwork art_;
    QImage work_; // the composition buffer, the viewer's size
};

} // namespace qx
