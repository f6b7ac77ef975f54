// The Moon Lander window's handlers: flight control, thrusters, and acting on what the
// flight model reports after each call.
#include "sims/lander/lander_window.h"

#include "controls.h"
#include "gauge_panel.h"
#include "paced_timer.h"
#include "palette.h"
#include "picture_box.h"
#include "picture_button.h"
#include "settings_store.h"
#include "sims/lander/lander_display.h"
#include "sims/lander/lander_levels.h"
#include "simulation_table.h"
#include "sound_buffer.h"
#include "twips.h"
#include "window_conventions.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace qx {
namespace {

constexpr int kStepMs = 500; // one flight step every 500 ms
// The viewer's inner area: its twips size less a one-pixel border on each side.
const QSize kViewerInner(tw(3615) - 2, tw(5115) - 2);

} // namespace

LanderWindow::LanderWindow(const SimContext& context, QWidget* parent)
    : SimulationWindow(context, "lander", 8130, 6450, parent),
      scene_(std::make_unique<LanderScene>(LanderArtwork::draw(), kViewerInner)),
      model_(*context.services.random, scene_->geometry()) {
    setObjectName(QStringLiteral("frmLander"));
    setFont(arialFont(9));
    buildView();
    buildOptions();
    buildControlPanel();
    buildButtons();
    timer_ = makeTimer(QStringLiteral("Timer1"), kStepMs, [this] { Timer1(); });

    setThrustersEnabled(false);
    const LanderSettings s = LanderSettings::load(settings());
    mode_->select(s.level);
    units_->select(s.units);
    optMode(s.level);
    optUnits(s.units);
    // The thruster sounds play from memory: loaded now, not at the first burst.
    sound(QString::fromLatin1(kUpThrustSound));
    sound(QString::fromLatin1(kSideThrustSound));
    redraw();
}

LanderWindow::~LanderWindow() = default;

void LanderWindow::optMode(int index) {
    model_.setLanderLevel(index);
    model_.settings().save(settings());
    fraControl_->setTitle(QString::fromStdString(landerLevelCaption(index)));
}

void LanderWindow::optUnits(int index) {
    model_.setLanderUnits(index);
    model_.settings().save(settings());
    lblVUnits_->setText(QString::fromStdString(landerValueHeading(index)));
    lblSUnits_->setText(QString::fromStdString(landerSpeedHeading(index)));
    // The last values shown follow the headings into the new units.
    if (valuesShown_) showReadout(model_.readout());
}

void LanderWindow::btnStart() {
    switch (model_.state().run) {
    case RunState::Ready:
    case RunState::Done:
        startAction();
        return;
    case RunState::Running:
        model_.pauseFlight();
        break;
    case RunState::Paused:
        model_.resumeFlight();
        break;
    }
    refresh();
}

void LanderWindow::startAction() {
    clearPlot(); // no point of the last flight's final step stays on the new plot
    model_.startFlight();
    padPlaced_ = true;
    fraMode_->hide();
    fraUnits_->hide();
    fraTrajectory_->show();
    cmdExit_->setText(tr("&Stop"));
    const LanderLevel& level = landerLevel(model_.landerLevel());
    lblThrust_->setVisible(level.showThrustLabel);
    btnLeft_->setVisible(level.showLeftRight);
    btnRight_->setVisible(level.showLeftRight);
    btnUp_->setVisible(level.showUp);
    refresh();
    Surface& plot = picTrajectory_->surface();
    plot.setDrawWidth(2);
    plot.line(model_.state().trajStartX, model_.state().trajStartY, 0, 0, qbColor(12));
    redraw();
}

void LanderWindow::stopAction() {
    model_.stopFlight();
    txtCrash_->hide();
    lblThrust_->show();
    for (PictureButton* b : {btnLeft_, btnUp_, btnRight_})
        b->show();
    clearPlot();
    fraTrajectory_->hide();
    fraMode_->show();
    fraUnits_->show();
    cmdExit_->setText(tr("E&xit"));
    refresh();
}

void LanderWindow::onExit() {
    if (model_.state().run != RunState::Ready) {
        stopAction();
        return;
    }
    exitToLauncher();
}

void LanderWindow::thruster(void (LanderModel::*fire)()) {
    (model_.*fire)();
    refresh();
}

void LanderWindow::Timer1() {
    model_.stepFlight();
    refresh();
}

void LanderWindow::setThrustersEnabled(bool on) {
    for (PictureButton* b : {btnLeft_, btnUp_, btnRight_})
        b->setEnabled(on);
}

void LanderWindow::refresh() {
    const RunState run = model_.state().run;
    const bool flying = run == RunState::Running;
    setThrustersEnabled(flying);
    btnStart_->setText(run == RunState::Ready    ? tr("&Start")
                       : run == RunState::Paused ? tr("&Resume")
                                                 : tr("&Pause"));
    if (flying && !timer_->isActive())
        timer_->start();
    else if (!flying && timer_->isActive())
        timer_->stop();

    for (const LanderEffect& e : model_.takeEffects())
        std::visit(Overloaded{[this](const fx::PlaySound& s) { apply(s); },
                              [this](const fx::Beep& b) { apply(b); },
                              [this](const FuelGauge& g) { panFuel_->setFloodPercent(g.percent); },
                              [this](const PanelTexts& t) { showReadout(t.readout); },
                              [this](const TrajectoryPoint& p) { plotPoint(p.x, p.y); },
                              [this](const ShowCrash&) {
                                  txtCrash_->show();
                                  txtCrash_->raise();
                              },
                              [this](const FlightStopped&) { stopAction(); },
                              [this](const Redraw&) { redraw(); }},
                   e);
}

void LanderWindow::showReadout(const LanderReadout& r) {
    valuesShown_ = true;
    lblTime_->setText(QString::fromStdString(r.time));
    lblElevation_->setText(QString::fromStdString(r.elevation));
    lblDescent_->setText(QString::fromStdString(r.descent));
    lblTargetLoc_->setText(QString::fromStdString(r.targetLoc));
    lblLateral_->setText(QString::fromStdString(r.lateral));
}

void LanderWindow::plotPoint(int x, int y) {
    // A point as wide as the plot's line width: two pixels.
    Surface& plot = picTrajectory_->surface();
    plot.box(x, y, x + plot.deviceToUserX(1), y + plot.deviceToUserY(1), qbColor(10),
             BoxMode::Filled);
}

void LanderWindow::clearPlot() {
    picTrajectory_->surface().cls();
}

void LanderWindow::redraw() {
    const LanderFrame frame = model_.takeFrame();
    scene_->compose(frame, padPlaced_, picViewer_->image());
    picViewer_->surface().notifyChanged();
    // Scanner markers: the centre's share of the surface width, in the strip's width.
    const int inner = picScanner_->width();
    shpLander_->move(static_cast<int>(frame.scannerLander * inner), shpLander_->y());
    shpPad_->move(static_cast<int>(frame.scannerPad * inner), shpPad_->y());
    shpPad_->setVisible(padPlaced_);
}

} // namespace qx

QX_REGISTER_SIMULATION(qx::LanderWindow, "lander")
