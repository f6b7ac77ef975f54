// The Moon Lander window's handlers: flight control, thrusters, and acting on what the
// flight model reports after each call.
#include "sims/lander/lander_window.h"

#include "controls.h"
#include "data_export.h"
#include "gauge_panel.h"
#include "paced_timer.h"
#include "palette.h"
#include "picture_box.h"
#include "picture_button.h"
#include "settings_store.h"
#include "sims/lander/lander_display.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_sound_length.h"
#include "simulation_table.h"
#include "sound_buffer.h"
#include "twips.h"
#include "window_conventions.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace qx {
namespace {

constexpr int kStepMs = 500;  // one flight step every 500 ms
constexpr int kSettleMs = 20; // a display server's answer to a repaint, ms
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
    timer_ = makeTimer(QStringLiteral("Timer1"), kStepMs, [this] { timer1Tick(); });
    crashTimer_ = makeTimer(QStringLiteral("tmrCrash"), kStepMs, [this] {
        crashTimer_->stop();
        txtCrash_->hide();
    });
    buildThrusterKeys();
    attachDataExport(picTrajectory_, services(),
                     {QStringLiteral("Moon Lander"), [this] { return flightTable(); }, {}});

    setThrustersEnabled(false);
    const LanderSettings s = LanderSettings::load(settings());
    mode_->select(s.level);
    units_->select(s.units);
    optModeClick(s.level);
    optUnitsClick(s.units);
    // The thruster sounds play from memory: loaded now, not at the first burst.
    sound(QString::fromLatin1(kUpThrustSound));
    sound(QString::fromLatin1(kSideThrustSound));
    redraw();
}

LanderWindow::~LanderWindow() = default;

void LanderWindow::optModeClick(int index) {
    model_.setLanderLevel(index);
    model_.settings().save(settings());
    fraControl_->setTitle(QString::fromStdString(landerLevelCaption(index)));
}

void LanderWindow::optUnitsClick(int index) {
    model_.setLanderUnits(index);
    model_.settings().save(settings());
    lblVUnits_->setText(QString::fromStdString(landerValueHeading(index)));
    lblSUnits_->setText(QString::fromStdString(landerSpeedHeading(index)));
    const QString value = lblVUnits_->text(), speed = lblSUnits_->text();
    lblTime_->setCaption(tr("Time"));
    lblElevation_->setCaption(tr("Altitude %1").arg(value));
    lblDescent_->setCaption(tr("Altitude %1").arg(speed));
    lblTargetLoc_->setCaption(tr("Position %1").arg(value));
    lblLateral_->setCaption(tr("Position %1").arg(speed));
    // The last values shown follow the headings into the new units.
    if (valuesShown_) showReadout(model_.readout());
}

void LanderWindow::btnStartClick() {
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

void LanderWindow::buildThrusterKeys() {
    const std::array<std::pair<Qt::Key, PictureButton*>, 3> keys{
        {{Qt::Key_Left, btnLeft_}, {Qt::Key_Up, btnUp_}, {Qt::Key_Right, btnRight_}}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto* key = new QShortcut(QKeySequence(keys[i].first), this);
        key->setContext(Qt::WindowShortcut);
        key->setAutoRepeat(false); // one burst a press, as one click is one burst
        key->setEnabled(false);    // outside a flight the arrows belong to the options
        connect(key, &QShortcut::activated, this, [this, b = keys[i].second] { pressThruster(b); });
        thrustKeys_[i] = key;
    }
}

void LanderWindow::pressThruster(PictureButton* button) {
    // A button the level hides has no key either.
    if (button->isVisible() && button->isEnabled()) button->click();
}

void LanderWindow::showCrash() {
    txtCrash_->show();
    txtCrash_->raise();
    crashTimer_->stop();
    putOnScreen();
    crashShownAt_ = services().clock->msecs();
}

void LanderWindow::hideCrashWhenSounded() {
    if (txtCrash_->isHidden()) return;
    const std::int64_t shown = services().clock->msecs() - crashShownAt_;
    const std::int64_t left =
        landerSoundLengthMs(sound(QString::fromLatin1(kLandBadSound))) - shown;
    if (left <= 0) {
        txtCrash_->hide();
        return;
    }
    crashTimer_->setPeriod(static_cast<int>(left));
    crashTimer_->start();
}

void LanderWindow::putOnScreen() {
    // On an X display a repaint reaches the screen only after the event loop has twice
    // answered the server, a moment apart; the synchronous landing sound that follows
    // holds the loop, so that happens here first. Input stays queued meanwhile, and the
    // flight timer is already stopped.
    repaint();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        services().clock->wait(kSettleMs);
    }
}

void LanderWindow::startAction() {
    crashTimer_->stop();
    txtCrash_->hide();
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
    hideCrashWhenSounded();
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

void LanderWindow::timer1Tick() {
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
    for (QShortcut* key : thrustKeys_)
        key->setEnabled(flying);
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
                              [this](const FuelGauge& g) { showFuel(g.percent); },
                              [this](const PanelTexts& t) { showReadout(t.readout); },
                              [this](const TrajectoryPoint& p) { plotPoint(p.x, p.y); },
                              [this](const ShowCrash&) { showCrash(); },
                              [this](const FlightStopped&) { stopAction(); },
                              [this](const Redraw&) { redraw(); }},
                   e);
}

void LanderWindow::showReadout(const LanderReadout& r) {
    valuesShown_ = true;
    lblTime_->setValue(QString::fromStdString(r.time));
    lblElevation_->setValue(QString::fromStdString(r.elevation));
    lblDescent_->setValue(QString::fromStdString(r.descent));
    lblTargetLoc_->setValue(QString::fromStdString(r.targetLoc));
    lblLateral_->setValue(QString::fromStdString(r.lateral));
}

CsvTable LanderWindow::flightTable() const {
    const int units = model_.landerUnits();
    const double f = landerUnitFactor(units);
    const std::string len = units == 0 ? "ft" : "m";
    CsvTable t;
    t.header = {"time (s)",
                "altitude (" + len + ")",
                "position (" + len + ")",
                "altitude speed (" + len + "/s)",
                "position speed (" + len + "/s)",
                "fuel (%)"};
    // As the panel shows them: no altitude below the ground, the pad's side as a sign,
    // a step's velocity as if per second, the speed down negative.
    for (const LanderRecordRow& r : model_.record())
        t.rows.push_back({csvNumber(r.time, 1), csvNumber(std::max(r.altitude, 0) * f, 0),
                          csvNumber(-r.lateralOffset * f, 0), csvNumber(-r.velY * f, 1),
                          csvNumber(r.velX * f, 1), csvNumber(r.fuelPercent, 0)});
    return t;
}

void LanderWindow::showFuel(int percent) {
    if (percent == panFuel_->floodPercent()) return;
    panFuel_->setFloodPercent(percent);
    QAccessibleValueChangeEvent changed(panFuel_, panFuel_->floodPercent());
    QAccessible::updateAccessibility(&changed);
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

static_assert(qx::SimulationModel<qx::LanderModel>);

QX_REGISTER_SIMULATION(qx::LanderWindow, .id = "lander", .caption = "Moon Lander",
                       .windowTitle = "Moon Lander", .helpTopic = 4, .launcherPlace = 4)
