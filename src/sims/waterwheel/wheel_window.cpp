// The Water Wheel window's handlers: run control, activation, the frames and the charts.
#include "sims/waterwheel/wheel_window.h"

#include "sims/waterwheel/wheel_drawing.h"
#include "sims/waterwheel/wheel_parameters_dialog.h"

#include "controls.h"
#include "gauge_panel.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "simulation_table.h"
#include "spin_button.h"
#include "twin_picture.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace qx {

WheelWindow::WheelWindow(const SimContext& context, QWidget* parent)
    : SimulationWindow(context, "waterwheel", kWidthTwips, kHeightTwips, parent) {
    buildControls();
    sound(QStringLiteral("ding.wav")); // loaded now, so no file is read during a run
    // Stored values the formulas cannot take (a zero fill time...) are pulled into the
    // dialog's limits once, here, and kept.
    WheelSettings::load(settings()).save(settings());
    formActivate();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now) return;
        if (now->window() != this) {
            cameFrom_ = now->window();
            return;
        }
        if (old && old->window() == this) return;
        const bool suite = cameFrom_ && isSuiteWindow(cameFrom_);
        cameFrom_ = nullptr;
        if (suite) formActivate();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) cameFrom_ = nullptr; // off to another program
    });
}

WheelWindow::~WheelWindow() {
    // The base destructor closes the window and its dialog, which moves the focus; by then
    // the members the focus handler reads are gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void WheelWindow::formActivate() {
    model_.initWheel(WheelSettings::load(settings()));
    refresh();
}

// The windows whose leaving makes this one "become active": the launcher, a simulation
// window and a simulation's own modeless dialog (the parameter dialog). A message box or
// menu of this window, the help viewer and other programs give the focus back without it
// (the focus comes back from nowhere when the user returns from another program).
bool WheelWindow::isSuiteWindow(const QWidget* w) const {
    if (w->windowModality() != Qt::NonModal || w->windowType() == Qt::Popup) return false;
    if (w == context().launcher || qobject_cast<const SimulationWindow*>(w)) return true;
    const QWidget* owner = w->parentWidget();
    return owner && qobject_cast<const SimulationWindow*>(owner->window());
}

void WheelWindow::keepWork(QuitReason) {
    if (dialog_ && dialog_->isVisible()) dialog_->storeTyped();
}

void WheelWindow::closeEvent(QCloseEvent* event) {
    // Closed by its close box during a run: the timer must not outlive the window's use.
    if (model_.state().run == RunState::Running) {
        model_.stopRun();
        refresh();
    }
    closing_ = true;
    if (dialog_) dialog_->close();
    closing_ = false;
    SimulationWindow::closeEvent(event);
}

void WheelWindow::onExit() {
    if (model_.state().run == RunState::Running) {
        model_.stopRun();
        refresh();
        return;
    }
    closing_ = true;
    if (dialog_) dialog_->close();
    closing_ = false;
    exitToLauncher();
}

void WheelWindow::cmdStartClick() {
    model_.startRun();
    refresh();
}

void WheelWindow::cmdParametersClick() {
    if (!dialog_) {
        dialog_ = new WheelParametersDialog(settings(), this);
        connect(dialog_, &WheelParametersDialog::helpRequested, this, &WheelWindow::showHelp);
        connect(dialog_, &WheelParametersDialog::closed, this, [this] {
            if (closing_) return; // the dialog closes with this window
            show();
            raise();
            activateWindow();
            formActivate(); // also where the window manager gives no activation
        });
    }
    dialog_->open();
}

void WheelWindow::timer1Tick() {
    model_.timerTick();
    refresh();
}

void WheelWindow::refresh() {
    // Effects first: the start click sounds before the buttons change.
    for (const WheelEffect& e : model_.takeEffects())
        std::visit(Overloaded{[this](const fx::PlaySound& s) { apply(s); },
                              [this](const DrawWheel& f) { apply(f); },
                              [this](const ChartStep& s) { apply(s); },
                              [this](const ClearCharts&) { clearCharts(); },
                              [this](const DrawZeroLine&) { zeroLine(); },
                              [this](const StartTimer& t) {
                                  timer1_->setPeriod(t.periodMs);
                                  timer1_->start();
                              },
                              [this](const StopTimer&) { timer1_->stop(); }},
                   e);
    const bool running = model_.state().run == RunState::Running;
    showFlow();
    spnFlow_->setEnabled(running);
    cmdStart_->setText(running ? tr("&Restart") : tr("&Start"));
    // While running, Start sits in the middle under the wheel.
    const int left = running ? kWheelLeft + (kWheelWidth - kButtonWidth) / 2 : kStartLeft;
    placeTw(cmdStart_, left, kStartTop, kButtonWidth, kButtonHeight);
    cmdParameters_->setVisible(!running);
    cmdExit_->setText(running ? tr("&Stop") : tr("E&xit"));
}

void WheelWindow::showFlow() {
    const auto& w = model_.state();
    pnlFlow_->setFloodPercent(w.flowPercent());
    lblFlow_->setValue(QString::fromStdString(model_.flowText()));
    lblUnits_->setText(tr(model_.flowUnitsText().c_str()));
    const QRectF gauge(pnlFlow_->geometry().translated(-2, -2)); // inside the border
    auto& s = picFlow_->surface();
    drawStream(s, gauge, w.flowSetting);
}

void WheelWindow::apply(const DrawWheel& frame) {
    const auto& w = model_.state();
    const WheelScale sc = wheelScale(w);
    twin_->scale(sc.x1, sc.y1, sc.x2, sc.y2);
    drawWheel(twin_->buffer(), frame, w);
    twin_->present();
}

void WheelWindow::apply(const ChartStep& step) {
    const auto& w = model_.state();
    for (PictureBox* chart : {picSpeed_, picHeight_, picLevel_})
        scrollStripChart(chart->image(), chart->surface().backColor());
    drawSpeedColumn(picSpeed_->surface(), step);
    drawHeightColumn(picHeight_->surface(), step, w);
    drawLevelColumn(picLevel_->surface(), step, w);
    for (PictureBox* chart : {picSpeed_, picHeight_, picLevel_})
        chart->surface().notifyChanged();
}

void WheelWindow::clearCharts() {
    for (PictureBox* chart : {picSpeed_, picHeight_, picLevel_})
        chart->surface().cls();
}

void WheelWindow::zeroLine() {
    drawSpeedZeroLine(picSpeed_->surface());
}

} // namespace qx

QX_REGISTER_SIMULATION(qx::WheelWindow, .id = "waterwheel", .caption = "Water Wheel",
                       .windowTitle = "Water Wheel", .helpTopic = 3, .launcherPlace = 3)
