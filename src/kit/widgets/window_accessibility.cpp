#include "window_accessibility.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

namespace qx {
namespace {

QAccessibleInterface* windowAsFrame(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !w->isWindow() || qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w))
        return nullptr;
    // Only plain widgets made top-level windows: menus, tool tips and the like keep theirs.
    if (w->windowType() != Qt::Window) return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

} // namespace

void installWindowAccessibility() {
    QAccessible::installFactory(windowAsFrame);
}

} // namespace qx
