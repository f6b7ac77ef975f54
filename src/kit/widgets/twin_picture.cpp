/*
 * Pairs a visible picture with a hidden surface that drawing code fills through buffer() and
 * present() copies across. The hidden surface is matched to the visible one on each buffer() call,
 * so a changed size or pixel ratio is picked up at the next use. Strip chart scrolling works
 * separately, directly on an image's pixels.
 */
#include "twin_picture.h"

#include "blit.h"

#include <algorithm>
#include <cstring>

namespace qx {

TwinPicture::TwinPicture(PictureBox* visible)
    : visible_(visible), hidden_(visible->surface().logicalSize(), visible->surface().backColor(),
                                 visible->surface().pixelRatio()) {}

PictureSurface& TwinPicture::buffer() {
    const PictureSurface& shown = visible_->surface();
    if (hidden_.logicalSize() != shown.logicalSize() ||
        hidden_.pixelRatio() != shown.pixelRatio()) {
        hidden_.setBackColor(shown.backColor());
        hidden_.resize(shown.logicalSize(), shown.pixelRatio());
    }
    return hidden_;
}

void TwinPicture::scale(double x1, double y1, double x2, double y2) {
    buffer().scale(x1, y1, x2, y2);
    visible_->surface().scale(x1, y1, x2, y2);
}

void TwinPicture::present() {
    blit(visible_->image(), {0, 0}, buffer().image());
    visible_->surface().notifyChanged();
}

void scrollStripChart(QImage& image, const QColor& background) {
    // One device-independent pixel: more image pixels on a high-density screen.
    const int step = std::max(1, qRound(image.devicePixelRatio()));
    const int w = image.width();
    // Without this, the pixel count passed to memmove could go negative and wrap to a huge size.
    if (w <= step) return;
    const QRgb bg = background.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Source and destination overlap, which memmove allows and memcpy does not.
        std::memmove(row, row + step, sizeof(QRgb) * static_cast<size_t>(w - step));
        for (int x = w - step; x < w; ++x)
            row[x] = bg;
    }
}

} // namespace qx
