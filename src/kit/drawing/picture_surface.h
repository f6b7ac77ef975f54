// A persistent image with the Surface operations: what is drawn stays until cleared.
// Used alone as a hidden drawing buffer, or inside a PictureBox on screen. Its size is
// in device-independent pixels; on a screen with a pixel ratio above 1 the image holds
// that many more pixels, so lines and text stay sharp.
#pragma once

#include "painter_surface.h"

#include <QImage>
#include <functional>

namespace qx {

class PictureSurface final : public PainterSurface {
  public:
    explicit PictureSurface(QSize pixels = {1, 1}, const QColor& back = Qt::white,
                            qreal pixelRatio = 1);

    // The image as drawn so far. Drawing keeps one painter open on the image between
    // operations (a painter per line cost more than the line); reading the image ends it.
    QImage& image() {
        flush();
        return image_;
    }
    const QImage& image() const {
        flush();
        return image_;
    }
    // The pixels drawn so far, read without ending the painter: the raster painter draws
    // straight into the image, so a repaint can copy from it while the painter stays open
    // for the next operation (a painter begun anew on every tick cost more than the line).
    const QImage& pixels() const { return image_; }
    ~PictureSurface() override { flush(); }
    PictureSurface(const PictureSurface&) = delete;
    PictureSurface& operator=(const PictureSurface&) = delete;
    // Resizes the image (contents cleared to the back colour); the size in
    // device-independent pixels, the ratio of image pixels to those.
    void resize(QSize pixels);
    void resize(QSize pixels, qreal pixelRatio);
    // The size in device-independent pixels (the image's own size at ratio 1).
    QSize logicalSize() const { return logical_; }
    qreal pixelRatio() const override { return ratio_; }
    QSizeF deviceSize() const override { return logical_; }

    // Called after every drawing operation with the changed pixels (the picture box
    // repaints just those from the image).
    void setOnChanged(std::function<void(const QRect&)> f) { onChanged_ = std::move(f); }
    // Tells the owner the whole image changed (after a block copy into it).
    void notifyChanged() { changed(QRect(QPoint(0, 0), logical_)); }

    // Told of every text drawn on any picture: the picture, the text and the rectangle it
    // covers in the picture's device-independent pixels. The checks of the windows in
    // other languages watch with it; unwatched, drawing a text costs nothing more.
    using TextWatcher =
        std::function<void(const PictureSurface&, const QString& text, const QRectF& covered)>;
    static void watchTexts(TextWatcher watcher);

  protected:
    void drawText(QPointF topLeft, const QString& text, const QFont& font,
                  const QColor& color) override;
    QPainter* acquirePainter() override;
    void releasePainter(QPainter* painter) override;
    void changed(const QRect& device) override;
    const QPaintDevice* metricsDevice() const override { return &image_; }

  private:
    void flush() const;
    QImage image_;
    QSize logical_;
    qreal ratio_ = 1;
    mutable QPainter* painter_ = nullptr;
    std::function<void(const QRect&)> onChanged_;
};

} // namespace qx
