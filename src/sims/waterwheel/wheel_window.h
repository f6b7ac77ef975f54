// The Water Wheel window: the stream and its flow control, the turning wheel drawn
// through a twin picture, three strip charts, and the run buttons.
#pragma once

#include "sims/waterwheel/waterwheel_model.h"
#include "sims/waterwheel/wheel_parameters_dialog.h"

#include "simulation_window.h"

#include <QPointer>
#include <memory>

class QLabel;
class QPushButton;

namespace qx {

class GaugePanel;
class PacedTimer;
class PictureBox;
class SpinButton;
class TwinPicture;
class ValueLabel;

class WheelWindow : public SimulationWindow {
    Q_OBJECT
  public:
    static constexpr int kWidthTwips = 8700;
    static constexpr int kHeightTwips = 6840;
    static constexpr int kStartLeft = 360; // cmdStart's design place, twips
    static constexpr int kStartTop = 6000;
    static constexpr int kButtonWidth = 1575;
    static constexpr int kButtonHeight = 495;
    static constexpr int kWheelLeft = 120; // picWheel, twips
    static constexpr int kWheelWidth = 4095;

    explicit WheelWindow(const SimContext& context, QWidget* parent = nullptr);
    ~WheelWindow() override;

    const WheelModel& model() const { return model_; }
    // The parameter dialog while it is open, else null.
    WheelParametersDialog* parametersDialog() const { return dialog_; }

    // The window became the active one of the suite (also after the parameter dialog):
    // the wheel is recomputed from the stored parameters and put back at its start.
    void formActivate();

    // Values typed in the open parameter dialog go into the settings store.
    void keepWork(QuitReason reason) override;

  protected:
    void onExit() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool isSuiteWindow(const QWidget* window) const;
    void buildControls();
    void cmdStartClick();
    void cmdParametersClick();
    void timer1Tick();
    void refresh();
    void showFlow();
    void apply(const DrawWheel& frame);
    void apply(const ChartStep& step);
    void clearCharts();
    void zeroLine();
    using SimulationWindow::apply;

    WheelModel model_;
    PictureBox* picFlow_ = nullptr;
    GaugePanel* pnlFlow_ = nullptr;
    ValueLabel* lblFlow_ = nullptr;
    QLabel* lblUnits_ = nullptr;
    SpinButton* spnFlow_ = nullptr;
    PictureBox* picWheel_ = nullptr;
    std::unique_ptr<TwinPicture> twin_;
    PictureBox* picSpeed_ = nullptr;
    PictureBox* picHeight_ = nullptr;
    PictureBox* picLevel_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QPushButton* cmdParameters_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    PacedTimer* timer1_ = nullptr;
    QPointer<WheelParametersDialog> dialog_;
    QPointer<QWidget> cameFrom_; // the window of this program that had the focus last
    bool closing_ = false;       // closing this window, and the dialog with it
};

} // namespace qx
