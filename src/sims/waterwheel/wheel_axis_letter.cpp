#include "sims/waterwheel/wheel_axis_letter.h"

#include <QAccessibleWidget>

namespace qx {
namespace {

// A plain widget's interface, which knows nothing of the label's text, reporting the
// letter as not shown: assistive technology passes over it.
class UnreadLetter final : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.invisible = true;
        return shown;
    }
};

// Asked with the most derived class name first, before Qt's own interface for labels.
QAccessibleInterface* unreadLetterFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(WheelAxisLetter::staticMetaObject.className())) return nullptr;
    return new UnreadLetter(static_cast<QWidget*>(object), QAccessible::StaticText);
}

} // namespace

WheelAxisLetter::WheelAxisLetter(const QString& letter, QWidget* parent) : QLabel(letter, parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(unreadLetterFactory), true);
    (void)factoryInstalled;
}

} // namespace qx
