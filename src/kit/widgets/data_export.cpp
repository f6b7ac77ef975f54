/*
 * Adds an export menu to a widget and carries out its two commands. attachDataExport keeps copies
 * of the services and the source in a lambda that builds and runs the menu; a context-menu request
 * and an event filter for Shift+F10 both lead to that lambda. The table and the picture are asked
 * for when a command is chosen, so they show the model as it is then.
 */
#include "data_export.h"

#include "atomic_file.h"
#include "output_file.h"
#include "paths.h"
#include "picture_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>

namespace qx {
namespace {

// Shift+F10 is the other keyboard way to a context menu; Qt leaves it to the program.
class ShiftF10Filter final : public QObject {
  public:
    ShiftF10Filter(QObject* parent, std::function<void()> onKey)
        : QObject(parent), onKey_(std::move(onKey)) {}

  protected:
    // Runs before the target's own handling; returning true keeps Shift+F10 from it, while other
    // events pass on.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_F10 && (k->modifiers() & Qt::ShiftModifier)) {
                onKey_();
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    std::function<void()> onKey_;
};

} // namespace

// A picture box gives its own image, without the border and dashed focus frame its paintEvent
// adds; another widget is rendered as it looks, children included.
QImage controlPicture(QWidget* target) {
    if (auto* picture = qobject_cast<PictureBox*>(target)) return picture->image();
    return target->grab().toImage();
}

QString saveCsvTable(const Services& services, QWidget* parent, const QString& folder,
                     const QString& simulation, const CsvTable& table) {
    const QString title = parent ? parent->window()->windowTitle() : simulation;
    const QString path =
        freeOutputPath(folder, simulation, QDateTime::currentDateTime(), QStringLiteral("csv"));
    const std::string text = toCsv(table);
    QString error;
    // Without dialogs the returned path is the caller's only sign of success or failure.
    if (!writeFileAtomically(path, QByteArray::fromStdString(text), error)) {
        if (services.dialogs)
            services.dialogs->critical(
                parent, title,
                QCoreApplication::translate("DataExport", "The data could not be saved in\n%1\n%2")
                    .arg(path, error));
        return {};
    }
    if (services.dialogs)
        services.dialogs->information(
            parent, title,
            QCoreApplication::translate("DataExport", "The data was saved in\n%1").arg(path));
    return path;
}

// Call this once for a target: a second call leaves the first connection standing, and one right
// click would then open two menus in turn.
void attachDataExport(QWidget* target, const Services& services, DataExport source) {
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    if (target->focusPolicy() == Qt::NoFocus) target->setFocusPolicy(Qt::TabFocus);
    const auto show = [target, services, source](QPoint at, bool byKeyboard) {
        QMenu menu(target);
        QAction* save =
            menu.addAction(QCoreApplication::translate("DataExport", "&Save Data as CSV"));
        QAction* copy = menu.addAction(QCoreApplication::translate("DataExport", "&Copy Picture"));
        // Without a table function the entry is greyed, so an empty function is not called.
        save->setEnabled(static_cast<bool>(source.table));
        QObject::connect(save, &QAction::triggered, target, [=] {
            saveCsvTable(services, target, BasePath(), source.simulation, source.table());
        });
        QObject::connect(copy, &QAction::triggered, target, [=] {
            QApplication::clipboard()->setImage(source.picture ? source.picture()
                                                               : controlPicture(target));
        });
        // Opened from the keyboard, the menu starts on its first entry so Return chooses it.
        menu.exec(target->mapToGlobal(at), byKeyboard ? save : nullptr);
    };
    // The right button and the Menu key arrive as a context-menu request.
    QObject::connect(
        target, &QWidget::customContextMenuRequested, target, [target, show](QPoint at) {
            // The Menu key asks for the menu where the mouse is not.
            const bool byKeyboard = !target->rect().contains(target->mapFromGlobal(QCursor::pos()));
            show(at, byKeyboard);
        });
    // The target owns the filter, so the pointer captured here does not outlive it.
    target->installEventFilter(
        new ShiftF10Filter(target, [target, show] { show(target->rect().center(), true); }));
}

} // namespace qx
