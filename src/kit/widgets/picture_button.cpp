#include "picture_button.h"

namespace qx {

// The accessible name is left to Qt, which reads the caption as it stands (without its
// "&"), so a button whose caption changes (Exit becoming Stop) is renamed with it.
PictureButton::PictureButton(const QString& caption, QWidget* parent)
    : FittingPushButton(caption, parent) {}

void PictureButton::setPicture(const QPixmap& picture) {
    setIcon(QIcon(picture));
    setIconSize(picture.deviceIndependentSize().toSize());
}

QString PictureButton::plainCaption(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

} // namespace qx
