// The Moon Lander window: the view that follows the craft, the scanner, the level and
// unit choices, the flight panel with its thruster buttons and the trajectory plot.
#pragma once

#include "csv.h"
#include "model_window.h"
#include "sims/lander/lander_model.h"
#include "sims/lander/lander_scene.h"

#include <array>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QShortcut;

namespace qx {

class GaugePanel;
class PictureBox;
class PictureButton;
class ValueLabel;
struct OptionGroup;

class LanderWindow : public ModelWindow<LanderWindow, LanderModel> {
    Q_OBJECT
    friend Base;

  public:
    explicit LanderWindow(const SimContext& context);
    ~LanderWindow() override;

    // One tick of Timer1: one flight step.
    void timer1Tick();
    // The flight so far as a spreadsheet table, in the units shown.
    CsvTable flightTable() const;

  protected:
    // Exit stops a flight; otherwise it closes the window.
    void onExit() override;

  private:
    // The scene is made first: the model is measured in its pictures.
    LanderWindow(const SimContext& context, std::unique_ptr<LanderScene> scene);

    void buildView();
    void buildOptions();
    void buildControlPanel();
    void buildButtons();

    // Handlers.
    void optModeClick(int index);
    void optUnitsClick(int index);
    void btnStartClick();
    void btnLeftClick();
    void btnUpClick();
    void btnRightClick();

    // Left, Up and Right fire the thrusters while a flight runs, as their buttons do.
    void buildThrusterKeys();
    void pressThruster(PictureButton* button);
    // Puts what is drawn on the screen before a synchronous sound holds the window.
    void putOnScreen();

    // The options, the panel headings, the buttons and what shows in a flight.
    void showState(const LanderState& state);
    void showEffect(const FuelGauge& gauge);
    void showEffect(const PanelTexts& texts);
    void showEffect(const TrajectoryPoint& point);
    void showEffect(const ClearTrajectory&);
    void showEffect(const ReferenceLine& line);
    void showEffect(const ShowOutcome&);
    void showEffect(const FlightStopped&);
    void showEffect(const LanderFrame& frame);
    void showUnits(int units);

    std::unique_ptr<LanderScene> scene_;
    std::array<QShortcut*, 3> thrustKeys_{};

    QWidget* shape1_ = nullptr;
    PictureBox* picViewer_ = nullptr;
    QWidget* picScanner_ = nullptr;
    QLabel* shpLander_ = nullptr;
    QLabel* shpPad_ = nullptr;
    QLabel* txtCrash_ = nullptr; // "Crash!!" and "Landed": the last touchdown's outcome
    QLabel* txtLanded_ = nullptr;
    QLabel* lblLowFuel_ = nullptr;      // what the low-fuel beep says, over the view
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
