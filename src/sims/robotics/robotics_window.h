// The Robotics window (frmRobot): the grid with the arm, the joint, resolution and length
// spin buttons, the mode choice, the Forward note or the Inverse/Path frame with its move
// rules, Move/Stop and Return, and the printed report.
#pragma once

#include "controls.h"
#include "csv.h"
#include "model_window.h"
#include "sims/robotics/robotics_drawing.h"
#include "sims/robotics/robotics_model.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qx {
class PictureBox;
class SpinButton;
} // namespace qx

namespace qx {

class RoboticsWindow : public ModelWindow<RoboticsWindow, ArmModel> {
    Q_OBJECT
    friend Base;

  public:
    static constexpr int kWidthTwips = 9495;
    static constexpr int kHeightTwips = 6975;

    explicit RoboticsWindow(const SimContext& context);
    ~RoboticsWindow() override;

    // The grid's persistent image, as the report prints it.
    const QImage& gridImage() const;
    // What the grid's "Save Data as CSV" writes: the path its marks show.
    CsvTable csvTable() const;

  private:
    void buildTitle();
    void buildModeOptions();
    void buildArmPanel();
    void buildModeFrames();
    void buildInverseFrame();

    // The option buttons, the mode's frames, the labels and the move state.
    void showState(const ArmState& state);
    void showLabels(const ArmState& state);
    void showMode(int mode);
    void showMoveState(RunState run);
    void showEffect(const RedrawGrid& e);
    void showEffect(const DrawArm& e);
    void showEffect(const EraseEndMarker& e);
    void showEffect(const DrawPathLine& e);

    // Handlers.
    void timer1Tick();
    void picGridMouseDown(Qt::MouseButton button, double x, double y);
    // The keyboard's way to click the grid: arrows move the end point half a grid unit.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void cmdPrintClick();

    RoboticsDrawing drawing_;

    PictureBox* picGrid_ = nullptr;
    std::array<ValueLabel*, 2> lblA_{};
    std::array<ValueLabel*, 2> lblARes_{};
    ValueLabel* lblX_ = nullptr;
    ValueLabel* lblY_ = nullptr;
    ValueLabel* lblL1_ = nullptr;
    ValueLabel* lblL2_ = nullptr;
    ValueLabel* lblXS_ = nullptr;
    ValueLabel* lblYS_ = nullptr;
    ValueLabel* lblXInv_ = nullptr;
    ValueLabel* lblYInv_ = nullptr;
    ValueLabel* lblNSteps_ = nullptr;
    QLabel* lblSteps_ = nullptr;
    std::array<SpinButton*, 2> spnA_{};
    std::array<SpinButton*, 2> spnARes_{};
    SpinButton* spnL1_ = nullptr;
    SpinButton* spnL2_ = nullptr;
    SpinButton* spnNSteps_ = nullptr;
    QGroupBox* fraForward_ = nullptr;
    QGroupBox* fraInverse_ = nullptr;
    QPushButton* cmdMove_ = nullptr;
    QPushButton* cmdReturn_ = nullptr;

    OptionGroup optMode_;
    OptionGroup optA1Dir_;
    OptionGroup optA2Dir_;
    OptionGroup optFirst_;
    OptionGroup optElbow_;
};

} // namespace qx
