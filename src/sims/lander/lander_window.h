// The Moon Lander window: the view that follows the craft, the scanner, the level and
// unit choices, the flight panel with its thruster buttons and the trajectory plot.
#pragma once

#include "csv.h"
#include "sims/lander/lander_model.h"
#include "sims/lander/lander_scene.h"
#include "simulation_window.h"

#include <array>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QShortcut;

namespace qx {

class GaugePanel;
class PacedTimer;
class PictureBox;
class PictureButton;
class ValueLabel;
struct OptionGroup;

class LanderWindow : public SimulationWindow {
    Q_OBJECT
  public:
    explicit LanderWindow(const SimContext& context, QWidget* parent = nullptr);
    ~LanderWindow() override;

    const LanderModel& model() const { return model_; }
    // One tick of Timer1.
    void timer1Tick();
    // The flight so far as a spreadsheet table, in the units shown.
    CsvTable flightTable() const;

  protected:
    // Exit stops a flight; otherwise it closes the window.
    void onExit() override;

  private:
    void buildView();
    void buildOptions();
    void buildControlPanel();
    void buildButtons();

    void optModeClick(int index);
    void optUnitsClick(int index);
    void btnStartClick();
    void thruster(void (LanderModel::*fire)());

    // Left, Up and Right fire the thrusters while a flight runs, as their buttons do.
    void buildThrusterKeys();
    void pressThruster(PictureButton* button);
    void showCrash();
    // Hides the crash text once the crash sound has had its length (at once when the
    // sound held the window that long).
    void hideCrashWhenSounded();
    void putOnScreen();

    void startAction();
    void stopAction();
    void setThrustersEnabled(bool on);
    // Shows the run state and applies the model's effects.
    void refresh();
    void showReadout(const LanderReadout& r);
    void showFuel(int percent);
    void plotPoint(int x, int y);
    void clearPlot();
    void redraw();

    std::unique_ptr<LanderScene> scene_;
    LanderModel model_;
    PacedTimer* timer_ = nullptr;
    bool padPlaced_ = false; // a flight has placed the pad (the view draws it)
    bool valuesShown_ = false;
    PacedTimer* crashTimer_ = nullptr; // ends the crash text's time on the screen
    std::int64_t crashShownAt_ = 0;    // clock time the crash text appeared, ms
    std::array<QShortcut*, 3> thrustKeys_{};

    QWidget* shape1_ = nullptr;
    PictureBox* picViewer_ = nullptr;
    QWidget* picScanner_ = nullptr;
    QLabel* shpLander_ = nullptr;
    QLabel* shpPad_ = nullptr;
    QLabel* txtCrash_ = nullptr;
    std::unique_ptr<OptionGroup> mode_; // fraMode, optMode(0..5)
    QGroupBox* fraMode_ = nullptr;
    std::unique_ptr<OptionGroup> units_; // fraUnits, optUnits(0..1)
    QGroupBox* fraUnits_ = nullptr;
    QGroupBox* fraTrajectory_ = nullptr;
    PictureBox* picTrajectory_ = nullptr;
    QGroupBox* fraControl_ = nullptr;
    ValueLabel* lblTime_ = nullptr;
    QLabel* lblVUnits_ = nullptr;
    QLabel* lblSUnits_ = nullptr;
    ValueLabel* lblElevation_ = nullptr;
    ValueLabel* lblDescent_ = nullptr;
    ValueLabel* lblTargetLoc_ = nullptr;
    ValueLabel* lblLateral_ = nullptr;
    GaugePanel* panFuel_ = nullptr;
    QLabel* lblThrust_ = nullptr;
    PictureButton* btnLeft_ = nullptr;
    PictureButton* btnUp_ = nullptr;
    PictureButton* btnRight_ = nullptr;
    QPushButton* btnStart_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

} // namespace qx
