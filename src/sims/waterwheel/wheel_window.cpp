// The Water Wheel window's handlers: run control, the parameter dialog, the frames and
// the charts.
#include "sims/waterwheel/wheel_window.h"

#include "sims/waterwheel/wheel_drawing.h"
#include "sims/waterwheel/wheel_parameters_dialog.h"

#include "controls.h"
#include "gauge_panel.h"
#include "picture_box.h"
#include "simulation_table.h"
#include "spin_button.h"
#include "twin_picture.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace qx {

WheelWindow::WheelWindow(const SimContext& context)
    : Base(context, "waterwheel", kWidthTwips, kHeightTwips) {
    buildControls();
    sound(QStringLiteral("ding.wav")); // loaded now, so no file is read during a run
    refresh();
}

WheelWindow::~WheelWindow() = default;

void WheelWindow::keepWork(QuitReason reason) {
    if (dialog_ && dialog_->isVisible()) {
        dialog_->storeTyped();
        model_.chooseParameters(dialog_->parameters());
        refresh();
    }
    Base::keepWork(reason);
}

void WheelWindow::closeEvent(QCloseEvent* event) {
    // Closed by its close box during a run: the timer must not outlive the window's use.
    if (model_.state().run == RunState::Running) {
        model_.stopRun();
        refresh();
    }
    // The dialog hands its values to the wheel before the settings are stored.
    closing_ = true;
    if (dialog_) dialog_->close();
    closing_ = false;
    Base::closeEvent(event);
}

void WheelWindow::onExit() {
    if (model_.state().run == RunState::Running) {
        model_.stopRun();
        refresh();
        return;
    }
    exitToLauncher();
}

void WheelWindow::cmdStartClick() {
    model_.startRun();
    refresh();
}

void WheelWindow::cmdParametersClick() {
    if (!dialog_) {
        dialog_ = new WheelParametersDialog(this);
        connect(dialog_, &WheelParametersDialog::helpRequested, this, &WheelWindow::showHelp);
        connect(dialog_, &WheelParametersDialog::closed, this, &WheelWindow::optWheelClosed);
    }
    dialog_->open(model_.settings());
}

// OK or the dialog's close box: the wheel is rebuilt from what it holds and comes back.
void WheelWindow::optWheelClosed(const WheelSettings& parameters) {
    model_.chooseParameters(parameters);
    refresh();
    if (closing_) return; // the dialog closes with this window
    show();
    raise();
    activateWindow();
}

void WheelWindow::timer1Tick() {
    model_.timerTick();
    refresh();
}

void WheelWindow::showState(const WheelState& state) {
    const bool running = state.run == RunState::Running;
    showFlow(state);
    flow_.setEnabled(running);
    cmdStart_->setText(running ? tr("&Restart") : tr("&Start"));
    // While running, Start sits in the middle under the wheel.
    const int left = running ? kWheelLeft + (kWheelWidth - kButtonWidth) / 2 : kStartLeft;
    placeTw(cmdStart_, left, kStartTop, kButtonWidth, kButtonHeight);
    cmdParameters_->setVisible(!running);
    cmdExit_->setText(running ? tr("&Stop") : tr("E&xit"));
}

void WheelWindow::showFlow(const WheelState& w) {
    pnlFlow_->setFloodPercent(w.flowPercent());
    const QString units = tr(model_.flowUnitsText().c_str());
    // The box reads "Flow (g/s) 39", the arrows "Flow 39".
    flow_.show(tr("Flow (%1)").arg(units), QString::fromStdString(model_.flowText()));
    lblUnits_->setText(units);
    const QRectF gauge(pnlFlow_->geometry().translated(-2, -2)); // inside the border
    auto& s = picFlow_->surface();
    drawStream(s, gauge, w.flowSetting);
}

void WheelWindow::showEffect(const DrawWheel& frame) {
    const auto& w = model_.state();
    const WheelScale sc = wheelScale(w);
    twin_->scale(sc.x1, sc.y1, sc.x2, sc.y2);
    drawWheel(twin_->buffer(), frame, w);
    twin_->present();
}

void WheelWindow::showEffect(const ChartStep& step) {
    const auto& w = model_.state();
    for (PictureBox* chart : {picSpeed_, picHeight_, picLevel_})
        scrollStripChart(chart->image(), chart->surface().backColor());
    drawSpeedColumn(picSpeed_->surface(), step);
    drawHeightColumn(picHeight_->surface(), step, w);
    drawLevelColumn(picLevel_->surface(), step, w);
    for (PictureBox* chart : {picSpeed_, picHeight_, picLevel_})
        chart->surface().notifyChanged();
}

void WheelWindow::showEffect(const ClearCharts&) {
    for (PictureBox* chart : {picSpeed_, picHeight_, picLevel_})
        chart->surface().cls();
}

void WheelWindow::showEffect(const DrawZeroLine&) {
    drawSpeedZeroLine(picSpeed_->surface());
}

} // namespace qx

static_assert(qx::SimulationModel<qx::WheelModel>);

QX_REGISTER_SIMULATION(qx::WheelWindow, .id = "waterwheel",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Water Wheel"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Water Wheel"),
                       .helpTopic = 3, .launcherPlace = 3)
