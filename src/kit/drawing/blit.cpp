/*
 * Paints through a QPainter that lives for one call, turning the raster operation into a
 * composition mode. Copy uses Source, which replaces destination pixels, alpha included, instead
 * of blending.
 */
#include "blit.h"

#include <QPainter>

namespace qx {

void blit(QImage& dst, QPoint to, const QImage& src, QRect from, RasterOp op) {
    if (from.isNull()) from = src.rect();
    QPainter p(&dst);
    switch (op) {
    case RasterOp::Copy:
        p.setCompositionMode(QPainter::CompositionMode_Source);
        break;
    case RasterOp::And:
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case RasterOp::Or:
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    }
    p.drawImage(to, src, from);
}

} // namespace qx
