// What the four pages of the Probability window share: the services, the window's model
// with the way to give it a command, and a canvas that holds the page's controls at the
// layout's places, which are given from the tab control's corner.
#pragma once

#include "services.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;

namespace qx {

class ProbabilityModel;

// A command on the window's model, for instance a page's toggleRun.
using ProbabilityCommand = std::function<void(ProbabilityModel&)>;

struct PageContext {
    SimContext sim;
    const ProbabilityModel* model = nullptr; // the window's, which every page shows
    // Runs a command on the model; the window then shows the model as it stands.
    std::function<void(const ProbabilityCommand&)> command;
};

// Where a page's Help and Exit pair goes: the control holding it and Help's twips place.
struct HelpExitPlace {
    QWidget* parent = nullptr;
    int left = 0, top = 0;
};

// Moves the keyboard focus to `w` only while it is on the page shown.
void focusIfVisible(QWidget* w);
// After a scroll bar moved: the start button `start` takes the keyboard when the mouse
// moved the bar, as it always did; while the keys step the bar, the bar keeps it, so a
// child can press the arrows again and again.
void focusAfterBar(QWidget* start);
// Holds `label` at the size it has. A label whose size may change asks its parent to lay
// out again on every new text; a read-out that changes on every tick need not.
void keepSize(QWidget* label);
// Gives `label` a new text only when it is new: each change is a repaint and a
// screen-reader event, and every page is shown after every command of any page.
void showText(QLabel* label, const QString& text);

// A label showing a count or a value, which a screen reader reads by its caption and
// the text it shows ("Crossed (C) 309"), or by its caption alone while it is empty.
struct Readout {
    QLabel* label = nullptr;
    QString caption;
    // The text and the name, given only when the text is new (and the first time).
    void show(const QString& text) const;
    void show(const std::string& text) const { show(QString::fromStdString(text)); }
};

class ProbabilityPage : public QWidget {
    Q_OBJECT
  public:
    ProbabilityPage(const PageContext& context, const QString& name);

    HelpExitPlace helpExitPlace() const { return helpExit_; }
    // Moves the controls so that the layout's places, measured from the tab control's
    // corner, land where they belong now that the page's own corner (`origin`, within
    // the tab control) is known.
    void placeFrom(QPoint origin);

  protected:
    // The parent of every control placed at a layout place.
    QWidget* canvas() const { return canvas_; }
    const ProbabilityModel& windowModel() const { return *ctx_.model; }
    // One command on the window's model, which is then shown.
    void command(const ProbabilityCommand& c) const { ctx_.command(c); }

    PageContext ctx_;
    HelpExitPlace helpExit_;

  private:
    QWidget* canvas_;
};

} // namespace qx
