// An accessibility factory that gives silent labels an interface screen readers skip.
#include "silent_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qx {
namespace {

class SilentInterface : public QAccessibleWidget {
  public:
    explicit SilentInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// Asked with the most derived class name first, so it answers before Qt's own for labels.
QAccessibleInterface* silentFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(SilentLabel::staticMetaObject.className()))
        return new SilentInterface(static_cast<SilentLabel*>(object));
    return nullptr;
}

} // namespace

SilentLabel::SilentLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(silentFactory);
        return true;
    }();
    (void)installed;
}

} // namespace qx
