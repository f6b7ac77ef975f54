// A picture as a bare Qt program would write it: a widget showing a persistent image,
// drawn on with a painter per change and repainted only where the change was.
#pragma once

#include <QImage>
#include <QWidget>

namespace qxref {

class ReferencePicture final : public QWidget {
  public:
    ReferencePicture(QSize size, const QColor& back, QWidget* parent = nullptr);

    // A line `width` pixels wide; the widget repaints the line's box.
    void drawLine(QPointF from, QPointF to, const QColor& colour, int width);
    void clear();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    QColor back_;
};

} // namespace qxref
