// The Moon Lander window's handlers: flight control, thrusters, and acting on what the
// flight model reports after each call.
#include "lander_window.h"

#include "gauge_panel.h"
#include "lander_display.h"
#include "lander_levels.h"
#include "paced_timer.h"
#include "palette.h"
#include "paths.h"
#include "picture_box.h"
#include "picture_button.h"
#include "settings_store.h"
#include "simulation_table.h"
#include "sound_buffer.h"
#include "twips.h"
#include "window_conventions.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace qx {
namespace {

constexpr int kHelpTopic = 4;
constexpr int kStepMs = 500; // one flight step every 500 ms
// The viewer's inner area: its twips size less a one-pixel border on each side.
const QSize kViewerInner(tw(3615) - 2, tw(5115) - 2);

// A sound file in the program's own folder.
QString programFile(const char* name) {
    QString folder = DataPath();
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder + QString::fromLatin1(name);
}

} // namespace

LanderWindow::LanderWindow(const SimContext& context, QWidget* parent)
    : QWidget(parent), context_(context),
      scene_(std::make_unique<LanderScene>(LanderArtwork::draw(), kViewerInner)),
      model_(*context.services.random, scene_->geometry()) {
    setObjectName(QStringLiteral("frmLander"));
    setupFixedWindow(this, QStringLiteral("Moon Lander"), 8130, 6450);
    setFont(QFont(arialFamily(), 9));
    buildView();
    buildOptions();
    buildControlPanel();
    buildButtons();
    timer_ = new PacedTimer(*context_.services.clock, kStepMs, this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &PacedTimer::tick, this, &LanderWindow::Timer1);

    setThrustersEnabled(false);
    SettingsStore& s = *context_.settings;
    s.landerLevel = static_cast<std::int16_t>(std::clamp<int>(s.landerLevel, 0, 5));
    s.landerUnits = static_cast<std::int16_t>(std::clamp<int>(s.landerUnits, 0, 1));
    optMode_[static_cast<std::size_t>(s.landerLevel)]->setChecked(true);
    optUnits_[static_cast<std::size_t>(s.landerUnits)]->setChecked(true);
    optMode(s.landerLevel);
    optUnits(s.landerUnits);
    centreOnScreen(this);

    LoadSoundBufferFrom(programFile("THRUSTR1.WAV"), thrustUp_);
    LoadSoundBufferFrom(programFile("THRUSTR2.WAV"), thrustSide_);
    redraw();
}

LanderWindow::~LanderWindow() = default;

void LanderWindow::optMode(int index) {
    model_.setLanderLevel(index);
    context_.settings->landerLevel = static_cast<std::int16_t>(model_.landerLevel());
    fraControl_->setTitle(QString::fromStdString(landerLevelCaption(index)));
}

void LanderWindow::optUnits(int index) {
    model_.setLanderUnits(index);
    context_.settings->landerUnits = static_cast<std::int16_t>(model_.landerUnits());
    lblVUnits_->setText(QString::fromStdString(landerValueHeading(index)));
    lblSUnits_->setText(QString::fromStdString(landerSpeedHeading(index)));
    // The last values shown follow the headings into the new units.
    if (valuesShown_) showReadout(model_.readout());
}

void LanderWindow::btnStart() {
    switch (model_.state().buttonState) {
    case 0:
        startAction();
        break;
    case 1:
        model_.pauseFlight();
        timer_->stop();
        setThrustersEnabled(false);
        btnStart_->setText(QStringLiteral("&Resume"));
        break;
    default:
        model_.resumeFlight();
        timer_->start();
        setThrustersEnabled(true);
        btnStart_->setText(QStringLiteral("&Pause"));
        break;
    }
}

void LanderWindow::startAction() {
    clearPlot(); // no point of the last flight's final step stays on the new plot
    model_.startFlight();
    padPlaced_ = true;
    fraMode_->hide();
    fraUnits_->hide();
    fraTrajectory_->show();
    cmdExit_->setText(QStringLiteral("&Stop"));
    const LanderLevel& level = landerLevel(model_.landerLevel());
    lblThrust_->setVisible(level.showThrustLabel);
    btnLeft_->setVisible(level.showLeftRight);
    btnRight_->setVisible(level.showLeftRight);
    btnUp_->setVisible(level.showUp);
    setThrustersEnabled(true);
    btnStart_->setText(QStringLiteral("&Pause"));
    applyEvents();
    Surface& plot = picTrajectory_->surface();
    plot.setDrawWidth(2);
    plot.line(model_.state().trajStartX, model_.state().trajStartY, 0, 0, qbColor(12));
    redraw();
    timer_->start();
}

void LanderWindow::stopAction() {
    model_.stopFlight();
    txtCrash_->hide();
    lblThrust_->show();
    for (PictureButton* b : {btnLeft_, btnUp_, btnRight_})
        b->show();
    setThrustersEnabled(false);
    btnStart_->setText(QStringLiteral("&Start"));
    timer_->stop();
    clearPlot();
    fraTrajectory_->hide();
    fraMode_->show();
    fraUnits_->show();
    cmdExit_->setText(QStringLiteral("E&xit"));
}

void LanderWindow::cmdExit() {
    if (model_.state().running != 0) {
        stopAction();
        return;
    }
    close();
    showLauncher(context_.launcher);
}

void LanderWindow::cmdHelp() {
    context_.services.help->showTopic(kHelpTopic);
}

void LanderWindow::thruster(void (LanderModel::*fire)()) {
    (model_.*fire)();
    applyEvents();
}

void LanderWindow::Timer1() {
    model_.stepFlight();
    applyEvents();
}

void LanderWindow::setThrustersEnabled(bool on) {
    for (PictureButton* b : {btnLeft_, btnUp_, btnRight_})
        b->setEnabled(on);
}

void LanderWindow::applyEvents() {
    SoundService& sound = *context_.services.sound;
    for (const LanderEvent& e : model_.takeEvents()) {
        switch (e.kind) {
        case LanderEvent::SideThrustSound:
            PlaySoundBufferAsync(sound, thrustSide_);
            break;
        case LanderEvent::UpThrustSound:
            PlaySoundBufferAsync(sound, thrustUp_);
            break;
        case LanderEvent::LowFuelBeep:
            sound.beep();
            break;
        case LanderEvent::FuelGauge:
            panFuel_->setFloodPercent(e.value);
            break;
        case LanderEvent::Labels:
            showReadout(e.readout);
            break;
        case LanderEvent::PlotPoint:
            plotPoint(e.x, e.y);
            break;
        case LanderEvent::ShowCrash:
            txtCrash_->show();
            txtCrash_->raise();
            // The landing sound that follows holds the window: paint the text now.
            repaint();
            break;
        case LanderEvent::LandOkSound:
            playLandingSound("LAND_OK.WAV");
            break;
        case LanderEvent::LandBadSound:
            playLandingSound("LAND_BAD.WAV");
            break;
        case LanderEvent::FlightStopped:
            stopAction();
            break;
        case LanderEvent::Redraw:
            redraw();
            break;
        }
    }
}

void LanderWindow::playLandingSound(const char* name) {
    SoundBuffer buffer;
    LoadSoundBufferFrom(programFile(name), buffer);
    PlaySoundBuffer(*context_.services.sound, buffer, 0);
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
