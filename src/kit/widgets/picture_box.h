// The on-screen picture: a fixed-size widget showing a persistent image that is drawn
// on through the Surface operations and repainted from the image. Mouse events come out
// in the picture's user coordinates.
#pragma once

#include "picture_surface.h"

#include <QWidget>

namespace qx {

class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr, const QColor& back = Qt::white);

    // The image follows the widget's size even before the widget is first shown.
    PictureSurface& surface() {
        ensureSize();
        return surface_;
    }
    QImage& image() { return surface().image(); }

    // A 3-D sunken border like the old picture boxes; the drawing area is inside it.
    void setBorder(bool on);

  signals:
    void mouseDown(Qt::MouseButton button, double x, double y);
    void mouseMove(Qt::MouseButtons buttons, double x, double y);
    void mouseUp(Qt::MouseButton button, double x, double y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPointF userPoint(QPointF widgetPos) const;
    void ensureSize();
    int border_ = 0;
    PictureSurface surface_;
};

} // namespace qx
