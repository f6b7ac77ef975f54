/*
 * Paints the title picture with QPainter from back to front, so later shapes cover earlier ones,
 * and keeps the result for later calls. Text is drawn, so a QGuiApplication must exist before the
 * first call.
 */
#include "title_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qx {
namespace {

QImage paintTitleArt() {
    QImage img(158, 190, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 190);
    sky.setColorAt(0, QColor(10, 20, 70));
    sky.setColorAt(1, QColor(60, 120, 200));
    // A new QImage has undefined pixels; this fill covers them all.
    p.fillRect(img.rect(), sky);
    // Stars.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPoint stars[] = {{12, 14}, {40, 8}, {70, 22}, {120, 12}, {146, 30}, {25, 44}, {98, 40}};
    for (QPoint s : stars)
        p.drawEllipse(s, 1, 1);
    // A moon with craters.
    p.setBrush(QColor(235, 235, 210));
    p.drawEllipse(QPoint(122, 52), 20, 20);
    p.setBrush(QColor(200, 200, 175));
    p.drawEllipse(QPoint(115, 47), 4, 4);
    p.drawEllipse(QPoint(128, 60), 3, 3);
    // A rocket climbing on its smoke trail.
    p.setBrush(QColor(240, 240, 240, 200));
    // Each puff lies lower, further left and larger: the first is centred at (34, 120), the last
    // at (22, 160), where the ground painted later hides it.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(34 - i * 3, 120 + i * 10), 5 + i, 4 + i);
    p.save();
    // The rocket is drawn around its own origin, then tilted 20 degrees clockwise; its nose at (0,
    // -26) lands near (53, 68). restore() returns to picture coordinates.
    p.translate(44, 92);
    p.rotate(20);
    p.setBrush(QColor(220, 40, 40));
    QPainterPath body;
    body.moveTo(0, -26);
    body.cubicTo(8, -16, 8, 10, 6, 14);
    body.lineTo(-6, 14);
    body.cubicTo(-8, 10, -8, -16, 0, -26);
    p.drawPath(body);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(0, -6), 3.5, 3.5);
    p.setBrush(QColor(255, 150, 0));
    p.drawPolygon(QPolygonF({QPointF(-5, 14), QPointF(0, 26), QPointF(5, 14)}));
    p.restore();
    // A pendulum on the right.
    p.setPen(QPen(QColor(230, 230, 230), 1.5));
    p.drawLine(QPointF(112, 84), QPointF(126, 132));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 220, 220));
    p.drawEllipse(QPointF(126, 132), 8, 8);
    p.setBrush(QColor(230, 60, 60));
    p.drawRect(QRectF(102, 80, 20, 5));
    // Ground and name.
    p.setBrush(QColor(40, 140, 60));
    p.drawRect(QRect(0, 150, 158, 40));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 240, 120));
    p.drawText(QRect(0, 152, 158, 36), Qt::AlignCenter, QStringLiteral("Quorvex"));
    return img;
}

} // namespace

QImage drawTitleArt() {
    // The icon and the launcher show the same picture: it is painted once.
    static const QImage art = paintTitleArt();
    // QImage shares its pixels until written to, so a caller changing its copy leaves this one
    // intact.
    return art;
}

} // namespace qx
