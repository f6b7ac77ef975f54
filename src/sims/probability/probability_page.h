// What the four pages of the Probability window share: the services and stored
// choices, the "opening" flag, the sounds, and a canvas that holds the page's controls
// at the layout's places, which are given from the tab control's corner.
#pragma once

#include "effects.h"
#include "services.h"

#include <QPoint>
#include <QWidget>
#include <functional>

namespace qx {

class PacedTimer;
struct ProbabilitySettings;

struct PageContext {
    SimContext sim;
    ProbabilitySettings* settings = nullptr; // the window's stored choices
    const bool* loading = nullptr;           // true while the window is opening
    std::function<void(const fx::PlaySound&)> play;
    bool opening() const { return loading && *loading; }
};

// Where a page's Help and Exit pair goes: the control holding it and Help's twips place.
struct HelpExitPlace {
    QWidget* parent = nullptr;
    int left = 0, top = 0;
};

// The page's timer runs while its experiment does.
void runTimer(PacedTimer* timer, bool running);
// Moves the keyboard focus to `w` only while it is on the page shown.
void focusIfVisible(QWidget* w);
// Holds `label` at the size it has. A label whose size may change asks its parent to lay
// out again on every new text; a read-out that changes on every tick need not.
void keepSize(QWidget* label);

class ProbabilityPage : public QWidget {
    Q_OBJECT
  public:
    ProbabilityPage(const PageContext& context, const QString& name);

    HelpExitPlace helpExitPlace() const { return helpExit_; }
    // Moves the controls so that the layout's places, measured from the tab control's
    // corner, land where they belong now that the page's own corner (`origin`, within
    // the tab control) is known.
    void placeFrom(QPoint origin);
    // Writes the page's choices into the settings store.
    void saveSettings() const;

  protected:
    // The parent of every control placed at a layout place.
    QWidget* canvas() const { return canvas_; }
    // Moves the keyboard focus to `w` only while its page is the one shown: a run that
    // ends on a page in the background must not take the keys from the page in use.
    static void focusIfShown(QWidget* w) { focusIfVisible(w); }
    // The focus after a scroll-bar change, except while the window opens.
    void focusUnlessOpening(QWidget* w) const;

    PageContext ctx_;
    HelpExitPlace helpExit_;

  private:
    QWidget* canvas_;
};

} // namespace qx
