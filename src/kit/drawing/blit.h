// Block copies between pictures with the old raster operations. A masked sprite is
// composed by AND-ing its mask (black where the sprite is, white elsewhere) and then
// OR-ing the sprite (black around it).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace qx {

enum class RasterOp { Copy, And, Or };

// Copies `source` rectangle `from` (whole image when null) of `src` to `dst` at `to`.
void blit(QImage& dst, QPoint to, const QImage& src, QRect from = {}, RasterOp op = RasterOp::Copy);

} // namespace qx
