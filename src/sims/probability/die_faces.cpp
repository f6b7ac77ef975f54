// Die faces: the pips sit on a 3 x 3 grid as on a real die.
#include "sims/probability/die_faces.h"

#include <QPainter>
#include <array>
#include <vector>

namespace qx {

QPixmap dieFace(int pips, int side) {
    QPixmap pix(side, side);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    const QRectF body(1.5, 1.5, side - 3, side - 3);
    p.drawRoundedRect(body, side / 8.0, side / 8.0);

    // Grid cells 0..2 across and down; which cells hold a pip for each face.
    using Cell = std::array<int, 2>;
    static const std::array<std::vector<Cell>, 7> kPips = {{
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    }};
    const int face = pips < 1 ? 1 : (pips > 6 ? 6 : pips);
    const double step = body.width() / 4;
    const double radius = side / 11.0;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const Cell& c : kPips[static_cast<size_t>(face)])
        p.drawEllipse(QPointF(body.left() + step * (c[0] + 1), body.top() + step * (c[1] + 1)),
                      radius, radius);
    return pix;
}

} // namespace qx
