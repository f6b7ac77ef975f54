// Scroll bars as the windows use them: a range, small and large steps, and one handler
// for both a finished change and every position while the thumb is dragged.
#pragma once

#include <QScrollBar>

class QAccessibleInterface;
#include <functional>

namespace qx {

QScrollBar* makeScrollBar(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum,
                          int smallStep = 1, int largeStep = 10);

// What a screen reader hears of a bar whose positions stand for other values (Thrust's
// 20..100 for 2.0..10.0 N): `shown` turns a position into the value the window shows,
// with `decimals` places. The bar's accessible value and range are then the shown ones,
// and its description the shown text.
void setShownValue(QScrollBar* bar, std::function<double(int)> shown, int decimals);

// The accessible interface of a bar made here (used by the kit's accessibility factory),
// or null for any other object.
QAccessibleInterface* scrollBarAccessible(QObject* object);

// Calls `onValue` with the position whenever it changes, by clicks, keys or dragging.
void onScrollBarValue(QScrollBar* bar, QObject* context, std::function<void(int)> onValue);

} // namespace qx
