// What the four pages of the Probability window share: the services and settings, the
// "opening" flag, the window's Help and Exit, and small builders that put captioned
// controls at their twips places.
#pragma once

#include "services.h"

#include <QPoint>
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace qx {

class PictureBox;

struct PageContext {
    SimContext sim;
    const bool* loading = nullptr; // true while the window is opening
    std::function<void()> help;    // any page's Help
    std::function<void()> exit;    // any page's Exit
    QPoint origin;                 // the page's top-left within the tab control, pixels
    SoundBuffer ding;              // "ding.wav"
    SoundBuffer boing;             // "boing.wav"

    bool opening() const { return loading && *loading; }
};

namespace page_kit {

QFont arial(double points, bool bold = false);

// Places `w` on a page at a rectangle given in twips from the tab control's top-left.
void placeOnPage(QWidget* w, const PageContext& ctx, int l, int t, int width, int height);

QLabel* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h,
              const QFont& font, Qt::Alignment align = Qt::AlignLeft);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t,
                    int w, int h);
// A picture with a sunken 2-pixel border around it, at a twips rectangle on the page;
// the drawing area is the inside of the border.
PictureBox* framedPicture(QWidget* page, const PageContext& ctx, const QString& name, int l, int t,
                          int w, int h, const QColor& back);
// The page's Help (cmdSHelp(index)) and Exit (3-D button cmdExit(index)), side by side.
void helpAndExit(QWidget* parent, const PageContext& ctx, int index, int l, int t);
// Moves the keyboard focus to `w` only while its page is the one shown: a run that ends
// on a page in the background must not take the keys from the page the user works on.
void focusIfShown(QWidget* w);
// The "Actual" (black) and "Theory" (red) legend beside a plot title.
void legend(QWidget* page, const PageContext& ctx, int l, int t);

} // namespace page_kit
} // namespace qx
