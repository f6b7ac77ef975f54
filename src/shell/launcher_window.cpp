#include "launcher_window.h"

#include "picture_button.h"
#include "settings_io.h"
#include "title_art.h"
#include "twips.h"
#include "window_conventions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace qx {

LauncherWindow::LauncherWindow(const Services& services, SettingsStore& settings,
                               QString settingsPath, SimulationFactories factories)
    : services_(services), settings_(settings), settingsPath_(std::move(settingsPath)),
      factories_(std::move(factories)) {
    setObjectName(QStringLiteral("frmMenu"));
    // Two columns of five buttons beside the title picture; a simulation beyond the tenth
    // opens a third column, the window widening to hold it.
    const auto& simulations = registeredSimulations();
    const int lastPlace = simulations.empty() ? 1 : simulations.back().entry.launcherPlace;
    const int columns = std::max(2, (lastPlace + 4) / 5);
    setupFixedWindow(this, tr("Quorvex, Version 4.0"), 8310 + (columns - 2) * 2880, 3765);

    auto* image = title_ = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(QPixmap::fromImage(drawTitleArt()));
    image->setAccessibleName(tr("Quorvex"));
    placeTw(image, 120, 120, 2370, 2850);

    QFont choiceFont(arialFamily(), 12);
    choiceFont.setBold(true);
    for (const RegisteredSimulation& s : simulations) {
        const int place = s.entry.launcherPlace;
        const int column = (place - 1) / 5;
        const int top = 120 + 720 * ((place - 1) % 5);
        auto* b = new PictureButton(tr(s.entry.caption), this);
        b->setObjectName(QStringLiteral("cmdChoice_%1").arg(place));
        b->setFont(choiceFont);
        if (column == 0)
            placeTw(b, 2640, top, 2775, 615);
        else
            placeTw(b, 5520 + (column - 1) * 2880, top, 2655, 615);
        connect(b, &QPushButton::clicked, this, [this, place] { choose(place); });
    }

    // Exit and Help in the suite's own sans face, as the old window's default font was:
    // one font family at start instead of two.
    setFont(QFont(arialFamily(), 9));
    auto* exit = new QPushButton(tr("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    placeTw(exit, 240, 3120, 975, 495);
    connect(exit, &QPushButton::clicked, this, &LauncherWindow::exitProgram);

    auto* help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    placeTw(help, 1440, 3120, 975, 495);
    connect(help, &QPushButton::clicked, this, [this] { services_.help->showContents(); });
    // F1 opens the help here as it does in every simulation window.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, help, &QPushButton::click);

    centreOnScreen(this);
}

LauncherWindow::~LauncherWindow() {
    for (auto& [place, w] : windows_)
        delete w.data();
}

QPixmap LauncherWindow::titlePicture() const {
    return title_->pixmap();
}

bool LauncherWindow::hasEnded() const {
    return ended_;
}

void LauncherWindow::choose(int index) {
    if (ended_) return;
    const auto factory = factories_.find(index);
    if (factory == factories_.end() || !factory->second) return;
    QWidget* w = windows_[index];
    if (!w) {
        SimContext context{services_, &settings_, this};
        w = factory->second(context);
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        windows_[index] = w;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

QWidget* LauncherWindow::simulationWindow(int index) const {
    const auto it = windows_.find(index);
    return it == windows_.end() ? nullptr : it->second.data();
}

void LauncherWindow::exitProgram() {
    if (ended_) return;
    for (auto& [place, w] : windows_) {
        auto* window = qobject_cast<SimulationWindow*>(w.data());
        // A window may ask, and the answer may come after the program was ended anyway.
        if (window && !window->agreeToQuit()) return;
        if (ended_) return;
    }
    endNow(QuitReason::ChildAsked);
}

void LauncherWindow::keepEverything(QuitReason reason) {
    if (kept_) return;
    kept_ = true;
    for (auto& [place, w] : windows_)
        if (auto* window = qobject_cast<SimulationWindow*>(w.data())) window->keepWork(reason);
    QString error;
    if (saveAtExit_ && !saveSettingsFile(settingsPath_, suiteSettingsLayout(), settings_, error))
        lastSaveError_ = error;
}

void LauncherWindow::endNow(QuitReason reason) {
    if (ended_) return;
    keepEverything(reason);
    if (!lastSaveError_.isEmpty()) {
        const QString text = tr("Your settings could not be saved in\n%1\n%2")
                                 .arg(settingsPath_, std::exchange(lastSaveError_, QString()));
        if (reason == QuitReason::ChildAsked) {
            services_.dialogs->critical(this, windowTitle(), text);
            if (ended_) return; // the program was ended while the box was open
        } else {
            std::fprintf(stderr, "quorvex: %s\n", text.toLocal8Bit().constData());
        }
    }
    ended_ = true;
    // A box's or a menu's loop may be running under this call, with the box on a window's
    // stack, so no window is destroyed here: each is hidden, every event loop ends, and
    // the windows are destroyed with the launcher once the loops have returned.
    for (auto& [place, w] : windows_)
        if (w) w->hide();
    hide();
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    exitProgram();
    // A window whose child chose to keep working keeps the launcher open too.
    if (ended_)
        event->accept();
    else
        event->ignore();
}

} // namespace qx
