// The launcher frmMenu: a button for every simulation, Help and Exit. It opens each simulation
// window once (a second click only raises it) and, on Exit or close, lets each open
// window keep the child's work, writes the settings file and ends the program without
// running the other windows' close handling.
#pragma once

#include "services.h"
#include "settings_store.h"
#include "simulation_table.h"
#include "simulation_window.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <map>

class QLabel;
class QPushButton;

namespace qx {

class LauncherWindow : public QWidget {
    Q_OBJECT
  public:
    LauncherWindow(const Services& services, SettingsStore& settings, QString settingsPath,
                   SimulationFactories factories);
    ~LauncherWindow() override;

    // cmdChoice click: opens (or raises) the window at launcher place `index`.
    void choose(int index);
    QWidget* simulationWindow(int index) const;
    // The title picture the launcher shows (the program's icon too).
    QPixmap titlePicture() const;
    // Exit and the close box: every open window may ask the child first (a window with
    // unsaved work asks whether to lose it; No keeps everything open), then as endNow().
    void exitProgram();
    // A signal, logout, the session's quit request: nobody is asked. Every window keeps
    // the child's work (recovery files for what was unsaved), the settings file is
    // written, and every event loop ends, nested ones (an open box or menu) included.
    // Windows are hidden at once and destroyed only when their loops have returned.
    void endNow(QuitReason reason = QuitReason::NobodyToAsk);
    // The display is gone and the program ends at once: only what keeps the child's
    // work, with no window shown or hidden. Safe to call inside any nested loop.
    void keepEverything(QuitReason reason);
    bool hasEnded() const;
    // Off when the settings file could not be read at start: it is then left as it is.
    void setSaveAtExit(bool on) { saveAtExit_ = on; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Services services_;
    SettingsStore& settings_;
    QString settingsPath_;
    SimulationFactories factories_;
    QLabel* title_ = nullptr;
    std::map<int, QPointer<QWidget>> windows_; // by launcher place
    bool ended_ = false;
    bool kept_ = false;
    QString lastSaveError_;
    bool saveAtExit_ = true;
};

} // namespace qx
