#include "reference_launcher.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace qxref {
namespace {

// Twips to pixels at 96 dpi, as the suite places its controls.
int px(int twips) {
    return (twips + 7) / 15;
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// A picture of the title art's size and kind: a gradient, a few shapes and a word.
QImage titlePicture() {
    QImage img(158, 190, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 190);
    sky.setColorAt(0, QColor(10, 20, 70));
    sky.setColorAt(1, QColor(60, 120, 200));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 210));
    p.drawEllipse(QPoint(122, 52), 20, 20);
    p.setBrush(QColor(40, 140, 60));
    p.drawRect(QRect(0, 150, 158, 40));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 240, 120));
    p.drawText(QRect(0, 152, 158, 36), Qt::AlignCenter, QStringLiteral("Reference"));
    return img;
}

} // namespace

LauncherReference::LauncherReference(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Quorvex Reference"));
    setFixedSize(554, 251);
    setFont(QFont(QStringLiteral("Arial"), 9));
    auto* image = new QLabel(this);
    image->setPixmap(QPixmap::fromImage(titlePicture()));
    place(image, 120, 120, 2370, 2850);
    QFont choice(QStringLiteral("Arial"), 12);
    choice.setBold(true);
    const int tops[5] = {120, 840, 1560, 2280, 3000};
    for (int i = 0; i < 10; ++i) {
        auto* b = new QPushButton(QStringLiteral("Choice %1").arg(i + 1), this);
        b->setFont(choice);
        place(b, i < 5 ? 2640 : 5520, tops[i % 5], i < 5 ? 2775 : 2655, 615);
    }
    place(new QPushButton(QStringLiteral("E&xit"), this), 240, 3120, 975, 495);
    place(new QPushButton(QStringLiteral("&Help"), this), 1440, 3120, 975, 495);
}

} // namespace qxref
