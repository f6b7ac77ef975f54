// A letter of an axis word spelt down the window ("SPEED", one letter a label): seen, but
// not read, since the word's first letter gives a screen reader the whole word.
#pragma once

#include <QLabel>

namespace qx {

class WheelAxisLetter : public QLabel {
    Q_OBJECT
  public:
    WheelAxisLetter(const QString& letter, QWidget* parent);
};

} // namespace qx
