// Builders for the Probability pages' captioned controls.
#include "sims/probability/page_kit.h"

#include "picture_box.h"
#include "picture_button.h"
#include "twips.h"
#include "window_conventions.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qx::page_kit {

// The size may be fractional, since it is set as a floating-point number of points.
QFont arial(double points, bool bold) {
    QFont f(arialFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The rectangle is measured from the tab control, but a widget's geometry counts from its parent,
// so the page's origin is subtracted, in pixels, after the conversion from twips. With an origin
// of (4, 24), a rectangle at pixel (40, 60) lands at (36, 36). The widget should therefore be a
// direct child of the page.
void placeOnPage(QWidget* w, const PageContext& ctx, int l, int t, int width, int height) {
    w->setGeometry(twRect(l, t, width, height).translated(-ctx.origin));
}

// Placed relative to its parent, without the page origin; for a label directly on a page, call
// placeOnPage() afterwards, as legend() does.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h,
              const QFont& font, Qt::Alignment align) {
    auto* lbl = new QLabel(text, parent);
    lbl->setObjectName(name);
    lbl->setFont(font);
    lbl->setAlignment(align | Qt::AlignVCenter);
    placeTw(lbl, l, t, w, h);
    return lbl;
}

// Sets no position or size: the caller has to place the frame.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setFont(arial(10, true));
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t,
                    int w, int h) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(arial(10, true));
    placeTw(b, l, t, w, h);
    return b;
}

PictureBox* framedPicture(QWidget* page, const PageContext& ctx, const QString& name, int l, int t,
                          int w, int h, const QColor& back) {
    // The border is a frame of its own, so every pixel of it is painted on each repaint.
    auto* border = new QFrame(page);
    border->setObjectName(name + QStringLiteral("Border"));
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    border->setLineWidth(2);
    placeOnPage(border, ctx, l, t, w, h);
    auto* picture = new PictureBox(border, back);
    picture->setObjectName(name);
    // The picture is a child of the border, so the border's contents rectangle is already in its
    // coordinates. The border needs its line width and size first: at 200 by 100 pixels, it leaves
    // 196 by 96 at (2, 2).
    picture->setGeometry(border->contentsRect());
    return picture;
}

void helpAndExit(QWidget* parent, const PageContext& ctx, int index, int l, int t) {
    QPushButton* help = button(parent, QStringLiteral("cmdSHelp_%1").arg(index),
                               QStringLiteral("&Help"), l, t, 1275, 495);
    // The callback is copied when the button is built, so the context need not outlive this call,
    // but help and exit must already be set in it.
    QObject::connect(help, &QPushButton::clicked, parent, [h = ctx.help] { h(); });
    auto* exit = new PictureButton(QStringLiteral("E&xit"), parent);
    exit->setObjectName(QStringLiteral("cmdExit_%1").arg(index));
    exit->setFont(arial(10, true));
    // 1380 is the Help button's width of 1275 plus a gap of 105.
    placeTw(exit, l + 1380, t, 1275, 495);
    QObject::connect(exit, &QPushButton::clicked, parent, [e = ctx.exit] { e(); });
}

void focusIfShown(QWidget* w) {
    // A widget counts as visible only if all its ancestors are shown too, so one on an unselected
    // tab is skipped.
    if (w->isVisible()) w->setFocus();
}

void legend(QWidget* page, const PageContext& ctx, int l, int t) {
    const auto stroke = [&](const QString& name, const QColor& colour, int left) {
        auto* line = new QWidget(page);
        line->setObjectName(name);
        // A plain widget paints its palette's window colour only with this switched on; without it
        // the stroke would not show.
        line->setAutoFillBackground(true);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, colour);
        line->setPalette(pal);
        // 135 plus half the stroke's height of 30 is 150, the middle of the 300-twip label beside
        // it.
        placeOnPage(line, ctx, left, t + 135, 360, 30);
    };
    stroke(QStringLiteral("linActual"), Qt::black, l);
    // The zero position is a placeholder, replaced by placeOnPage() below.
    QLabel* actual = label(page, QStringLiteral("lblLegendActual"), QStringLiteral("Actual"), 0, 0,
                           855, 300, arial(9));
    placeOnPage(actual, ctx, l + 420, t, 855, 300);
    stroke(QStringLiteral("linTheory"), QColor(255, 0, 0), l + 1320);
    QLabel* theory = label(page, QStringLiteral("lblLegendTheory"), QStringLiteral("Theory"), 0, 0,
                           855, 300, arial(9));
    placeOnPage(theory, ctx, l + 1740, t, 855, 300);
}

} // namespace qx::page_kit
