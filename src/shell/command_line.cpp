/*
 * Settles what can be settled before a window opens, and later filters Qt's messages for the rest
 * of the run. handleCommandLine first strips Qt's options from the arguments, parses the
 * remainder, and answers with an exit status or with nothing, which lets the program go on. Both
 * it and the message handler report a missing desktop through the same helper, one from the
 * environment variables and the other when the platform plugin fails. The handler keeps its state
 * in namespace variables, since Qt takes a plain function pointer with no room for user data.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qx {
namespace {

// QGuiApplication's and QApplication's own options, with one dash or two.
const char* const kQtValueOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "style",
    "stylesheet",
    "name",
    "title",
    "qmljsdebugger",
    "fontengine",
    "dialogs",
    "visual",
    "ncols",
    "cmap",
};
// These take no value, so the argument after one of them is kept.
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// `names` is taken by reference, so the arrays above keep their size and can be looped over. The
// match is exact, case included.
bool namedIn(const QString& name, const auto& names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

// The message Quorvex gives whenever it has no desktop to show its windows on.
void sayNoDesktop(const QString& why) {
    std::fprintf(stderr,
                 "quorvex: Quorvex needs a graphical desktop to show its windows, and none "
                 "was found (%s).\n",
                 why.toLocal8Bit().constData());
}

bool hasDisplay() {
    // An unset or empty variable, or one that begins with xcb or wayland, leaves the decision to
    // the two display variables below.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true; // offscreen, vnc, ...: the platform needs no desktop of ours
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler previousHandler = nullptr;
// Emptied when it is called, so it runs at most once.
std::function<void()> displayLost;
// Null means no such failure so far; programHandler tests it to tell a missing display from other
// plugin trouble.
QString unreachableDisplay; // set when the platform plugin could not reach its display

void programHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && (message.startsWith(QLatin1String("PulseAudioService:")) ||
                                 message.contains(QLatin1String("pa_context_connect"))))
        return;
    if (message.startsWith(QLatin1String("could not connect to display"))) {
        // The prefix is 28 characters long; what follows is the display's name, so "could not
        // connect to display :1" leaves ":1". The message itself is held back, because the name
        // goes into the one printed at the fatal message.
        unreachableDisplay = message.mid(28).trimmed();
        return;
    }
    // Dropped only after a failed display connection; a plugin that fails to load for another
    // reason is still reported.
    if (!unreachableDisplay.isNull() &&
        message.startsWith(QLatin1String("Could not load the Qt platform plugin")))
        return;
    if (type == QtFatalMsg && !unreachableDisplay.isNull()) {
        // Qt would abort with advice to reinstall; the desktop is what is missing.
        sayNoDesktop(QStringLiteral("the display %1 does not answer").arg(unreachableDisplay));
        // Ends at once, without running destructors or exit handlers, and before Qt can abort on
        // return from this handler.
        std::_Exit(1);
    }
    // Passed on before the callback runs, so the terminal shows the cause even if the callback
    // takes long.
    if (previousHandler) previousHandler(type, context, message);
    if (message.startsWith(QLatin1String("The X11 connection broke")) && displayLost) {
        // Qt calls exit() right after this message: keep the child's work first.
        const auto keep = std::move(displayLost);
        // Cleared before the call, so a further message about the broken connection, even one sent
        // during keep(), does not start it again.
        displayLost = nullptr;
        keep();
    }
}

} // namespace

QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // The program name, plain arguments and a bare "--" are kept as they are. An option's
        // value gets here only if the option was not one of Qt's, as with the CODE after
        // "--language".
        if (i == 0 || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("--")) {
            ours << a;
            continue;
        }
        QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool valueAttached = equals >= 0;
        // "--style=fusion" is looked up as "style"; as its value is attached, the next argument is
        // not skipped.
        if (valueAttached) name.truncate(equals);
        if (namedIn(name, kQtValueOptions)) {
            // From "quorvex -display :1 --language fr" this drops "-display" and ":1" and leaves
            // "quorvex --language fr". When the option comes last, the extra step merely ends the
            // loop.
            if (!valueAttached) ++i; // its value is the next argument
        } else if (!namedIn(name, kQtFlagOptions)) {
            // Unknown options are kept too, so that the parser can refuse them.
            ours << a;
        }
    }
    return ours;
}

QString requestedLanguage(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        // The first match wins. A "--language" with nothing after it yields no code here;
        // handleCommandLine's parser reports it as an error.
        if (a == "--language" && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
        // "--language=" is 11 characters, so the code starts at index 11.
        if (a.startsWith("--language=")) return QString::fromLocal8Bit(a.mid(11));
    }
    return {};
}

std::optional<int> handleCommandLine(int argc, char** argv, const QStringList& languages,
                                     CommandLineChoices* choices, const QTranslator* speaking) {
    // The texts in the language spoken, else as they stand.
    const auto said = [speaking](const char* text) {
        // A text without a translation comes back empty, and the English one is used.
        const QString translated = speaking ? speaking->translate("CommandLine", text) : QString();
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    };
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(said(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Quorvex: ten science simulations for school children.\n"
        "Start it in the folder that should hold your settings and weather files.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        said(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        said(QT_TRANSLATE_NOOP("CommandLine", "Shows the version and ends.")));
    const QCommandLineOption language(
        QStringLiteral("language"),
        said(QT_TRANSLATE_NOOP("CommandLine", "Speaks CODE instead of the system's language.")),
        QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    // parse() only records errors, unlike process(), which would end the program itself; this way
    // the caller gets status 2.
    if (!parser.parse(withoutQtOptions(args))) {
        std::fprintf(stderr, "quorvex: %s\nTry 'quorvex --help'.\n",
                     parser.errorText().toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(help)) {
        // One arg() call fills in all three descriptions at once, so a "%1" inside a translated
        // description is not replaced in turn.
        const QString text =
            said(QT_TRANSLATE_NOOP("CommandLine", "Usage: quorvex [options]")) + QLatin1Char('\n') +
            parser.applicationDescription() + QStringLiteral("\n\n") +
            said(QT_TRANSLATE_NOOP("CommandLine", "Options:")) +
            QStringLiteral("\n  -h, --help           %1\n  -v, --version        %2\n"
                           "  --language CODE      %3\n")
                .arg(help.description(), version.description(), language.description()) +
            said(QT_TRANSLATE_NOOP("CommandLine",
                                   "Languages: %1. Without --language Quorvex speaks the "
                                   "system's language when it is one of them, else English."))
                .arg((QStringList{QStringLiteral("en")} + languages).join(QLatin1String(", "))) +
            QLatin1Char('\n') +
            said(QT_TRANSLATE_NOOP("CommandLine", "Qt's own options (-display, -platform, "
                                                  "-style, -reverse, ...) are passed to Qt.")) +
            QLatin1Char('\n');
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Not reached after a parse error or --help, which leave `choices` untouched.
    if (choices) choices->language = parser.value(language);
    if (parser.isSet(version)) {
        std::fputs("Quorvex 4.0\n", stdout);
        return 0;
    }
    // Checked last, so --help and --version also work on a machine without a desktop.
    if (!hasDisplay()) {
        sayNoDesktop(QStringLiteral("DISPLAY is not set"));
        return 1;
    }
    return std::nullopt;
}

void installProgramMessageHandler(std::function<void()> onDisplayLost) {
    // Set before the handler goes in, so that it is there for the first message. Call this once
    // only: a second call would make programHandler its own previousHandler, and it would forward
    // messages to itself without end.
    displayLost = std::move(onDisplayLost);
    previousHandler = qInstallMessageHandler(programHandler);
}

} // namespace qx
