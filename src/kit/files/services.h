// The outside world of every window, injected so that tests can script and record it:
// message boxes, sound, help, printing, the millisecond clock and random numbers.
#pragma once

#include "clock.h"
#include "random_source.h"
#include "surface.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace qx {

class SettingsStore;

class DialogService {
  public:
    virtual ~DialogService() = default;
    // OK with the information icon.
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    // Yes/No with the question icon, No the default. True for Yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
    // The same with Yes the default, for the one question where a reflexive Enter must
    // not throw work away (getting back a table the program kept).
    virtual bool questionYesDefault(QWidget* parent, const QString& title, const QString& text) {
        return question(parent, title, text);
    }
    // OK with the critical icon.
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    // "Make sure printer is on-line and ready.", OK/Cancel, information icon. True for OK.
    virtual bool confirmPrint(QWidget* parent, const QString& title) = 0;
};

// A sound buffer: a whole wave file in memory; empty means silence.
using SoundBuffer = QByteArray;

// When SoundService::play returns: once the sound has ended (processing no events, so the
// window is held for the length of the sound), or at once while it plays on.
enum class PlayReturn { WhenEnded, AtOnce };

class SoundService {
  public:
    virtual ~SoundService() = default;
    // Stops what is playing, then plays `sound`.
    virtual void play(const SoundBuffer& sound, PlayReturn returns) = 0;
    // Starts `sound` without stopping the one in progress.
    virtual void playAsync(const SoundBuffer& sound) = 0;
    // The system beep.
    virtual void beep() = 0;
};

class HelpService {
  public:
    virtual ~HelpService() = default;
    virtual void showContents() = 0;
    virtual void showTopic(int topic) = 0;
};

enum class PageOrientation { Portrait, Landscape };

// One report being printed. The page surface starts with user coordinates 850 x 1100
// (portrait) or 1100 x 850 (landscape), hundredths of an inch, origin top-left, and the
// font "Courier New" 12 pt.
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    virtual Surface& page() = 0;
    virtual void newPage() = 0;
    // Ends the document. Returns false with `error` set when it could not be printed;
    // `where` tells the user where it went (a PDF file name), empty for a printer.
    virtual bool finish(QString& where, QString& error) = 0;
};

class PrintService {
  public:
    virtual ~PrintService() = default;
    // `reportName` names the document (and the PDF file when there is no printer).
    virtual std::unique_ptr<PrintJob> begin(const QString& reportName,
                                            PageOrientation orientation) = 0;
};

struct Services {
    DialogService* dialogs = nullptr;
    SoundService* sound = nullptr;
    HelpService* help = nullptr;
    PrintService* print = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
};

// What a simulation window is given when the launcher opens it.
struct SimContext {
    Services services;
    SettingsStore* settings = nullptr;
    QWidget* launcher = nullptr;
};

// Puts a new page in its starting state: 850 x 1100 (or 1100 x 850) hundredths of an
// inch from the top-left, "Courier New" 12 pt, black solid one-pixel lines, no fill.
void startPrintPage(Surface& page, PageOrientation orientation);

// A whole report: asks "Make sure printer is on-line and ready." under `title`
// (Cancel prints nothing and returns false), runs `draw` on the page, ends the
// document and tells the user where a PDF went or why printing failed.
bool printReport(const Services& services, QWidget* parent, const QString& title,
                 const QString& reportName, PageOrientation orientation,
                 const std::function<void(PrintJob&)>& draw);

} // namespace qx
