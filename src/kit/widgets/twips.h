// Window and control geometry is given in twips (1/1440 inch). The suite maps them at a
// fixed 15 twips per device-independent pixel, whatever the screen reports, so every
// window has the same layout everywhere; Qt's high-DPI scaling does the rest.
#pragma once

#include <QRect>
#include <QWidget>

namespace qx {

inline constexpr int kTwipsPerPixel = 15;

inline int tw(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}

inline QRect twRect(int left, int top, int width, int height) {
    return {tw(left), tw(top), tw(width), tw(height)};
}

// Places a child control at the given twips rectangle.
inline void placeTw(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twRect(left, top, width, height));
}

} // namespace qx
