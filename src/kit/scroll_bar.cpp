#include "scroll_bar.h"

namespace qx {

QScrollBar* makeScrollBar(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum,
                          int smallStep, int largeStep) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(smallStep);
    bar->setPageStep(largeStep);
    // Dragging reports every position, as the old scroll event did.
    bar->setTracking(true);
    return bar;
}

void onScrollBarValue(QScrollBar* bar, QObject* context, std::function<void(int)> onValue) {
    QObject::connect(bar, &QScrollBar::valueChanged, context, std::move(onValue));
}

} // namespace qx
