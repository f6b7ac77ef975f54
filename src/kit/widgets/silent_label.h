// A label a screen reader skips (a letter of a word spelt down the window, whose first
// letter carries the whole word).
#pragma once

#include <QLabel>

namespace qx {

// Stays on the screen but reports itself invisible and nameless to assistive
// technology.
class SilentLabel : public QLabel {
    Q_OBJECT
  public:
    SilentLabel(const QString& text, QWidget* parent);
};

} // namespace qx
