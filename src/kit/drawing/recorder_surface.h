// A Surface that keeps a list of what was drawn, in user coordinates, for tests of plots
// and reports. Text is measured as on a page of the given size and resolution.
#pragma once

#include "surface.h"

#include <QImage>
#include <vector>

namespace qx {

struct DrawOp {
    enum Kind { Line, Box, Circle, Point, Text, Clear, Polygon, Picture, NewPage };
    Kind kind;
    QPointF a, b; // line ends, box corners, circle centre (a), text top-left (a)
    double radius = 0;
    QString text;
    QColor color;
    PenState pen;
    FillState fill;
    QFont font;
    QPolygonF polygon;
    int page = 0;
    QRectF deviceRect; // a text's extent on the page, in device pixels
};

class RecorderSurface final : public Surface {
  public:
    // `deviceSize` in device pixels at `dpi` dots per inch (text metrics use both).
    explicit RecorderSurface(QSizeF deviceSize = {850, 1100}, int dpi = 100);

    const std::vector<DrawOp>& ops() const { return ops_; }
    std::vector<DrawOp> ops(DrawOp::Kind kind) const;
    std::vector<QString> texts() const; // every text drawn, in order
    void clearOps() { ops_.clear(); }
    void newPage();
    QSizeF deviceSize() const override { return size_; }

  protected:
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
    DrawOp make(DrawOp::Kind k) const;
    QSizeF size_;
    QImage metrics_; // a 1x1 image at the page's resolution, for font metrics
    std::vector<DrawOp> ops_;
    int page_ = 0;
};

} // namespace qx
