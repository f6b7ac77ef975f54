/*
 * Draws into a hidden surface and copies the finished picture to the visible box, and scrolls
 * strip charts by one column.
 */
#include "twin_picture.h"

#include "blit.h"

#include <cstring>

namespace qx {

TwinPicture::TwinPicture(PictureBox* visible)
    : visible_(visible), hidden_(visible->image().size(), visible->surface().backColor()) {}

// Matches the hidden surface to the box's size before handing it out; a size change clears it, so
// the picture must be drawn again.
PictureSurface& TwinPicture::buffer() {
    if (hidden_.image().size() != visible_->image().size()) {
        hidden_.setBackColor(visible_->surface().backColor());
        hidden_.resize(visible_->image().size());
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
    const int w = image.width();
    if (w < 1) return;
    const QRgb bg = background.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The ranges overlap, hence memmove. In a row of 5, pixels 1 to 4 move to 0 to 3 and pixel
        // 4 becomes background. The image must have 32-bit pixels.
        std::memmove(row, row + 1, sizeof(QRgb) * static_cast<size_t>(w - 1));
        row[w - 1] = bg;
    }
}

} // namespace qx
