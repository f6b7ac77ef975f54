// The Robotics window (frmRobot): the grid with the arm, the joint, resolution and length
// spin buttons, the mode choice, the Forward note or the Inverse/Path frame with its move
// rules, Move/Stop and Return, and the printed report.
#pragma once

#include "controls.h"
#include "csv.h"
#include "model_window.h"
#include "sims/robotics/robotics_drawing.h"
#include "sims/robotics/robotics_model.h"
#include "value_row.h"

#include <array>
#include <functional>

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
    // A value box and its spin button, which steps by `step(+1)` or `step(-1)`.
    void buildSpinRow(QWidget* parent, int row, const QString& valueName, const QString& spinName,
                      TwRect value, TwRect spin, std::function<void(int)> step);
    // The rows with a spin button, and the name a screen reader hears for each.
    enum SpinRow { kRowA1, kRowA2, kRowA1Res, kRowA2Res, kRowL1, kRowL2, kRowSteps, kSpinRows };
    static QString rowName(int row);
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
    // lblA_j/spnA_j, lblARes_j/spnARes_j, lblL1/spnL1, lblL2/spnL2, lblNSteps/spnNSteps.
    std::array<ValueRow, kSpinRows> rows_{};
    ValueLabel* lblX_ = nullptr;
    ValueLabel* lblY_ = nullptr;
    ValueLabel* lblXS_ = nullptr;
    ValueLabel* lblYS_ = nullptr;
    ValueLabel* lblXInv_ = nullptr;
    ValueLabel* lblYInv_ = nullptr;
    QLabel* lblSteps_ = nullptr;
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
