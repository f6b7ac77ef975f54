// The Moon Lander window's behaviour: every handler calls one model command and then
// refresh(), which shows the flight state on the controls and then draws what the model
// asked for (the panel, the plot, the view, the crash text's time).
#include "sims/lander/lander_window.h"

#include "controls.h"
#include "data_export.h"
#include "gauge_panel.h"
#include "palette.h"
#include "picture_box.h"
#include "picture_button.h"
#include "sims/lander/lander_display.h"
#include "sims/lander/lander_levels.h"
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

constexpr int kSettleMs = 20; // a display server's answer to a repaint, ms
// The viewer's inner area: its twips size less a one-pixel border on each side.
const QSize kViewerInner(tw(3615) - 2, tw(5115) - 2);

} // namespace

LanderWindow::LanderWindow(const SimContext& context)
    : LanderWindow(context, std::make_unique<LanderScene>(LanderArtwork::draw(), kViewerInner)) {}

LanderWindow::LanderWindow(const SimContext& context, std::unique_ptr<LanderScene> scene)
    : Base(context, "lander", 8130, 6450, *context.services.random, scene->geometry()),
      scene_(std::move(scene)) {
    setObjectName(QStringLiteral("frmLander"));
    setFont(arialFont(9));
    buildView();
    buildOptions();
    buildControlPanel();
    buildButtons();
    buildThrusterKeys();
    attachDataExport(picTrajectory_, services(),
                     {QStringLiteral("Moon Lander"), [this] { return flightTable(); }, {}});
    // The thruster sounds play from memory: loaded now, not at the first burst.
    sound(QString::fromLatin1(kUpThrustSound));
    sound(QString::fromLatin1(kSideThrustSound));
    refresh();
}

LanderWindow::~LanderWindow() = default;

void LanderWindow::optModeClick(int index) {
    model_.setLanderLevel(index);
    refresh();
}

void LanderWindow::optUnitsClick(int index) {
    model_.setLanderUnits(index);
    refresh();
}

void LanderWindow::btnStartClick() {
    model_.startPauseOrResume();
    refresh();
}

void LanderWindow::btnLeftClick() {
    model_.fireLeft();
    refresh();
}

void LanderWindow::btnUpClick() {
    model_.fireUp();
    refresh();
}

void LanderWindow::btnRightClick() {
    model_.fireRight();
    refresh();
}

void LanderWindow::onExit() {
    if (model_.stop()) {
        refresh();
        return;
    }
    exitToLauncher();
}

void LanderWindow::timer1Tick() {
    model_.stepFlight();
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

void LanderWindow::showState(const LanderState& state) {
    const bool idle = state.run == RunState::Ready;
    const bool flying = state.run == RunState::Running;
    if (idle) { // the options cannot change during a flight
        const LanderSettings& s = model_.settings();
        mode_->select(s.level);
        units_->select(s.units);
        fraControl_->setTitle(tr("%1 Level").arg(tr(landerLevel(s.level).name)));
        showUnits(s.units);
    }
    fraMode_->setVisible(idle);
    fraUnits_->setVisible(idle);
    fraTrajectory_->setVisible(!idle);
    // In a flight the level shows only its own thrusters; between flights all of them.
    const LanderLevel& level = landerLevel(model_.landerLevel());
    lblThrust_->setVisible(idle || level.showThrustLabel);
    btnLeft_->setVisible(idle || level.showLeftRight);
    btnRight_->setVisible(idle || level.showLeftRight);
    btnUp_->setVisible(idle || level.showUp);
    for (PictureButton* b : {btnLeft_, btnUp_, btnRight_})
        b->setEnabled(flying);
    for (QShortcut* key : thrustKeys_)
        key->setEnabled(flying);
    btnStart_->setText(idle                            ? tr("&Start")
                       : state.run == RunState::Paused ? tr("&Resume")
                                                       : tr("&Pause"));
    cmdExit_->setText(idle ? tr("E&xit") : tr("&Stop"));
    txtCrash_->setVisible(state.outcome == LanderOutcome::Crashed);
    txtLanded_->setVisible(state.outcome == LanderOutcome::Landed);
    // The beep sounds each step while the gauge is low; the words stay up meanwhile.
    lblLowFuel_->setText(state.fuel <= 0 ? tr("Out of fuel") : tr("Low fuel"));
    lblLowFuel_->setVisible(model_.lowFuel());
    shpPad_->setVisible(state.padPlaced);
}

void LanderWindow::showUnits(int units) {
    lblVUnits_->setText(tr(landerValueHeading(units).c_str()));
    lblSUnits_->setText(tr(landerSpeedHeading(units).c_str()));
    const QString value = lblVUnits_->text(), speed = lblSUnits_->text();
    lblTime_->setCaption(tr("Time"));
    lblElevation_->setCaption(tr("Altitude %1").arg(value));
    lblDescent_->setCaption(tr("Altitude %1").arg(speed));
    lblTargetLoc_->setCaption(tr("Position %1").arg(value));
    lblLateral_->setCaption(tr("Position %1").arg(speed));
}

void LanderWindow::showEffect(const ShowOutcome&) {
    putOnScreen();
}

void LanderWindow::showEffect(const FlightStopped&) {
    picTrajectory_->surface().cls();
}

void LanderWindow::showEffect(const PanelTexts& texts) {
    const LanderReadout& r = texts.readout;
    lblTime_->setValue(QString::fromStdString(r.time));
    lblElevation_->setValue(QString::fromStdString(r.elevation));
    lblDescent_->setValue(QString::fromStdString(r.descent));
    lblTargetLoc_->setValue(r.targetLoc == kLanderAbove ? tr(kLanderAbove)
                                                        : QString::fromStdString(r.targetLoc));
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

void LanderWindow::showEffect(const FuelGauge& gauge) {
    if (gauge.percent == panFuel_->floodPercent()) return;
    panFuel_->setFloodPercent(gauge.percent);
    QAccessibleValueChangeEvent changed(panFuel_, panFuel_->floodPercent());
    QAccessible::updateAccessibility(&changed);
}

void LanderWindow::showEffect(const TrajectoryPoint& point) {
    // A point as wide as the plot's line width: two pixels.
    Surface& plot = picTrajectory_->surface();
    plot.box(point.x, point.y, point.x + plot.deviceToUserX(1), point.y + plot.deviceToUserY(1),
             qbColor(10), BoxMode::Filled);
}

void LanderWindow::showEffect(const ClearTrajectory&) {
    picTrajectory_->surface().cls();
}

void LanderWindow::showEffect(const ReferenceLine& line) {
    Surface& plot = picTrajectory_->surface();
    plot.setDrawWidth(2);
    plot.line(line.x, line.y, 0, 0, qbColor(12));
}

void LanderWindow::showEffect(const LanderFrame& frame) {
    scene_->compose(frame, frame.withPad, picViewer_->image());
    picViewer_->surface().notifyChanged();
    // Scanner markers: the centre's share of the surface width, in the strip's width.
    const int inner = picScanner_->width();
    shpLander_->move(static_cast<int>(frame.scannerLander * inner), shpLander_->y());
    shpPad_->move(static_cast<int>(frame.scannerPad * inner), shpPad_->y());
}

} // namespace qx

static_assert(qx::SimulationModel<qx::LanderModel>);

QX_REGISTER_SIMULATION(qx::LanderWindow, .id = "lander",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Moon Lander"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Moon Lander"),
                       .helpTopic = 4, .launcherPlace = 4)
