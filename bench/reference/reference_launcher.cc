/*
 * Builds a fixed-size window with the title picture, ten choice buttons in two columns and the
 * Exit and Help buttons. Positions are given in twips and turned into pixels on placing; no button
 * is connected to an action here.
 */
#include "reference_launcher.h"

#include "title_art.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace qxref {
namespace {

// Twips to pixels at 96 dpi, as the suite places its controls.
int px(int twips) {
    // Adding 7 rounds to the nearest pixel for values from 0 up: 615 gives 622 / 15 = 41.
    return (twips + 7) / 15;
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

} // namespace

LauncherReference::LauncherReference(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Quorvex Reference"));
    setFixedSize(554, 251);
    setFont(QFont(QStringLiteral("Arial"), 9));
    auto* image = new QLabel(this);
    image->setPixmap(QPixmap::fromImage(qx::drawTitleArt()));
    place(image, 120, 120, 2370, 2850);
    QFont choice(QStringLiteral("Arial"), 12);
    choice.setBold(true);
    const int tops[5] = {120, 840, 1560, 2280, 3000};
    for (int i = 0; i < 10; ++i) {
        auto* b = new QPushButton(QStringLiteral("Choice %1").arg(i + 1), this);
        b->setFont(choice);
        // The first five go left, the rest right; i = 7 takes tops[2] = 1560, which is 104 pixels.
        place(b, i < 5 ? 2640 : 5520, tops[i % 5], i < 5 ? 2775 : 2655, 615);
    }
    place(new QPushButton(QStringLiteral("E&xit"), this), 240, 3120, 975, 495);
    place(new QPushButton(QStringLiteral("&Help"), this), 1440, 3120, 975, 495);
}

} // namespace qxref
