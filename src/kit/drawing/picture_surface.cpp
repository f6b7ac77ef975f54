#include "picture_surface.h"

namespace qx {

PictureSurface::PictureSurface(QSize pixels, const QColor& back, qreal pixelRatio) {
    setBackColor(back);
    resize(pixels, pixelRatio);
}

void PictureSurface::resize(QSize pixels) {
    resize(pixels, ratio_);
}

void PictureSurface::resize(QSize pixels, qreal pixelRatio) {
    flush();
    logical_ = pixels.expandedTo({1, 1});
    ratio_ = pixelRatio > 0 ? pixelRatio : 1;
    image_ = QImage((QSizeF(logical_) * ratio_).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(backColor());
    changed(QRect(QPoint(0, 0), logical_));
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
    if (onChanged_) onChanged_(device.intersected(QRect(QPoint(0, 0), logical_)));
}

} // namespace qx
