/*
 * Shared window set-up: fixed sizing from twips, centring, raising the launcher, and the font
 * family names.
 */
#include "window_conventions.h"

#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qx {

void setupFixedWindow(QWidget* window, const QString& title, int widthTwips, int heightTwips) {
    window->setWindowTitle(title);
    // Changing the flags hides a window that is already showing, so this belongs before show().
    window->setWindowFlags((window->windowFlags() | Qt::Window | Qt::MSWindowsFixedSizeDialogHint) &
                           ~Qt::WindowMaximizeButtonHint);
    window->setFixedSize(tw(widthTwips), tw(heightTwips));
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->geometry();
    // Until the window has been shown, its frame size may not include the borders.
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    // The screen's own origin is added for multi-screen desktops: an 800-wide frame on a 1920-wide
    // screen starting at 1920 lands at 2480.
    window->move(avail.x() + (avail.width() - frame.width()) / 2,
                 avail.y() + (avail.height() - frame.height()) / 2);
}

void showLauncher(QWidget* launcher) {
    if (!launcher) return;
    launcher->show();
    launcher->raise();
    launcher->activateWindow();
}

QString arialFamily() {
    return QStringLiteral("Arial");
}
QString courierFamily() {
    return QStringLiteral("Courier New");
}

} // namespace qx
