#include "sims/pendulum/pendulum_frame.h"

#include "blit.h"
#include "twin_picture.h"

#include <cstring>

namespace qx::pendulum_drawing {

void presentFrame(TwinPicture& twin) {
    // The raster painter draws straight into the buffer's image, so its pixels are the
    // finished frame while the painter stays open.
    const QImage& frame = twin.buffer().pixels();
    PictureSurface& shown = twin.visible()->surface();
    QImage& image = shown.image();
    const qsizetype row = frame.bytesPerLine();
    if (image.format() == frame.format() && image.size() == frame.size() &&
        image.bytesPerLine() == row) {
        // Row by row, as a painter copies between images of one format.
        uchar* to = image.bits();
        for (int y = 0; y < frame.height(); ++y)
            std::memcpy(to + y * row, frame.constScanLine(y), static_cast<size_t>(row));
    } else {
        blit(image, {0, 0}, frame);
    }
    shown.notifyChanged();
}

} // namespace qx::pendulum_drawing
