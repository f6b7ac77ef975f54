// Quorvex: builds the services, reads the settings and shows the launcher.
#include "audio_sound_service.h"
#include "command_line.h"
#include "help_viewer_service.h"
#include "instance_lock.h"
#include "launcher_window.h"
#include "message_dialogs.h"
#include "paths.h"
#include "printer_service.h"
#include "quit_signals.h"
#include "settings_io.h"
#include "simulation_windows.h"
#include "title_art.h"
#include "window_accessibility.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QTime>
#include <QTimer>

int main(int argc, char** argv) {
    if (const auto status = qx::handleCommandLine(argc, argv)) return *status;
    qx::installQuietMessageHandler();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationVersion(QStringLiteral("4.0"));
    qx::installWindowAccessibility();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(qx::drawTitleArt())));

    qx::setBasePath(QDir::currentPath());
    qx::InstanceLock lock(qx::BasePath());
    if (!lock.acquire()) return 0; // the copy already running comes to the front
    // The data folder: beside the program in the build tree, share/quorvex when installed.
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString data = qEnvironmentVariableIsSet("QX_DATA_DIR")
                             ? qEnvironmentVariable("QX_DATA_DIR")
                         : QDir(appDir + QStringLiteral("/share/quorvex")).exists()
                             ? appDir + QStringLiteral("/share/quorvex")
                             : appDir + QStringLiteral("/../share/quorvex");
    qx::setDataPath(QDir::cleanPath(data));

    qx::MessageDialogs dialogs;
    qx::AudioSoundService sound;
    qx::HelpViewerService help;
    qx::PrinterService print(qx::BasePath(), qEnvironmentVariableIsSet("QX_PRINT_TO_PDF"));
    qx::SteadyClock clock;
    qx::SeededRandom random(
        static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    const qx::Services services{&dialogs, &sound, &help, &print, &clock, &random};

    const QString settingsPath = qx::BasePath() + QStringLiteral("quorx4.ini");
    qx::SettingsStore settings;
    const qx::SettingsLoad load = qx::loadSettingsFile(
        settingsPath, qx::readDefaultSettings(qx::DataPath() + QStringLiteral("quorx4.ini")),
        settings);

    qx::LauncherWindow launcher(services, settings, settingsPath, qx::simulationWindows());
    launcher.setSaveAtExit(load.saveAtExit());
    // Logout, shutdown and the session's quit request end the program as Exit does.
    const qx::QuitSignals quitSignals([&] { launcher.exitProgram(); },
                                      [&] {
                                          launcher.showNormal();
                                          launcher.raise();
                                          launcher.activateWindow();
                                      });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &launcher,
                     [&] { launcher.exitProgram(); });
    help.setOwner(&launcher);
    launcher.show();
    QTimer::singleShot(200, &launcher, [&] { sound.warmUp(); });
    if (!load.message.isEmpty())
        QTimer::singleShot(0, &launcher, [&] {
            dialogs.information(&launcher, launcher.windowTitle(), load.message);
        });
    return QApplication::exec();
}
