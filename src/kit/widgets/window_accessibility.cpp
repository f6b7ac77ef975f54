#include "window_accessibility.h"

#include "picture_box.h"
#include "scroll_bar.h"
#include "spin_button.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

namespace qx {
namespace {

QAccessibleInterface* kitAccessible(const QString&, QObject* object) {
    if (auto* spin = qobject_cast<SpinButton*>(object))
        return new QAccessibleWidget(spin, QAccessible::SpinBox);
    if (QAccessibleInterface* bar = scrollBarAccessible(object)) return bar;
    // A picture (a plot, a board, a grid) is an image, not an unnamed filler: it takes the
    // keyboard for its data menu, and a screen reader reads its name and description.
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !w->isWindow() || qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w))
        return nullptr;
    // Only plain widgets made top-level windows: menus, tool tips and the like keep theirs.
    if (w->windowType() != Qt::Window) return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

} // namespace

void installWindowAccessibility() {
    QAccessible::installFactory(kitAccessible);
}

} // namespace qx
