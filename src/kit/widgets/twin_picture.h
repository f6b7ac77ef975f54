// Flicker-free drawing: every frame is drawn on a hidden buffer of the visible
// picture's size and coordinate system, then copied onto it in one block.
#pragma once

#include "picture_box.h"

namespace qx {

class TwinPicture {
  public:
    explicit TwinPicture(PictureBox* visible);

    // The hidden buffer, sized like the visible picture (call after layout).
    PictureSurface& buffer();
    // Gives both pictures the same user coordinates.
    void scale(double x1, double y1, double x2, double y2);
    // One block copy of the whole buffer onto the visible picture.
    void present();
    PictureBox* visible() const { return visible_; }

  private:
    PictureBox* visible_;
    PictureSurface hidden_;
};

// Strip chart scroll: the image moves one pixel to the left and the freed right-hand
// column is painted in the background colour.
void scrollStripChart(QImage& image, const QColor& background);

} // namespace qx
