// Tool-button pictures: a printer, two arrows, a question mark and a stop sign.
#include "sims/levers/lever_tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace qx {

QPixmap leverToolIcon(int tool, int side) {
    constexpr qreal kRatio = 2;
    QPixmap pix(static_cast<int>(side * kRatio), static_cast<int>(side * kRatio));
    pix.setDevicePixelRatio(kRatio);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    p.setPen(QPen(Qt::black, s / 16));
    switch (tool) {
    case 0: { // printer with a sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.3, s * 0.1, s * 0.4, s * 0.35));
        p.setBrush(QColor(128, 128, 128));
        p.drawRoundedRect(QRectF(s * 0.12, s * 0.4, s * 0.76, s * 0.32), s * 0.05, s * 0.05);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.3, s * 0.62, s * 0.4, s * 0.25));
        break;
    }
    case 1:
    case 4: { // arrows: next points right, previous left
        const qreal dir = tool == 1 ? 1 : -1;
        const auto at = [&](qreal x, qreal y) {
            return QPointF(s / 2 + dir * (x - 0.5) * s, y * s);
        };
        QPolygonF arrow{at(0.15, 0.4), at(0.55, 0.4), at(0.55, 0.2), at(0.88, 0.5),
                        at(0.55, 0.8), at(0.55, 0.6), at(0.15, 0.6)};
        p.setBrush(QColor(0, 128, 0));
        p.drawPolygon(arrow);
        break;
    }
    case 2: { // question mark
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(static_cast<int>(s * 0.75));
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default: { // stop sign
        QPolygonF oct;
        for (int i = 0; i < 8; ++i) {
            const double a = (22.5 + 45.0 * i) * 3.14159265358979 / 180;
            oct << QPointF(s / 2 + s * 0.4 * std::cos(a), s / 2 + s * 0.4 * std::sin(a));
        }
        p.setBrush(QColor(200, 0, 0));
        p.drawPolygon(oct);
        p.setPen(QPen(Qt::white, s / 10));
        p.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
        break;
    }
    }
    return pix;
}

} // namespace qx
