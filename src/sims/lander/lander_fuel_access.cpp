// An accessibility factory that reads a marked gauge panel as a progress bar.
#include "sims/lander/lander_fuel_access.h"

#include "gauge_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qx {
namespace {

// Marks chosen gauges with a property and lets an accessibility factory answer for those alone.
// Each reading is taken live from the panel, so no copy of the percentage can go stale.
constexpr const char* kProgress = "qxReadAsProgress";

class GaugeProgress : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit GaugeProgress(GaugePanel* g) : QAccessibleWidget(g, QAccessible::ProgressBar) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the conversion to void*, because the value interface is a
        // second base at a different address.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QStringLiteral("%1%").arg(gauge()->floodPercent());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->floodPercent(); }
    void setCurrentValue(const QVariant&) override {} // read only
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    GaugePanel* gauge() const { return static_cast<GaugePanel*>(widget()); }
};

QAccessibleInterface* gaugeFactory(const QString& className, QObject* object) {
    // Returning null for everything else leaves those objects to Qt's other factories.
    if (className == QLatin1String(GaugePanel::staticMetaObject.className()) &&
        object->property(kProgress).toBool())
        return new GaugeProgress(static_cast<GaugePanel*>(object));
    return nullptr;
}

} // namespace

void readGaugeAsProgress(GaugePanel* gauge) {
    // The static runs its initialiser once, so marking several gauges installs one factory.
    static const bool installed = [] {
        QAccessible::installFactory(gaugeFactory);
        return true;
    }();
    (void)installed;
    // Qt caches interfaces, so mark the gauge before it is first queried.
    gauge->setProperty(kProgress, true);
}

} // namespace qx
