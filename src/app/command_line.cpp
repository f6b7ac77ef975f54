/*
 * Decides from the arguments and the environment whether the program goes on, and filters Qt's log
 * messages. handleCommandLine parses first, then answers help, version and a missing display in
 * that order, so the first two also work without a desktop. The filter is separate: installing it
 * keeps the earlier handler in a file-wide pointer, through which quietHandler passes on what it
 * does not drop.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qx {
namespace {

bool hasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An unset variable, or one naming xcb or wayland, falls through to the display check below;
    // "offscreen" returns true even with no display set.
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true; // offscreen, vnc, ...: the platform needs no desktop of ours
    // Either variable is enough, and one that is set but empty counts as missing.
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Type and text must both match, so a critical message with the same words still gets through.
    if (type == QtWarningMsg && (message.startsWith(QLatin1String("PulseAudioService:")) ||
                                 message.contains(QLatin1String("pa_context_connect"))))
        return;
    if (previousHandler) previousHandler(type, context, message);
}

} // namespace

std::optional<int> handleCommandLine(int argc, char** argv) {
    QStringList args;
    // argv[0] stays in the list because parse() takes the first entry as the program name.
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Quorvex: ten science simulations for school children.\n"
                       "Start it in the folder that should hold your settings and weather files."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    // Qt's own options (-platform, -display, ...) pass through to Qt.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QStringList qtOptions = {QStringLiteral("platform"), QStringLiteral("display"),
                                   QStringLiteral("style"), QStringLiteral("reverse"),
                                   QStringLiteral("qwindowgeometry")};
    for (const QString& o : qtOptions)
        parser.addOption(QCommandLineOption(o, QString(), QStringLiteral("value")));
    // parse() only reports an error, where process() would end the program itself; the caller gets
    // status 2 instead.
    if (!parser.parse(args)) {
        std::fprintf(stderr, "quorvex: %s\nTry 'quorvex --help'.\n",
                     parser.errorText().toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs("Usage: quorvex [options]\n", stdout);
        std::fputs(parser.applicationDescription().toLocal8Bit().constData(), stdout);
        std::fputs("\n\nOptions:\n  -h, --help     Shows this help and ends.\n"
                   "  -v, --version  Shows the version and ends.\n",
                   stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs("Quorvex 4.0\n", stdout);
        return 0;
    }
    if (!hasDisplay()) {
        std::fputs("quorvex: Quorvex needs a graphical desktop to show its windows, and none "
                   "was found (DISPLAY is not set).\n",
                   stderr);
        return 1;
    }
    return std::nullopt;
}

// Call this once: a second call would store quietHandler as its own predecessor, and the next
// forwarded message would recurse without end.
void installQuietMessageHandler() {
    previousHandler = qInstallMessageHandler(quietHandler);
}

} // namespace qx
