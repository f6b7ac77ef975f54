// Painting the Rocketry pictures.
#include "sims/rocketry/rocketry_artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace qx {
namespace {

// Draws the pictures with QPainter calls alone, in two ways. The rocket, smoke and parachute are
// laid out in fractions of the width and height they are given, and SkyPicture picks one by its
// kind and passes its current size, so a resized widget gets a rescaled picture. The launch
// button's pictures use fixed coordinates on a 32 x 32 grid that blankPicture maps to the real
// pixels. Within each picture later shapes cover earlier ones, so the drawing order matters.
void paintRocket(QPainter& p, double w, double h) {
    const double body = 0.44 * w, left = (w - body) / 2;
    // Fins first, behind the body.
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    QPainterPath fins;
    fins.moveTo(left, h * 0.72);
    fins.lineTo(0, h);
    fins.lineTo(left, h * 0.94);
    fins.moveTo(left + body, h * 0.72);
    fins.lineTo(w, h);
    fins.lineTo(left + body, h * 0.94);
    p.drawPath(fins);
    // Nose cone and body.
    QPainterPath nose;
    // Two mirrored curves meet at the tip, and the line between them lies at 22 % of the height,
    // where the body starts.
    nose.moveTo(w / 2, 0);
    nose.cubicTo(left + body, h * 0.08, left + body, h * 0.2, left + body, h * 0.22);
    nose.lineTo(left, h * 0.22);
    nose.cubicTo(left, h * 0.2, left, h * 0.08, w / 2, 0);
    p.setBrush(QColor(200, 0, 0));
    p.drawPath(nose);
    p.setBrush(QColor(235, 235, 235));
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    // The body ends at 98 % of the height and leaves the last 2 % for the dark nozzle drawn at the
    // end.
    p.drawRect(QRectF(left, h * 0.22, body, h * 0.76));
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w / 2, h * 0.36), body * 0.28, body * 0.28);
    p.drawRect(QRectF(left, h * 0.6, body, h * 0.04));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(w / 2 - body * 0.3, h * 0.98, body * 0.6, h * 0.02));
}

void paintSmoke(QPainter& p, double w, double h) {
    p.setPen(Qt::NoPen);
    QPainterPath flame;
    flame.moveTo(w * 0.3, 0);
    // A quadratic curve reaches half the depth of its control point, so the flame ends at 35 % of
    // the height and the core below at 17.5 %.
    flame.quadTo(w * 0.5, h * 0.7, w * 0.7, 0);
    p.setBrush(QColor(255, 160, 0));
    p.drawPath(flame);
    QPainterPath core;
    core.moveTo(w * 0.4, 0);
    core.quadTo(w * 0.5, h * 0.35, w * 0.6, 0);
    p.setBrush(QColor(255, 255, 120));
    p.drawPath(core);
    // The slight transparency lets overlapping puffs show through one another.
    p.setBrush(QColor(170, 170, 170, 220));
    p.drawEllipse(QPointF(w * 0.5, h * 0.62), w * 0.3, h * 0.12);
    p.drawEllipse(QPointF(w * 0.35, h * 0.78), w * 0.3, h * 0.12);
    p.drawEllipse(QPointF(w * 0.62, h * 0.88), w * 0.36, h * 0.11);
}

void paintChute(QPainter& p, double w, double h) {
    const double canopy = h * 0.38;
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    // Shroud lines from the canopy's edge down to the rocket's nose.
    const QPointF nose(w / 2, h);
    for (double x : {0.02 * w, 0.27 * w, 0.5 * w, 0.73 * w, 0.98 * w})
        p.drawLine(QPointF(x, canopy), nose);
    QPainterPath dome;
    dome.moveTo(0.5, canopy);
    // The control points lie above the widget, yet the curve's top stays just inside it, at 0.25 -
    // 0.75 * 0.3 = 0.025 of the canopy height.
    dome.cubicTo(0.5, -canopy * 0.3, w - 0.5, -canopy * 0.3, w - 0.5, canopy);
    // Runs from right to left, because the dome ended at the right edge; the last scallop, i = 1,
    // ends at x = 0.5, where the outline began.
    for (int i = 4; i > 0; --i) // scalloped lower edge
        dome.quadTo(w * (i - 0.5) / 4, canopy * 0.8, w * (i - 1) / 4 + 0.5, canopy);
    p.setBrush(QColor(255, 120, 0));
    p.drawPath(dome);
    p.setBrush(Qt::white);
    QPainterPath stripe;
    stripe.moveTo(w * 0.38, canopy * 0.9);
    stripe.cubicTo(w * 0.4, canopy * 0.1, w * 0.6, canopy * 0.1, w * 0.62, canopy * 0.9);
    stripe.quadTo(w * 0.5, canopy * 0.75, w * 0.38, canopy * 0.9);
    p.drawPath(stripe);
}

QPixmap blankPicture(qreal dpr) {
    // The pixmap holds 32 times the ratio in real pixels, 64 x 64 at ratio 2, while the painter
    // still works in 0 to 32.
    QPixmap pm(QSize(32, 32) * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined until filled.
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

SkyPicture::SkyPicture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // Clicks go through the picture to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SkyPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    switch (kind_) {
    case Rocket:
        paintRocket(p, w, h);
        break;
    case Smoke:
        paintSmoke(p, w, h);
        break;
    case Chute:
        paintChute(p, w, h);
        break;
    }
}

QPixmap goPicture(qreal dpr) {
    QPixmap pm = blankPicture(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 90, 0), 1.5));
    p.setBrush(QColor(0, 170, 0));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    // An arrow pointing up: lift-off.
    QPainterPath arrow;
    arrow.moveTo(16, 6);
    arrow.lineTo(24, 16);
    arrow.lineTo(19, 16);
    arrow.lineTo(19, 26);
    arrow.lineTo(13, 26);
    arrow.lineTo(13, 16);
    arrow.lineTo(8, 16);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return pm;
}

QPixmap stopPicture(qreal dpr) {
    QPixmap pm = blankPicture(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF octagon;
    for (QPointF c : {QPointF(11, 2), QPointF(21, 2), QPointF(30, 11), QPointF(30, 21),
                      QPointF(21, 30), QPointF(11, 30), QPointF(2, 21), QPointF(2, 11)})
        octagon << c;
    // A white rim, as on a road's stop sign: the red alone is too dark on a dark button.
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // No brush is set yet, so this draws the rim alone. Half of the 4.5 pen falls outside the
    // edge, and the narrower dark outline drawn next leaves 1.5 of it white.
    p.drawPolygon(octagon);
    p.setPen(QPen(QColor(110, 0, 0), 1.5));
    p.setBrush(QColor(210, 0, 0));
    p.drawPolygon(octagon);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 13.5, 16, 5));
    return pm;
}

} // namespace qx
