/*
 * Keeps a picture in an RGB32 image and lends out one painter on it, opened at the first operation
 * and kept for the next ones. Anything that replaces the image must call flush() first, because
 * the open painter points at it.
 */
#include "picture_surface.h"

namespace qx {

PictureSurface::PictureSurface(QSize pixels, const QColor& back)
    : image_(pixels.expandedTo({1, 1}), QImage::Format_RGB32) {
    setBackColor(back);
    image_.fill(back);
}

// The old drawing is lost: the new image starts filled with the back colour.
void PictureSurface::resize(QSize pixels) {
    flush();
    image_ = QImage(pixels.expandedTo({1, 1}), QImage::Format_RGB32);
    image_.fill(backColor());
    changed(image_.rect());
}

QPainter* PictureSurface::acquirePainter() {
    if (!painter_) painter_ = new QPainter(&image_);
    return painter_;
}

void PictureSurface::releasePainter(QPainter*) {
    // Kept open for the next operation; image() ends it.
}

void PictureSurface::flush() const {
    if (!painter_) return;
    painter_->end();
    delete painter_;
    painter_ = nullptr;
}

void PictureSurface::changed(const QRect& device) {
    if (onChanged_) onChanged_(device.intersected(image_.rect()));
}

} // namespace qx
