// Surface drawing through a QPainter on a paint device: the shared part of the
// on-screen pictures and the printer page. User coordinates are mapped to device
// pixels here, so pens stay cosmetic, circles round and text upright at its real size.
#pragma once

#include "surface.h"

#include <QPainter>

namespace qx {

class PainterSurface : public Surface {
  protected:
    // The painter to draw with; `release` is called after each operation.
    virtual QPainter* acquirePainter() = 0;
    virtual void releasePainter(QPainter* painter) = 0;
    // Told after every drawing operation which device rectangle it may have changed.
    virtual void changed(const QRect& /*device*/) {}
    virtual const QPaintDevice* metricsDevice() const = 0;
    // Pictures draw pixel-exact (no anti-aliasing); a printer page draws smooth.
    virtual bool smooth() const { return false; }
    // Device pixels per drawing pixel: a printer's pen widths and dots are measured in the
    // pixels of a 300 dpi page, so lines and dotted patterns keep their look on paper.
    virtual double penScale() const { return 1; }
    // Image pixels per device-independent pixel of a picture on a high-density screen:
    // pens are that much wider in image pixels, so a line keeps its width on the screen.
    virtual qreal pixelRatio() const { return 1; }

    void drawLine(QPointF a, QPointF b, const PenState& pen) override;
    void drawBox(QPointF a, QPointF b, const PenState& pen, const FillState& fill) override;
    void drawCircle(QPointF centre, double radius, const PenState& pen,
                    const FillState& fill) override;
    void drawPoint(QPointF p, const QColor& color) override;
    void drawText(QPointF topLeft, const QString& text, const QFont& font,
                  const QColor& color) override;
    QSizeF deviceTextSize(const QString& text, const QFont& font) const override;
    void clear(const QColor& back) override;
    void drawPolygon(const QPolygonF& devicePoints, const PenState& pen,
                     const FillState& fill) override;
    void drawPicture(const QImage& image, QPointF topLeft, QSizeF size) override;

  private:
    QPointF map(QPointF user) const;
    QRect touched(const QRectF& device, int penWidth) const;
    QPen qpen(const PenState& pen) const;
    QBrush qbrush(const FillState& fill) const;
};

} // namespace qx
