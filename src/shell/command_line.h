// What Quorvex does before it opens a window: answers --help and --version on the
// terminal, refuses unknown options, leaves Qt's own options to Qt, and says plainly
// when there is no desktop to show its windows on.
#pragma once

#include <QStringList>

class QTranslator;
#include <functional>
#include <optional>

namespace qx {

// What the command line chose for the run that goes on.
struct CommandLineChoices {
    QString language; // --language CODE, empty when not given
};

// Returns the exit status when the program should end now, or nothing to go on (with
// `choices` filled in). `languages` are the translations shipped, for --help; what it
// prints is in the language of `speaking` (English without one): it runs before the
// application, so before any translator can be installed.
std::optional<int> handleCommandLine(int argc, char** argv, const QStringList& languages = {},
                                     CommandLineChoices* choices = nullptr,
                                     const QTranslator* speaking = nullptr);

// The CODE of "--language CODE" or "--language=CODE" among the arguments, or empty.
QString requestedLanguage(int argc, char** argv);

// The arguments without Qt's own options ("-display :1", "--style=fusion", "-reverse"
// ...), which QApplication reads itself: what is left is ours to parse.
QStringList withoutQtOptions(const QStringList& arguments);

// Quiets the sound back end's start-up complaints when there is no sound server, turns
// Qt's abort on an unreachable display into the same plain message as no display at all,
// and calls `onDisplayLost` once when the connection to the display breaks (Qt would end
// the program right after): every other message still reaches the terminal.
void installProgramMessageHandler(std::function<void()> onDisplayLost);

} // namespace qx
