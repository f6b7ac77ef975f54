// Frame composition with plain, AND and OR block copies.
#include "sims/lander/lander_scene.h"

#include "blit.h"
#include "format.h"

#include <utility>

namespace qx {

LanderScene::LanderScene(LanderArtwork artwork, QSize viewSize)
    : art_(std::move(artwork)), work_(viewSize, QImage::Format_RGB32) {
    work_.fill(Qt::black);
}

// The window's constructor reads these sizes before it takes over the scene, so the model's flight
// rules match the pictures drawn here.
LanderGeometry LanderScene::geometry() const {
    LanderGeometry g;
    g.backgroundWidth = art_.background.width();
    g.backgroundHeight = art_.background.height();
    g.landerWidth = art_.lander.sprite.width();
    g.landerHeight = art_.lander.sprite.height();
    g.padWidth = art_.pad.sprite.width();
    g.padHeight = art_.pad.sprite.height();
    g.viewerWidth = work_.width();
    g.viewerHeight = work_.height();
    return g;
}

// The AND copy clears the sprite's shape to black and keeps the picture where the mask is white;
// the OR copy then adds the colours. In the reverse order the mask would wipe out the sprite.
void LanderScene::drawSprite(const MaskedSprite& s, QPoint at) {
    blit(work_, at, s.mask, {}, RasterOp::And);
    blit(work_, at, s.sprite, {}, RasterOp::Or);
}

void LanderScene::compose(const LanderFrame& f, bool withPad, QImage& viewer) {
    const int vx = f.viewLeft, vy = f.viewTop;
    // The camera never leaves the surface picture, so this copy fills the whole buffer.
    blit(work_, {0, 0}, art_.background, QRect(vx, vy, work_.width(), work_.height()));
    if (withPad) drawSprite(art_.pad, {f.padX - vx, f.padY - vy});

    const int lx = f.landerX - vx, ly = f.landerY - vy;
    const int lw = art_.lander.sprite.width(), lh = art_.lander.sprite.height();
    const QSize fh = art_.flameH.sprite.size(), fv = art_.flameV.sprite.size();
    // Flames go in before the craft, so the craft covers them where they overlap.
    if (f.flameLeft) drawSprite(art_.flameH, {lx + 5, ly + 40});
    if (f.flameRight) drawSprite(art_.flameH, {lx + lw - fh.width() - 5, ly + 40});
    // Centring can give a half pixel: with lx 67, a 105 px craft and a 20 px flame, 109.5 becomes
    // 110.
    if (f.flameUp)
        drawSprite(art_.flameV, {static_cast<int>(roundHalfEven(lx + (lw - fv.width()) / 2.0)),
                                 ly + lh - fv.height()});
    drawSprite(art_.lander, {lx, ly});

    // Compared in device-independent pixels, so a high-density viewer image still matches; one of
    // another size keeps its old picture.
    if (viewer.deviceIndependentSize().toSize() == work_.size()) blit(viewer, {0, 0}, work_);
}

} // namespace qx
