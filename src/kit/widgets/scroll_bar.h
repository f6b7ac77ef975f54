// Scroll bars as the windows use them: a range, small and large steps, and one handler
// for both a finished change and every position while the thumb is dragged.
#pragma once

#include <QScrollBar>
#include <functional>

namespace qx {

QScrollBar* makeScrollBar(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum,
                          int smallStep = 1, int largeStep = 10);

// Calls `onValue` with the position whenever it changes, by clicks, keys or dragging.
void onScrollBarValue(QScrollBar* bar, QObject* context, std::function<void(int)> onValue);

} // namespace qx
