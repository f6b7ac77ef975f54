// Artwork drawn with QPainter. Sprites are painted without antialiasing on a
// transparent image and then split into sprite and mask, so the AND/OR composition
// leaves no fringe.
#include "sims/lander/lander_artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cstdint>
#include <functional>

namespace qx {
namespace {

using Painting = std::function<void(QPainter&)>;

// Paints on a transparent canvas, then sorts each pixel by alpha into one of the two images.
// ANDing the mask keeps the background where it is white and blackens it where it is black; ORing
// the sprite then adds colour only in the blackened part. This needs sprite and mask to be exact
// opposites, which is why one test decides both.
MaskedSprite makeSprite(QSize size, const Painting& paint) {
    QImage shape(size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so without this fill unpainted pixels could come
    // out opaque.
    shape.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read back below.
        QPainter p(&shape);
        paint(p);
    }
    MaskedSprite s{QImage(size, QImage::Format_RGB32), QImage(size, QImage::Format_RGB32)};
    for (int y = 0; y < size.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(shape.constScanLine(y));
        auto* spr = reinterpret_cast<QRgb*>(s.sprite.scanLine(y));
        auto* msk = reinterpret_cast<QRgb*>(s.mask.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Half coverage or more counts as opaque. A pixel of alpha 200 becomes fully solid and
            // one of 100 vanishes, so there are no partly transparent edges.
            const bool opaque = qAlpha(src[x]) >= 128;
            spr[x] = opaque ? (src[x] | 0xff000000u) : qRgb(0, 0, 0);
            msk[x] = opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return s;
}

// A small fixed generator so the stars and craters are the same on every run.
class ArtRandom {
  public:
    // Returns 0 to n - 1; n must be above zero because it is the divisor. The state wraps round as
    // an unsigned number, and the upper 16 bits are used because the low bits of such a generator
    // repeat quickly.
    int below(int n) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(n));
    }

  private:
    // Another seed moves all the stars and craters.
    std::uint32_t state_ = 20251221u;
};

// Three ellipses, each smaller and painted over the last, shifted down and right so the rim looks
// thicker at the upper left. With rx 10 and ry 4 the second has radii 8 and 3 and is shifted 2 px
// right, the third 6 and 2, shifted 1 px.
void crater(QPainter& p, int cx, int cy, int rx, int ry) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(112, 112, 116));
    p.drawEllipse(QPoint(cx, cy), rx, ry);
    p.setBrush(QColor(178, 178, 180));
    p.drawEllipse(QPoint(cx + rx / 5, cy + ry / 5), rx * 4 / 5, ry * 4 / 5);
    p.setBrush(QColor(136, 136, 140));
    p.drawEllipse(QPoint(cx + rx / 8, cy + ry / 6), rx * 3 / 5, ry * 3 / 5);
}

// Builds a closed outline from the bottom left, over the peaks, to the bottom right. Peaks are
// heights above baseY, subtracted because y grows downward; count must be at least 2, since count
// - 1 is a divisor.
QPolygon ridge(int width, int baseY, const int* peaks, int count, int bottom) {
    QPolygon poly;
    poly << QPoint(0, bottom);
    // Multiplying before dividing keeps rounding from adding up: with width 640 and 13 peaks,
    // point 5 falls at 3200 / 12 = 266 and the last exactly at 640.
    for (int i = 0; i < count; ++i)
        poly << QPoint(i * width / (count - 1), baseY - peaks[i]);
    poly << QPoint(width, bottom);
    return poly;
}

// Paints from back to front, each layer covering part of the one before. Stars and craters share
// one generator, so an extra draw anywhere shifts everything random after it.
QImage drawBackground() {
    constexpr int w = 640, h = 700;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(0, 0, 0));
    sky.setColorAt(1, QColor(8, 10, 40));
    p.fillRect(img.rect(), sky);

    ArtRandom rnd;
    for (int i = 0; i < 220; ++i) {
        const int x = rnd.below(w), y = rnd.below(600);
        // Grey levels run from 130 to 255, so even the faintest star shows against the sky.
        const int b = 130 + rnd.below(126);
        p.fillRect(x, y, rnd.below(6) == 0 ? 2 : 1, 1, QColor(b, b, b));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The Earth, half lit.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QPoint(520, 96), 26, 26);
    p.setBrush(QColor(60, 160, 80));
    p.drawEllipse(QPoint(512, 90), 9, 12);
    p.setBrush(QColor(235, 235, 245));
    p.drawEllipse(QPoint(526, 80), 8, 4);
    // Alpha 170 of 255 lets a third of the colour through. Shifted 16 px to the right, this shadow
    // leaves a bright crescent on the left.
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawEllipse(QPoint(536, 96), 22, 27);

    static constexpr int far[] = {20, 70, 45, 110, 60, 30, 95, 140, 80, 40, 120, 65, 25};
    p.setBrush(QColor(72, 72, 80));
    // The count passed here must match the length of the peak table.
    p.drawPolygon(ridge(w, 600, far, 13, h));
    static constexpr int near[] = {10, 35, 20, 50, 15, 40, 25, 55, 30, 12};
    p.setBrush(QColor(105, 105, 110));
    p.drawPolygon(ridge(w, 636, near, 10, h));
    // The flat plain along the bottom, where the pad stands.
    QLinearGradient plain(0, 636, 0, h);
    plain.setColorAt(0, QColor(150, 150, 154));
    plain.setColorAt(1, QColor(186, 186, 188));
    p.fillRect(0, 640, w, h - 640, plain);
    p.setBrush(QColor(150, 150, 154));
    // A solid band from 636 to 641 overlaps the first rows of the plain, closing the 4 px between
    // the ridge's base line and the gradient.
    p.drawRect(0, 636, w, 6);
    for (int i = 0; i < 14; ++i) {
        // Radii of 6 to 19 px give heights of 3 to 7, flattened as if seen at a slant.
        const int rx = 6 + rnd.below(14);
        crater(p, rnd.below(w), 650 + rnd.below(44), rx, rx / 3 + 1);
    }
    // These centres lie at 580 to 619, so the craters fall on the ridges and end above the plain.
    for (int i = 0; i < 6; ++i) {
        const int rx = 8 + rnd.below(10);
        crater(p, rnd.below(w), 580 + rnd.below(40), rx, rx / 3 + 1);
    }
    return img;
}

// Nearly all parts mirror about the middle of the 105 px width, so matching x values add up to
// 105, as 26 and 79 do for the outer legs.
void paintLander(QPainter& p) {
    const QColor silver(205, 205, 212), gold(222, 170, 40), dark(70, 70, 76);
    // Legs and feet: the feet rest 20 px above the sprite's bottom edge.
    p.setPen(QPen(silver, 2));
    p.drawLine(26, 66, 8, 93);
    p.drawLine(79, 66, 97, 93);
    p.drawLine(34, 72, 10, 92);
    p.drawLine(71, 72, 95, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    // LanderModel::altitude adds 20 px for the gap below the feet, so moving them means changing
    // that number too.
    p.drawRect(2, 93, 14, 3);
    p.drawRect(89, 93, 14, 3);
    // Engine bell.
    p.setBrush(dark);
    p.drawPolygon(QPolygon({QPoint(46, 74), QPoint(59, 74), QPoint(65, 85), QPoint(40, 85)}));
    // Descent stage.
    p.setBrush(gold);
    // Painted after the legs and the bell so that it hides their upper ends.
    p.drawPolygon(QPolygon({QPoint(30, 50), QPoint(75, 50), QPoint(82, 57), QPoint(82, 68),
                            QPoint(75, 75), QPoint(30, 75), QPoint(23, 68), QPoint(23, 57)}));
    p.setBrush(QColor(180, 130, 20));
    p.drawRect(30, 60, 45, 4);
    // Ascent stage with its windows.
    p.setBrush(silver);
    p.drawPolygon(QPolygon({QPoint(38, 18), QPoint(67, 18), QPoint(76, 30), QPoint(76, 50),
                            QPoint(29, 50), QPoint(29, 30)}));
    p.setBrush(QColor(30, 40, 110));
    p.drawPolygon(QPolygon({QPoint(36, 30), QPoint(48, 26), QPoint(48, 36)}));
    p.drawPolygon(QPolygon({QPoint(69, 30), QPoint(57, 26), QPoint(57, 36)}));
    p.setBrush(dark);
    p.drawRect(49, 38, 7, 10);
    // Side thruster blocks and the antenna.
    p.setBrush(QColor(150, 150, 158));
    p.drawRect(24, 44, 6, 7);
    p.drawRect(76, 44, 6, 7);
    p.setPen(QPen(silver, 1));
    p.drawLine(60, 18, 64, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawEllipse(QPoint(65, 5), 4, 3);
}

void paintPad(QPainter& p) {
    const QColor metal(168, 170, 180), dark(88, 90, 100);
    p.setPen(QPen(dark, 2));
    // Five crossed pairs of struts, starting at x = 14, 43, 72, 101 and 130.
    for (int x = 14; x <= 130; x += 29) {
        p.drawLine(x, 38, x + 14, 63);
        p.drawLine(x + 14, 38, x, 63);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    // The deck top is at y = 32, half the sprite's height, which is the line the model measures
    // altitude from.
    p.drawRect(3, 32, 137, 6);
    for (int x = 3; x < 140; x += 12) {
        p.setBrush(QColor(240, 200, 0));
        p.drawRect(x, 38, 6, 4);
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(x + 6, 38, 6, 4);
    }
    p.setBrush(QColor(255, 40, 40));
    p.drawRect(3, 27, 5, 5);
    p.drawRect(135, 27, 5, 5);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(66, 33, 11, 2);
}

// Three nested shapes, the hottest colour last. All begin at y = 0 so that the flame has a flat
// top to join the engine.
void paintFlameV(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 90, 20));
    p.drawPolygon(
        QPolygon({QPoint(1, 0), QPoint(22, 0), QPoint(16, 20), QPoint(12, 31), QPoint(7, 20)}));
    p.setBrush(QColor(255, 210, 40));
    p.drawPolygon(
        QPolygon({QPoint(5, 0), QPoint(18, 0), QPoint(14, 16), QPoint(11, 24), QPoint(9, 16)}));
    p.setBrush(QColor(255, 255, 230));
    p.drawPolygon(QPolygon({QPoint(8, 0), QPoint(15, 0), QPoint(11, 10)}));
}

// The shape tapers to both ends and mirrors about its middle, so one sprite serves either side
// without flipping.
void paintFlameH(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 90, 20));
    p.drawPolygon(QPolygon(
        {QPoint(0, 8), QPoint(9, 2), QPoint(22, 2), QPoint(31, 8), QPoint(22, 13), QPoint(9, 13)}));
    p.setBrush(QColor(255, 210, 40));
    p.drawPolygon(QPolygon({QPoint(5, 8), QPoint(11, 4), QPoint(20, 4), QPoint(26, 8),
                            QPoint(20, 11), QPoint(11, 11)}));
    p.setBrush(QColor(255, 255, 230));
    p.drawRect(12, 6, 8, 3);
}

// A small craft with a flame where that thruster fires.
QPixmap buttonPicture(int side) {
    // The alpha channel is kept here instead of a mask, so the smoothed edges can blend with the
    // button.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(200, 200, 206));
    p.drawRect(11, 6, 10, 8);
    p.setBrush(QColor(222, 170, 40));
    p.drawRect(9, 14, 14, 6);
    p.drawLine(10, 20, 6, 26);
    p.drawLine(22, 20, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 90, 20));
    // The flame is on the side that fires, and the craft is pushed the other way.
    if (side < 0)
        p.drawPolygon(QPolygon({QPoint(9, 9), QPoint(1, 6), QPoint(3, 10), QPoint(1, 14)}));
    if (side > 0)
        p.drawPolygon(QPolygon({QPoint(23, 9), QPoint(31, 6), QPoint(29, 10), QPoint(31, 14)}));
    if (side == 0) p.drawPolygon(QPolygon({QPoint(12, 21), QPoint(20, 21), QPoint(16, 31)}));
    return QPixmap::fromImage(img);
}

} // namespace

// QPixmap needs a running QGuiApplication, so this must not be called before one exists. Each size
// is the canvas its paint function's fixed coordinates were laid out for; a smaller one would cut
// the drawing off.
LanderArtwork LanderArtwork::draw() {
    LanderArtwork a;
    a.background = drawBackground();
    a.lander = makeSprite({105, 115}, paintLander);
    a.pad = makeSprite({143, 64}, paintPad);
    a.flameV = makeSprite({24, 32}, paintFlameV);
    a.flameH = makeSprite({32, 16}, paintFlameH);
    a.buttonLeft = buttonPicture(-1);
    a.buttonUp = buttonPicture(0);
    a.buttonRight = buttonPicture(1);
    return a;
}

} // namespace qx
