// What every simulation window does the same way: a fixed size in twips, centred on the
// screen when it opens, and Exit bringing the launcher back to the front.
#pragma once

#include <QString>

class QWidget;

namespace qx {

// Makes `window` a fixed-size top-level window of the given client size in twips.
void setupFixedWindow(QWidget* window, const QString& title, int widthTwips, int heightTwips);
// Left = (screen width - window width) / 2, Top likewise.
void centreOnScreen(QWidget* window);
// Brings the launcher to the front (after a window's Exit).
void showLauncher(QWidget* launcher);
// Sets the application font used by labels when a Part names "Arial".
QString arialFamily();
QString courierFamily();

} // namespace qx
