// The Pendulum window (frmPend), which shows and prints what the PendulumModel runs: the
// swinging pendulum, the angle and phase plots, the four parameter rows with spin
// buttons, the units choice, the run buttons and the printed report.
#pragma once

#include "csv.h"
#include "model_window.h"
#include "sims/pendulum/pendulum_model.h"
#include "sims/pendulum/pendulum_report.h"
#include "value_row.h"

#include <array>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qx {

class PacedTimer;
class PictureBox;
class SpinButton;
class TwinPicture;
class ValueLabel;
struct OptionGroup;

class PendulumWindow : public ModelWindow<PendulumWindow, PendulumModel> {
    Q_OBJECT
    friend Base;

  public:
    explicit PendulumWindow(const SimContext& context);
    ~PendulumWindow() override;
    // What the printed report shows for the current run, from the model's record.
    PendulumReport report() const;
    // The run's samples as a spreadsheet table: time, angle and angular speed in degrees.
    CsvTable samplesTable() const;
    // Redraws the pendulum at the last sample's angle and both curves from the record.
    void redrawPictures();

  protected:
    void showEvent(QShowEvent* event) override;
    // Exit stops a run; otherwise it closes the window.
    void onExit() override;

  private:
    void buildControls();
    // The letters of an axis word, one under the other, centred on `centre` within `room`
    // (twips), the height of the plot beside them.
    void placeAxisLetters(const QString& word, int firstIndex, int centre, int room);
    // A row's caption and the run's time ("5.70 Seconds") in the language spoken.
    QString caption(int row) const;
    QString timeText() const;
    void placeZeroLines();
    // The rows, the time and the buttons for the run state.
    void showState(const PendulumState& state);
    void showEffect(const PendulumPicture& picture) { drawPendulum(picture); }
    void showEffect(const PlotsSetUp& plots) { setUpPlots(plots.angleRange, plots.phaseRange); }
    void showEffect(const PlotsCleared&);
    void showEffect(const TickSegments& segments);
    void showEffect(const fx::Timer& timer);
    void setUpPlots(float angleRange, float phaseRange);
    void drawPendulum(const PendulumPicture& picture);

    // Handlers.
    void optUnitsClick(int index);
    void spnValueSpinUp(int index);
    void spnValueSpinDown(int index);
    void cmdStartClick();
    void cmdPrintClick();
    void timer1Tick();

    PictureBox* picPend_ = nullptr; // the visible picture; the hidden one is in twin_
    std::unique_ptr<TwinPicture> twin_;
    PictureBox* picAngle_ = nullptr;
    PictureBox* picPhase_ = nullptr;
    QWidget* linAngleX_ = nullptr;
    QWidget* linPhaseX_ = nullptr;
    QWidget* linPhaseY_ = nullptr;
    QLabel* lblTime_ = nullptr;
    // lblAngle, lblMass, lblLength, lblFriction with lblValue_i and spnValue_i, at 1..4.
    std::array<ValueRow, 5> rows_{};
    QPushButton* cmdStart_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    std::unique_ptr<OptionGroup> units_; // fraUnits, optUnits(0..1)
    QPushButton* cmdExit_ = nullptr;
};

} // namespace qx
