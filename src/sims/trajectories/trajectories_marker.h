// The target marker picture (imgMark), drawn as vectors so it stays sharp at any pixel
// ratio. On the grid it reports presses, moves and releases of the left mouse button in
// its own pixels, and arrow keys when it has the focus; its copy beside "Mark:" only shows.
#pragma once

#include <QWidget>

namespace qx {

class MarkerPicture : public QWidget {
    Q_OBJECT
  public:
    explicit MarkerPicture(QWidget* parent, bool draggable);

  signals:
    void pressed(QPointF pixels);
    void moved(QPointF pixels);
    void released(QPointF pixels);
    // One arrow key: steps right and up (-1, 0 or 1 each).
    void nudged(int right, int up);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool draggable_;
};

} // namespace qx
