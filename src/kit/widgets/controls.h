// Builders for the controls of the simulation windows, each placed at a twips rectangle
// and named as the window's layout names it (tests find controls by that name). Every
// control a builder makes can be read by a screen reader, and wherever a builder fixes a
// background colour it fixes the text colour too, so a dark desktop theme stays readable.
#pragma once

#include "fitting_text.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qx {

class PictureBox;
class PictureButton;
class SpinButton;

// A control's place: left, top, width and height in twips within its parent.
struct TwRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The name of element `index` of a control array: "lblValue_1".
QString indexedName(const char* name, int index);

QFont arialFont(double points, bool bold = false);
QFont courierFont(double points, bool bold = false);

// A caption.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, TwRect at,
                  const QFont& font, Qt::Alignment align = Qt::AlignLeft);

// A word spelt down the column `at`, one label a letter, the letters centred in it, each
// at most `letterHeight` high and closer together where the word (a translation) is too
// long for the column. A screen reader reads the word once, on its first letter; the
// others are silent. `nameOf(k)` names the label of letter k.
void spellDown(QWidget* parent, const QString& word, TwRect at, int letterHeight, const QFont& font,
               const std::function<QString(int)>& nameOf);

// A sunken box showing a value, black on white whatever the theme. A screen reader reads
// its caption and value together ("Length (cm) 100").
class ValueLabel : public FittingLabel {
    Q_OBJECT
  public:
    ValueLabel(const QString& caption, QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // Sets the text only when it changed (a repaint and a screen-reader event otherwise).
    void setValue(const QString& value);

  private:
    void updateAccessibleName();
    QString caption_;
};

ValueLabel* makeValueLabel(QWidget* parent, const QString& name, const QString& caption, TwRect at,
                           const QFont& font, Qt::Alignment align = Qt::AlignHCenter);

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, TwRect at);
PictureButton* makePictureButton(QWidget* parent, const QString& name, const QString& caption,
                                 TwRect at);

// A frame with a caption (the old frame control).
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, TwRect at);

// A raised 3-D panel (the old panel control) to hold other controls.
QFrame* makePanel(QWidget* parent, const QString& name, TwRect at);

// Option buttons in a frame; `onChosen` gets the index of the option chosen (by a click,
// an arrow key or a screen reader's Toggle). The group is one tab stop, at the checked
// option; the arrow keys choose the next or previous one.
struct OptionLayout {
    QString name;
    QString caption;
    TwRect at; // within the frame
};
struct OptionGroup {
    QGroupBox* frame = nullptr;
    std::vector<QRadioButton*> options;
    QButtonGroup* group = nullptr;
    void select(int index) const; // checks option `index` without calling `onChosen`
};
OptionGroup makeOptionGroup(QWidget* parent, const QString& name, const QString& caption, TwRect at,
                            std::initializer_list<OptionLayout> options,
                            std::function<void(int)> onChosen);

// Draws the ring of an option button or check box so that it shows, 3:1 against the
// window on a light or a dark theme. The option groups' buttons have it; a check box made
// elsewhere calls it.
void keepIndicatorVisible(QAbstractButton* button);

// A picture box with the old sunken border (drawn by the picture itself, so every border
// pixel is painted on each repaint); its drawing area is the inside of the border.
// `accessibleName` says what it shows.
PictureBox* makePicture(QWidget* parent, const QString& name, TwRect at,
                        const QColor& back = Qt::white, bool border = true,
                        const QString& accessibleName = {});

// A line control: a one-colour strip over a picture or a window that stays when the
// picture is cleared and lets the mouse through. Place it with placeLine. A dotted or
// dashed one is painted as a one-pixel line along its length, sharp at any pixel ratio.
QWidget* makeLine(QWidget* parent, const QString& name, const QColor& colour,
                  Qt::PenStyle style = Qt::SolidLine);
// Puts a line control from (x1, y1) to (x2, y2), device pixels of its parent, `width`
// pixels thick; only horizontal and vertical lines.
void placeLine(QWidget* line, int x1, int y1, int x2, int y2, int width = 1);
// A shape control: a filled rectangle of one colour at a twips place.
QWidget* makeBox(QWidget* parent, const QString& name, const QColor& colour, TwRect at);

// A scroll bar that takes the keyboard focus in tab order (arrows and Page Up/Down step
// it) and is read by its caption.
QScrollBar* makeScrollBar(QWidget* parent, const QString& name, const QString& caption,
                          Qt::Orientation orientation, TwRect at, int minimum, int maximum,
                          int smallStep, int largeStep, std::function<void(int)> onValue);

// Spin arrows for the value a caption names: "Increase Length", "Decrease Length".
SpinButton* makeSpinButton(QWidget* parent, const QString& name, const QString& caption,
                           Qt::Orientation orientation, TwRect at, std::function<void()> onUp,
                           std::function<void()> onDown);

} // namespace qx
