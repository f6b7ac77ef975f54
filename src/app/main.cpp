// Quorvex: builds the services, reads the settings and shows the launcher.
#include "audio_sound_service.h"
#include "command_line.h"
#include "help_viewer_service.h"
#include "instance_lock.h"
#include "languages.h"
#include "launcher_window.h"
#include "message_dialogs.h"
#include "paths.h"
#include "printer_service.h"
#include "process_exit.h"
#include "quit_signals.h"
#include "settings_io.h"
#include "simulation_table.h"
#include "window_accessibility.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QTime>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <functional>

namespace {

// What keeps the child's work when the program must end at once (the display is gone).
std::function<void()> keepWorkNow;

int runQuorvex(int argc, char** argv) {
    // Over a file-size limit (school accounts with quotas) a write fails with "File too
    // large" and the saving code says so, instead of the program being killed mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    // The data folder: beside the program in the build tree, share/quorvex when installed.
    const QString appDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString data = QDir::cleanPath(qEnvironmentVariableIsSet("QX_DATA_DIR")
                                             ? qEnvironmentVariable("QX_DATA_DIR")
                                         : QDir(appDir + QStringLiteral("/share/quorvex")).exists()
                                             ? appDir + QStringLiteral("/share/quorvex")
                                             : appDir + QStringLiteral("/../share/quorvex"));
    const QStringList languages = qx::shippedLanguages(data);
    // --help is answered before there is an application to install a translator on: it
    // speaks the language the program would, through a translator of its own.
    QTranslator commandLineWords;
    const bool commandLineSpoken =
        qx::loadTranslation(commandLineWords,
                            qx::chooseLanguage(qx::requestedLanguage(argc, argv),
                                               QLocale::system().uiLanguages(), languages),
                            data);
    qx::CommandLineChoices choices;
    if (const auto status = qx::handleCommandLine(argc, argv, languages, &choices,
                                                  commandLineSpoken ? &commandLineWords : nullptr))
        return *status;
    qx::installProgramMessageHandler([] {
        if (keepWorkNow) keepWorkNow();
        qx::exitWithoutLibraryTeardown(1); // as Qt would, without its libraries' teardown
    });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationVersion(QStringLiteral("4.0"));
    QString languageProblem;
    const QString language = qx::chooseLanguage(choices.language, QLocale::system().uiLanguages(),
                                                languages, &languageProblem);
    if (!languageProblem.isEmpty())
        std::fprintf(stderr, "quorvex: %s\n", languageProblem.toLocal8Bit().constData());
    if (!qx::installLanguage(app, language, data))
        std::fprintf(stderr, "quorvex: the %s translation could not be loaded.\n",
                     language.toLocal8Bit().constData());
    qx::installWindowAccessibility();

    qx::setBasePath(QDir::currentPath());
    // Before the lock is taken: a second start at this very moment signals this copy.
    qx::QuitSignals quitSignals;
    qx::InstanceLock lock(qx::BasePath());
    switch (lock.acquire()) {
    case qx::InstanceLock::Outcome::Owned:
    case qx::InstanceLock::Outcome::Unlockable:
        break;
    case qx::InstanceLock::Outcome::RunningHere:
        return 0; // the copy already running comes to the front
    case qx::InstanceLock::Outcome::HeldElsewhere:
        if (!qx::MessageDialogs().question(
                nullptr, QStringLiteral("Quorvex, Version 4.0"),
                QCoreApplication::translate(
                    "Main", "Quorvex is already open in this folder on the computer \"%1\":\n%2\n"
                            "Two copies at once would lose each other's settings.\n\n"
                            "If Quorvex is no longer open there, it is safe to start it "
                            "here. Start Quorvex here?")
                    .arg(lock.holderHost(), QDir::toNativeSeparators(qx::BasePath()))))
            return 0;
        if (!lock.takeOver()) {
            qx::MessageDialogs().critical(
                nullptr, QStringLiteral("Quorvex, Version 4.0"),
                QCoreApplication::translate("Main", "The lock file\n%1\ncould not be replaced.")
                    .arg(lock.path()));
            return 1;
        }
        break;
    }
    qx::setDataPath(data);

    qx::MessageDialogs dialogs;
    qx::AudioSoundService sound;
    qx::HelpViewerService help;
    help.setLanguage(language);
    qx::PrinterService print(qx::BasePath(), qEnvironmentVariableIsSet("QX_PRINT_TO_PDF"));
    qx::SteadyClock clock;
    qx::SeededRandom random(
        static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    const qx::Services services{&dialogs, &sound, &help, &print, &clock, &random};

    const QString settingsPath = qx::BasePath() + QStringLiteral("quorx4.ini");
    qx::SettingsStore settings;
    const qx::SettingsLayout layout = qx::suiteSettingsLayout();
    const qx::SettingsLoad load = qx::loadSettingsFile(
        settingsPath, layout,
        qx::readDefaultSettings(qx::DataPath() + QStringLiteral("quorx4.ini"), layout), settings);

    qx::LauncherWindow launcher(services, settings, settingsPath,
                                qx::registeredSimulationWindows());
    // The title picture is drawn once: the icon shares the launcher's pixels.
    QApplication::setWindowIcon(QIcon(launcher.titlePicture()));
    launcher.setSaveAtExit(load.saveAtExit());
    // Logout, shutdown and the session's quit request end the program with nobody to
    // ask, keeping every window's work; a lost display keeps it too before Qt ends.
    quitSignals.setActions([&] { launcher.endNow(); },
                           [&] {
                               if (launcher.hasEnded()) return;
                               launcher.showNormal();
                               launcher.raise();
                               launcher.activateWindow();
                           });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &launcher,
                     [&] { launcher.endNow(); });
    keepWorkNow = [&] {
        launcher.keepEverything(qx::QuitReason::NobodyToAsk);
        lock.release();
    };
    help.setOwner(&launcher);
    launcher.show();
    QTimer::singleShot(200, &launcher, [&] { sound.warmUp(); });
    if (!load.message.isEmpty())
        QTimer::singleShot(0, &launcher, [&] {
            dialogs.information(&launcher, launcher.windowTitle(), load.message);
        });
    const int status = QApplication::exec();
    keepWorkNow = nullptr;
    return status;
}

} // namespace

int main(int argc, char** argv) {
    qx::exitWithoutLibraryTeardown(runQuorvex(argc, argv));
}
