// The Water Wheel window: the stream and its flow control, the turning wheel drawn
// through a twin picture, three strip charts, and the run buttons.
#pragma once

#include "sims/waterwheel/waterwheel_model.h"
#include "sims/waterwheel/wheel_parameters_dialog.h"

#include "model_window.h"
#include "value_row.h"

#include <QPointer>
#include <memory>

class QLabel;
class QPushButton;

namespace qx {

class GaugePanel;
class PictureBox;
class TwinPicture;

class WheelWindow : public ModelWindow<WheelWindow, WheelModel> {
    Q_OBJECT
    friend Base;

  public:
    static constexpr int kWidthTwips = 8700;
    static constexpr int kHeightTwips = 6840;
    static constexpr int kStartLeft = 360; // cmdStart's design place, twips
    static constexpr int kStartTop = 6000;
    static constexpr int kButtonWidth = 1575;
    static constexpr int kButtonHeight = 495;
    static constexpr int kWheelLeft = 120; // picWheel, twips
    static constexpr int kWheelWidth = 4095;

    explicit WheelWindow(const SimContext& context);
    ~WheelWindow() override;

    // The parameter dialog once it has been opened, else null.
    WheelParametersDialog* parametersDialog() const { return dialog_; }

    // What the open parameter dialog holds, the values typed in it included, goes to the
    // wheel before its settings are stored.
    void keepWork(QuitReason reason) override;

  protected:
    void onExit() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    // The flow control, the gauge, the label and the stream, and the run buttons.
    void showState(const WheelState& state);
    void showFlow(const WheelState& state);
    void showEffect(const DrawWheel& frame);
    void showEffect(const ChartStep& step);
    void showEffect(const ClearCharts&);
    void showEffect(const DrawZeroLine&);

    // Handlers.
    void cmdStartClick();
    void cmdParametersClick();
    void optWheelClosed(const WheelSettings& parameters);
    void timer1Tick();

    PictureBox* picFlow_ = nullptr;
    GaugePanel* pnlFlow_ = nullptr;
    ValueRow flow_; // lblFlow and spnFlow, read together as "Flow 39"
    QLabel* lblUnits_ = nullptr;
    PictureBox* picWheel_ = nullptr;
    std::unique_ptr<TwinPicture> twin_;
    PictureBox* picSpeed_ = nullptr;
    PictureBox* picHeight_ = nullptr;
    PictureBox* picLevel_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QPushButton* cmdParameters_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPointer<WheelParametersDialog> dialog_;
    bool closing_ = false; // closing this window, and the dialog with it
};

} // namespace qx
