#include "scroll_bar.h"

#include <QKeyEvent>

namespace qx {
namespace {

// Qt's scroll bar leaves the arrow keys to the widget it scrolls; these bars are value
// controls of their own, so the arrows step them as the old scroll bars did.
class SteppingScrollBar final : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        default:
            QScrollBar::keyPressEvent(e);
        }
    }
};

} // namespace

QScrollBar* makeScrollBar(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum,
                          int smallStep, int largeStep) {
    QScrollBar* bar = new SteppingScrollBar(orientation, parent);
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
