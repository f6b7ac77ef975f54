// While a shot's path is drawn on the grid picture, its repaint is asked for once, for
// the box around everything the path touched, instead of once for every segment: a few
// hundred small rectangles cost more to gather into the window's pending region, and to
// paint one by one, than the one box does.
#pragma once

#include <QPoint>
#include <QRect>

namespace qx {
class PictureBox;
}

namespace qx {

class PathRepaint {
  public:
    explicit PathRepaint(PictureBox& picture);
    // Asks for the one repaint, and the picture repaints each drawing operation again.
    ~PathRepaint();
    PathRepaint(const PathRepaint&) = delete;
    PathRepaint& operator=(const PathRepaint&) = delete;

  private:
    PictureBox& picture_;
    QPoint inset_; // where the drawing area starts inside the picture (its border)
    QRect touched_;
};

} // namespace qx
