// A parameter row: its caption, the sunken box with its value and the spin button or bar
// that changes it, shown together so the three never disagree. The caption also names
// the value box and a bar for a screen reader, and a spin button reads the value with its
// own caption ("Length 103").
#pragma once

#include <QString>

class QLabel;
class QScrollBar;

namespace qx {

class SpinButton;
class ValueLabel;

struct ValueRow {
    QLabel* caption = nullptr; // none where the value box carries the caption itself
    ValueLabel* value = nullptr;
    SpinButton* spin = nullptr; // or
    QScrollBar* bar = nullptr;

    // Shows the row's caption and value (each set only when it changed).
    void show(const QString& captionText, const QString& valueText) const;
    // The control that changes the value takes input or not.
    void setEnabled(bool on) const;
};

} // namespace qx
