#include "sims/trajectories/trajectories_path_repaint.h"

#include "picture_box.h"

namespace qx {

PathRepaint::PathRepaint(PictureBox& picture) : picture_(picture) {
    PictureSurface& surface = picture.surface();
    const QSize inner = surface.logicalSize();
    inset_ = QPoint((picture.width() - inner.width()) / 2, (picture.height() - inner.height()) / 2);
    surface.setOnChanged([this](const QRect& r) { touched_ |= r; });
}

PathRepaint::~PathRepaint() {
    // What the picture box itself does with a changed rectangle: repaint it, inside its border.
    picture_.surface().setOnChanged(
        [box = &picture_, inset = inset_](const QRect& r) { box->update(r.translated(inset)); });
    picture_.update(touched_.translated(inset_));
}

} // namespace qx
