#include "scroll_bar.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

// Qt's scroll bar leaves the arrow keys to the widget it scrolls; these bars are value
// controls of their own, so the arrows step them as the old scroll bars did.
class SteppingScrollBar final : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

    std::function<double(int)> shown; // empty: the position is what the window shows
    int decimals = 0;
    double shownValue(int position) const {
        return shown ? shown(position) : static_cast<double>(position);
    }
    QString shownText() const { return QString::number(shownValue(value()), 'f', decimals); }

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

// A scroll bar as a screen reader reads it: its name, and the value the window shows.
class ShownValueAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit ShownValueAccessible(SteppingScrollBar* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar), bar_(bar) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || (t == QAccessible::Description && bar_->shown))
            return bar_->shownText();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return bar_->shownValue(bar_->value()); }
    void setCurrentValue(const QVariant&) override {}
    // Over the whole bar: a shown value need not grow with the position (a distance
    // from another control's place falls, then rises).
    QVariant maximumValue() const override { return extreme(true); }
    QVariant minimumValue() const override { return extreme(false); }
    QVariant minimumStepSize() const override {
        return std::abs(bar_->shownValue(bar_->minimum() + bar_->singleStep()) -
                        bar_->shownValue(bar_->minimum()));
    }

  private:
    double extreme(bool largest) const {
        double v = bar_->shownValue(bar_->minimum());
        for (int p = bar_->minimum() + 1; p <= bar_->maximum(); ++p)
            v = largest ? std::max(v, bar_->shownValue(p)) : std::min(v, bar_->shownValue(p));
        return v;
    }
    SteppingScrollBar* bar_;
};

} // namespace

QAccessibleInterface* scrollBarAccessible(QObject* object) {
    if (auto* bar = dynamic_cast<SteppingScrollBar*>(object)) return new ShownValueAccessible(bar);
    return nullptr;
}

void setShownValue(QScrollBar* bar, std::function<double(int)> shown, int decimals) {
    auto* stepping = dynamic_cast<SteppingScrollBar*>(bar);
    if (!stepping) return;
    stepping->shown = std::move(shown);
    stepping->decimals = decimals;
    bar->setAccessibleDescription(stepping->shownText());
    QObject::connect(bar, &QScrollBar::valueChanged, bar,
                     [stepping] { stepping->setAccessibleDescription(stepping->shownText()); });
}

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
