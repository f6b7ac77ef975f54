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

#include <cstdio>
#include <utility>

namespace qx {

LauncherWindow::LauncherWindow(const Services& services, SettingsStore& settings,
                               QString settingsPath, SimulationFactories factories)
    : services_(services), settings_(settings), settingsPath_(std::move(settingsPath)),
      factories_(std::move(factories)) {
    setObjectName(QStringLiteral("frmMenu"));
    setupFixedWindow(this, QStringLiteral("Quorvex, Version 4.0"), 8310, 3765);

    auto* image = title_ = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(QPixmap::fromImage(drawTitleArt()));
    image->setAccessibleName(tr("Quorvex"));
    placeTw(image, 120, 120, 2370, 2850);

    QFont choiceFont(arialFamily(), 12);
    choiceFont.setBold(true);
    const int tops[5] = {120, 840, 1560, 2280, 3000};
    for (int index = 1; index <= kSimulationCount; ++index) {
        const bool left = index <= 5;
        auto* b = new PictureButton(QString::fromUtf8(simulationEntry(index).caption), this);
        b->setObjectName(QStringLiteral("cmdChoice_%1").arg(index));
        b->setFont(choiceFont);
        placeTw(b, left ? 2640 : 5520, tops[(index - 1) % 5], left ? 2775 : 2655, 615);
        connect(b, &QPushButton::clicked, this, [this, index] { choose(index); });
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
    for (auto& w : windows_)
        delete w.data();
}

QPixmap LauncherWindow::titlePicture() const {
    return title_->pixmap();
}

bool LauncherWindow::hasEnded() const {
    return ended_;
}

void LauncherWindow::choose(int index) {
    if (index < 1 || index > kSimulationCount || ended_) return;
    QWidget* w = windows_[index];
    if (!w) {
        if (!factories_[index]) return;
        SimContext context{services_, &settings_, this};
        w = factories_[index](context);
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        windows_[index] = w;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

QWidget* LauncherWindow::simulationWindow(int index) const {
    return (index >= 1 && index <= kSimulationCount) ? windows_[index].data() : nullptr;
}

void LauncherWindow::exitProgram() {
    if (ended_) return;
    for (auto& w : windows_) {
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
    for (auto& w : windows_)
        if (auto* window = qobject_cast<SimulationWindow*>(w.data())) window->keepWork(reason);
    QString error;
    if (saveAtExit_ && !saveSettingsFile(settingsPath_, settings_, error)) lastSaveError_ = error;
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
    for (auto& w : windows_)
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
