/*
 * Asks and tells the user things through QMessageBox's static calls, each of which blocks in its
 * own event loop until the box is answered. The questions reduce the pressed button to a bool, so
 * callers never see button codes.
 */
#include "message_dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace qx {

void MessageDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

// No is both the default and the escape button, so Enter, Escape and the close box all return
// false.
bool MessageDialogs::question(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// Only Enter changes here: it answers Yes, while Escape or closing the box still returns false.
bool MessageDialogs::questionYesDefault(QWidget* parent, const QString& title,
                                        const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void MessageDialogs::critical(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

bool MessageDialogs::confirmPrint(QWidget* parent, const QString& title) {
    return QMessageBox::information(
               parent, title,
               QCoreApplication::translate("MessageDialogs",
                                           "Make sure printer is on-line and ready."),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

} // namespace qx
