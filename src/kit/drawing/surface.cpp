/*
 * Turns the public drawing calls into calls on the virtual draw functions, filling in a missing
 * colour, the pen and the fill from stored state; most then move the current point, but polygon()
 * and paintPicture() leave it. Implementations can map user coordinates with toDevice(), which
 * stretches the scale's rectangle over deviceSize(). A zero width_ marks the pixel scale, where
 * user and device units are the same. Text sizes are converted to positive user lengths, so
 * print() and printInline() take their direction from the scale's sign.
 */
#include "surface.h"

#include <cmath>

namespace qx {

void Surface::scale(double x1, double y1, double x2, double y2) {
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
    // Zero would also be read as the pixel scale, so scale(5, 0, 5, 10) must not leave it here.
    if (width_ == 0) width_ = 1e-9; // a degenerate scale still maps somewhere finite
    if (height_ == 0) height_ = 1e-9;
    curX_ = x1;
    curY_ = y1;
}

void Surface::scalePixels() {
    left_ = top_ = width_ = height_ = 0;
    curX_ = curY_ = 0;
}

QPointF Surface::toDevice(double x, double y) const {
    if (width_ == 0) return {x, y};
    const QSizeF d = deviceSize();
    // On a device 1100 high with scale(0, 10, 10, 0), height_ is -10 and y = 2.5 lands at (2.5 -
    // 10) * 1100 / -10 = 825, so a larger y is higher up.
    return {(x - left_) * d.width() / width_, (y - top_) * d.height() / height_};
}

QPointF Surface::toUser(QPointF p) const {
    if (width_ == 0) return p;
    const QSizeF d = deviceSize();
    return {left_ + p.x() * width_ / d.width(), top_ + p.y() * height_ / d.height()};
}

double Surface::deviceToUserX(double dx) const {
    // A length has no origin, so only the ratio counts; the result takes the sign of width_.
    return width_ == 0 ? dx : dx * width_ / deviceSize().width();
}

double Surface::deviceToUserY(double dy) const {
    return height_ == 0 ? dy : dy * height_ / deviceSize().height();
}

PenState Surface::pen(std::optional<QColor> color) const {
    return {color.value_or(fore_), drawWidth_, drawStyle_};
}

void Surface::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    drawLine({x1, y1}, {x2, y2}, pen(color));
    curX_ = x2;
    curY_ = y2;
}

void Surface::lineTo(double x, double y, std::optional<QColor> color) {
    line(curX_, curY_, x, y, color);
}

void Surface::box(double x1, double y1, double x2, double y2, std::optional<QColor> color,
                  BoxMode mode) {
    const PenState p = pen(color);
    FillState f = fill_;
    // f is a copy, so the solid fill holds for this box alone and the stored fill state stays.
    if (mode == BoxMode::Filled) f = {FillStyle::Solid, p.color};
    drawBox({x1, y1}, {x2, y2}, p, f);
    curX_ = x2;
    curY_ = y2;
}

void Surface::circle(double x, double y, double radius, std::optional<QColor> color) {
    drawCircle({x, y}, std::fabs(radius), pen(color), fill_);
    curX_ = x;
    curY_ = y;
}

void Surface::pset(double x, double y, std::optional<QColor> color) {
    drawPoint({x, y}, color.value_or(fore_));
    curX_ = x;
    curY_ = y;
}

void Surface::print(const QString& text) {
    if (!text.isEmpty()) drawText({curX_, curY_}, text, font_, fore_);
    curX_ = width_ == 0 ? 0 : left_;
    // An empty text draws nothing but still moves down a line, since textHeight() measures an "X"
    // for it. With a negative height_, down means a smaller y.
    curY_ += height_ < 0 ? -textHeight(text) : textHeight(text);
}

void Surface::printInline(const QString& text) {
    if (!text.isEmpty()) drawText({curX_, curY_}, text, font_, fore_);
    curX_ += width_ < 0 ? -textWidth(text) : textWidth(text);
}

double Surface::textWidth(const QString& text) const {
    return std::fabs(deviceToUserX(deviceTextSize(text, font_).width()));
}

double Surface::textHeight(const QString& text) const {
    return std::fabs(
        deviceToUserY(deviceTextSize(text.isEmpty() ? QStringLiteral("X") : text, font_).height()));
}

void Surface::cls() {
    clear(back_);
    curX_ = width_ == 0 ? 0 : left_;
    curY_ = height_ == 0 ? 0 : top_;
}

void Surface::polygon(const QPolygonF& devicePoints) {
    drawPolygon(devicePoints, pen({}), fill_);
}

void Surface::paintPicture(const QImage& image, double x, double y, double w, double h) {
    drawPicture(image, {x, y}, {w, h});
}

} // namespace qx
