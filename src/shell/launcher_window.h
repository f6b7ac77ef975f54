// The launcher frmMenu: ten simulation buttons, Help and Exit. It opens each simulation
// window once (a second click only raises it) and, on Exit or close, writes the settings
// file and ends the program without running the other windows' close handling.
#pragma once

#include "services.h"
#include "settings_store.h"
#include "simulation_table.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QPushButton;

namespace qx {

class LauncherWindow : public QWidget {
    Q_OBJECT
  public:
    LauncherWindow(const Services& services, SettingsStore& settings, QString settingsPath,
                   SimulationFactories factories);
    ~LauncherWindow() override;

    // cmdChoice click: opens (or raises) the window of index 1..10.
    void choose(int index);
    QWidget* simulationWindow(int index) const;
    // Exit: writes the settings file, closes every window and ends the event loop.
    void exitProgram();
    // Off when the settings file could not be read at start: it is then left as it is.
    void setSaveAtExit(bool on) { saveAtExit_ = on; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Services services_;
    SettingsStore& settings_;
    QString settingsPath_;
    SimulationFactories factories_;
    std::array<QPointer<QWidget>, kSimulationCount + 1> windows_{};
    bool ended_ = false;
    bool saveAtExit_ = true;
};

} // namespace qx
