// Choosing a red by its contrast with the ground it is printed on.
#include "sims/probability/readable_red.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <cmath>

namespace qx {
namespace {

// The relative luminance of the web's accessibility guidelines, 0 (black) to 1 (white).
double luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

bool readsOn(const QColor& ink, const QColor& ground) {
    const double a = luminance(ink) + 0.05, b = luminance(ground) + 0.05;
    return (a > b ? a / b : b / a) >= 4.5;
}

} // namespace

QColor readableRed(const QColor& ground, const QColor& text) {
    for (const QColor red : {QColor(192, 0, 0), QColor(255, 176, 176)})
        if (readsOn(red, ground)) return red;
    return text;
}

QColor pageGround(const QWidget* w) {
    const QColor window = w->palette().color(QPalette::Window);
    const QTabWidget* tabs = nullptr;
    for (const QWidget* up = w->parentWidget(); up && !tabs; up = up->parentWidget())
        tabs = qobject_cast<const QTabWidget*>(up);
    if (!tabs) return window;
    // The middle of a small page as the style paints it, over the window colour in case
    // the style leaves the page unfilled.
    QImage page(32, 32, QImage::Format_RGB32);
    page.fill(window);
    QPainter painter(&page);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = page.rect();
    tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, tabs);
    painter.end();
    return page.pixelColor(16, 16);
}

} // namespace qx
