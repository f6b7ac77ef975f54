/*
 * Keeps a picture in a memory image, painted through one painter that opens on first use and
 * serves later operations until flush() ends it. Each reported change is clipped to the picture
 * before it reaches the owner's callback, and one text watcher is shared by all pictures.
 */
#include "picture_surface.h"

namespace qx {

namespace {
PictureSurface::TextWatcher& textWatcher() {
    static PictureSurface::TextWatcher watcher;
    return watcher;
}
} // namespace

void PictureSurface::watchTexts(TextWatcher watcher) {
    textWatcher() = std::move(watcher);
}

void PictureSurface::drawText(QPointF topLeft, const QString& text, const QFont& font,
                              const QColor& color) {
    PainterSurface::drawText(topLeft, text, font, color);
    if (const TextWatcher& watcher = textWatcher())
        watcher(*this, text,
                QRectF(toDevice(topLeft.x(), topLeft.y()),
                       deviceTextSize(text, QFont(font, const_cast<QImage*>(&image_)))));
}

PictureSurface::PictureSurface(QSize pixels, const QColor& back, qreal pixelRatio) {
    // Must come before resize(), which fills the new image with the back colour.
    setBackColor(back);
    resize(pixels, pixelRatio);
}

void PictureSurface::resize(QSize pixels) {
    resize(pixels, ratio_);
}

void PictureSurface::resize(QSize pixels, qreal pixelRatio) {
    // The open painter refers to image_, so it has to end before that image is replaced.
    flush();
    logical_ = pixels.expandedTo({1, 1});
    ratio_ = pixelRatio > 0 ? pixelRatio : 1;
    // A 100 x 50 picture at ratio 1.5 gets 150 x 75 image pixels, while logical_ stays 100 x 50.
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
