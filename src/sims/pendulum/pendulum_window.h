// The Pendulum window (frmPend), which shows and prints what the PendulumModel runs: the
// swinging pendulum, the angle and phase plots, the four parameter rows with spin
// buttons, the units choice, the run buttons and the printed report.
#pragma once

#include "pendulum_model.h"
#include "pendulum_report.h"
#include "pendulum_view.h"
#include "services.h"

#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qx {

class PacedTimer;
class PictureBox;
class SpinButton;
class TwinPicture;

class PendulumWindow : public QWidget, private PendulumView {
    Q_OBJECT
  public:
    explicit PendulumWindow(const SimContext& context, QWidget* parent = nullptr);
    ~PendulumWindow() override;

    const PendulumModel& model() const { return model_; }
    // What the printed report shows for the current run.
    PendulumReport report() const;
    // Redraws the pendulum at the last sample's angle and both curves from the record.
    void redrawPictures();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void placeZeroLines();

    // Handlers.
    void optUnitsClick(int index);
    void spnValueSpinUp(int index);
    void spnValueSpinDown(int index);
    void cmdStartClick();
    void cmdExitClick();
    void cmdHelpClick();
    void cmdPrintClick();
    void timer1Tick();

    // PendulumView.
    void playClick() override;
    void showValue(int row, const std::string& text) override;
    void showTime(const std::string& text) override;
    void drawPendulum(const PendulumPicture& picture) override;
    void setUpPlots(float angleRange, float phaseRange) override;
    void clearPlots() override;
    void drawSegments(const PlotSegment& angle, const PlotSegment& phase) override;
    void runStateChanged(PendulumRunState state) override;

    SimContext context_;
    SoundBuffer click_; // "ding.wav", loaded when the window opens
    PendulumModel model_;
    PacedTimer* timer1_ = nullptr;

    PictureBox* picPend_ = nullptr; // the visible picture; the hidden one is in twin_
    std::unique_ptr<TwinPicture> twin_;
    PictureBox* picAngle_ = nullptr;
    PictureBox* picPhase_ = nullptr;
    QWidget* linAngleX_ = nullptr;
    QWidget* linPhaseX_ = nullptr;
    QWidget* linPhaseY_ = nullptr;
    QLabel* lblTime_ = nullptr;
    std::array<QLabel*, 5> lblCaption_{};   // lblAngle, lblMass, lblLength, lblFriction at 1..4
    std::array<QLabel*, 5> lblValue_{};     // 1..4
    std::array<SpinButton*, 5> spnValue_{}; // 1..4
    QPushButton* cmdStart_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QGroupBox* fraUnits_ = nullptr;
    std::array<QRadioButton*, 2> optUnits_{};
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
};

} // namespace qx
