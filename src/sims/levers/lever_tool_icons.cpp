// Tool-button pictures: a printer, two arrows, a question mark and a stop sign.
#include "sims/levers/lever_tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace qx {

namespace {

// The drawing and leverToolIconColours share these constants, so a colour changed here changes
// both the picture and the pairs reported for it.
const QColor kOutline(Qt::black);
const QColor kHalo(Qt::white);
const QColor kPaper(Qt::white);
const QColor kPrinterBody(128, 128, 128);
const QColor kArrow(0, 128, 0);
const QColor kHelpDisc(Qt::white);
const QColor kHelpMark(0, 0, 128);
const QColor kStopSign(200, 0, 0);
const QColor kStopBar(Qt::white);

// One closed outline and its fill. The order in the vector is the painting order, so a later shape
// covers an earlier one.
struct Shape {
    QPainterPath path;
    QColor fill;
};

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal s, qreal round = 0) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x * s, y * s, w * s, h * s), round * s, round * s);
    return p;
}

QPainterPath polygon(const QPolygonF& points) {
    QPainterPath p;
    p.addPolygon(points);
    p.closeSubpath();
    return p;
}

std::vector<Shape> shapes(int tool, qreal s) {
    switch (tool) {
    // The order makes the paper path: the body starts at 0.4 and hides the end of the upper sheet
    // (down to 0.45), and the lower sheet starts at 0.62, over the body.
    case 0: // printer with a sheet going in and one coming out
        return {{rect(0.3, 0.1, 0.4, 0.35, s), kPaper},
                {rect(0.12, 0.4, 0.76, 0.32, s, 0.05), kPrinterBody},
                {rect(0.3, 0.62, 0.4, 0.25, s), kPaper}};
    case 1:
    case 4: { // arrows: next points right, previous left
        const qreal dir = tool == 1 ? 1 : -1;
        // Mirrors x about the middle for tool 4: the tip at 0.88 lands at 0.12, so one list of
        // points serves both arrows.
        const auto at = [&](qreal x, qreal y) {
            return QPointF(s / 2 + dir * (x - 0.5) * s, y * s);
        };
        return {{polygon({at(0.15, 0.4), at(0.55, 0.4), at(0.55, 0.2), at(0.88, 0.5), at(0.55, 0.8),
                          at(0.55, 0.6), at(0.15, 0.6)}),
                 kArrow}};
    }
    case 2: { // a disc for the question mark
        QPainterPath disc;
        disc.addEllipse(QPointF(s / 2, s / 2), s * 0.4, s * 0.4);
        return {{disc, kHelpDisc}};
    }
    default: { // stop sign
        QPolygonF oct;
        // Starting half a step round, at 22.5 degrees, puts corners at 67.5 and 112.5, level with
        // each other, so the sign has flat sides at the top, bottom, left and right.
        for (int i = 0; i < 8; ++i) {
            const double a = (22.5 + 45.0 * i) * 3.14159265358979 / 180;
            oct << QPointF(s / 2 + s * 0.4 * std::cos(a), s / 2 + s * 0.4 * std::sin(a));
        }
        return {{polygon(oct), kStopSign}};
    }
    }
}

} // namespace

QPixmap leverToolIcon(int tool, int side) {
    constexpr qreal kRatio = 2;
    QPixmap pix(static_cast<int>(side * kRatio), static_cast<int>(side * kRatio));
    // Set before the painter opens, so the drawing below works in 0..side while the pixmap holds
    // twice as many pixels each way.
    pix.setDevicePixelRatio(kRatio);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    const qreal line = s / 16;
    const std::vector<Shape> parts = shapes(tool, s);
    // The halo under every outline first, so it shows only round the picture's edge.
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the path: 3 lines wide it reaches 1.5 outward, and the black outline
    // then covers 0.5 of that, which leaves one line of white.
    p.setPen(QPen(kHalo, 3 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Shape& part : parts)
        p.drawPath(part.path);
    p.setPen(QPen(kOutline, line));
    for (const Shape& part : parts) {
        p.setBrush(part.fill);
        p.drawPath(part.path);
    }
    if (tool == 2) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(static_cast<int>(s * 0.6));
        p.setFont(f);
        p.setPen(kHelpMark);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
    }
    if (tool == 3) {
        p.setPen(QPen(kStopBar, s / 10));
        p.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
    }
    return pix;
}

ToolIconColours leverToolIconColours(int tool) {
    ToolIconColours c{{kOutline, kHalo}, {}};
    if (tool == 2) c.marks.emplace_back(kHelpMark, kHelpDisc);
    if (tool == 3) c.marks.emplace_back(kStopBar, kStopSign);
    return c;
}

} // namespace qx
