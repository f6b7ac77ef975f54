// Texts that do not fit their place shrink to fit, as a translated caption may be longer
// than the English one the window's layout was made for: a label, a push button, an
// option button, a check box or a frame's title whose text is wider (or taller) than its place
// draws it in a smaller font, down to a floor of 70 % of its size (and never below 6 points); below
// that a label's text, and the caption of a push button tall enough for two lines, wrap; a text
// that still does not fit is elided. The place itself never moves, and what a screen reader
// reads and the tool tip of a shortened text carry the whole text.
#pragma once

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

class QPlainTextEdit;
class QStyleOptionButton;

namespace qx {

// `font` made smaller, in steps of a quarter point, until `text` drawn with `flags`
// fits `room`, but not below the floor; `fits` says whether it fits at the size returned.
QFont fittedFont(const QFont& font, const QString& text, const QRect& room, int flags,
                 bool* fits = nullptr);

// How a fitting widget last drew its text: the share of its font size it drew with,
// whether the text was whole (fitting at that size, or wrapped) or cut with an ellipsis,
// and how much of its place the text wants at full size (1: all of it, in width or
// height). A widget that has not drawn a text yet reads as whole at full size.
struct TextFit {
    qreal scale = 1;
    bool whole = true;
    qreal demand = 0;
};
TextFit shownTextFit(const QWidget* widget);

// Draws a push or option button whose text is fitted into `room`, as its paintEvent.
void drawFittingButton(QAbstractButton* button, QStyleOptionButton& option, const QRect& room,
                       int align, QStyle::ControlElement element);

// Puts `text` into a box of the window's own words (read-only, not wrapped), in its font
// or, when a line is too long for the box, as much smaller as the line needs, down to the
// same floor; the font the box was given first is the full size.
void setFittingPlainText(QPlainTextEdit* box, const QString& text);

class FittingLabel : public QLabel {
    Q_OBJECT
  public:
    explicit FittingLabel(const QString& text, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class FittingPushButton : public QPushButton {
    Q_OBJECT
  public:
    explicit FittingPushButton(const QString& caption, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class FittingRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit FittingRadioButton(const QString& caption, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class FittingCheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit FittingCheckBox(const QString& caption, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A frame whose title shrinks to fit between the frame's corners.
class FittingGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit FittingGroupBox(const QString& title, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qx
