// The Pendulum window's behaviour: opening, the handlers, and drawing what the model says.
#include "pendulum_window.h"

#include "paced_timer.h"
#include "pendulum_drawing.h"
#include "picture_box.h"
#include "settings_store.h"
#include "simulation_table.h"
#include "sound_buffer.h"
#include "spin_button.h"
#include "twin_picture.h"
#include "window_conventions.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace qx {

namespace draw = pendulum_drawing;

PendulumWindow::PendulumWindow(const SimContext& context, QWidget* parent)
    : QWidget(parent), context_(context), model_(*context.settings, *this) {
    setObjectName(QStringLiteral("frmPend"));
    click_ = LoadSoundBuffer(QStringLiteral("ding.wav"));
    setupFixedWindow(this, QStringLiteral("Pendulum"), 8700, 6630);
    buildControls();
    centreOnScreen(this);
    draw::scalePendulum(twin_->buffer());
    draw::scalePendulum(picPend_->surface());
    model_.open(); // pulls the stored angle into range before the plots use it
    const float angle = context_.settings->pendAngle;
    setUpPlots(angle, angle);
    optUnits_[context_.settings->pendUnits == 0 ? 0 : 1]->setChecked(true);
}

PendulumWindow::~PendulumWindow() = default;

void PendulumWindow::showEvent(QShowEvent* event) {
    // Coming back on screen (restored, uncovered) shows the run as far as it got.
    redrawPictures();
    QWidget::showEvent(event);
}

void PendulumWindow::redrawPictures() {
    drawPendulum(model_.pictureAt(model_.repaintAngle()));
    picAngle_->surface().cls();
    draw::drawAngleCurve(picAngle_->surface(), model_.samples());
    picPhase_->surface().cls();
    draw::drawPhaseCurve(picPhase_->surface(), model_.samples());
}

void PendulumWindow::optUnitsClick(int index) {
    model_.chooseUnits(index);
    optUnits_[context_.settings->pendUnits == 0 ? 0 : 1]->setChecked(true);
}

void PendulumWindow::spnValueSpinUp(int index) {
    model_.stepUp(index);
}
void PendulumWindow::spnValueSpinDown(int index) {
    model_.stepDown(index);
}
void PendulumWindow::cmdStartClick() {
    model_.startOrReset();
}

void PendulumWindow::cmdExitClick() {
    if (model_.stop()) return;
    close();
    showLauncher(context_.launcher);
}

void PendulumWindow::cmdHelpClick() {
    context_.services.help->showTopic(2);
}

void PendulumWindow::cmdPrintClick() {
    if (model_.state() != PendulumRunState::Stopped) return;
    const PendulumReport r = report();
    printReport(context_.services, this, QStringLiteral("Print Plots"), QStringLiteral("Pendulum"),
                PageOrientation::Portrait,
                [&r](PrintJob& job) { drawPendulumReport(job.page(), r); });
}

PendulumReport PendulumWindow::report() const {
    PendulumReport r;
    r.timeText = lblTime_->text();
    r.header =
        QStringLiteral("Pendulum run of %1, printed %2")
            .arg(r.timeText, QLocale(QLocale::English)
                                 .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")));
    for (int row = 1; row <= 4; ++row) {
        r.captions[static_cast<size_t>(row - 1)] = lblCaption_[row]->text();
        r.values[static_cast<size_t>(row - 1)] = lblValue_[row]->text();
    }
    r.angle = context_.settings->pendAngle;
    r.phaseScale = model_.phaseScale();
    r.samples = model_.samples();
    return r;
}

void PendulumWindow::timer1Tick() {
    model_.timerTick();
}

void PendulumWindow::playClick() {
    PlaySoundBuffer(*context_.services.sound, click_, 0);
}

void PendulumWindow::showValue(int row, const std::string& text) {
    lblValue_[row]->setText(QString::fromStdString(text));
    lblCaption_[row]->setText(QString::fromStdString(model_.caption(row)));
}

void PendulumWindow::showTime(const std::string& text) {
    lblTime_->setText(QString::fromStdString(text));
}

void PendulumWindow::drawPendulum(const PendulumPicture& picture) {
    draw::drawPendulumFrame(twin_->buffer(), picture);
    twin_->present();
}

void PendulumWindow::setUpPlots(float angleRange, float phaseRange) {
    draw::scaleAnglePlot(picAngle_->surface(), angleRange);
    draw::scalePhasePlot(picPhase_->surface(), angleRange, phaseRange);
    placeZeroLines();
}

void PendulumWindow::clearPlots() {
    picAngle_->surface().cls();
    picPhase_->surface().cls();
}

void PendulumWindow::drawSegments(const PlotSegment& angle, const PlotSegment& phase) {
    draw::drawSegment(picAngle_->surface(), angle);
    draw::drawSegment(picPhase_->surface(), phase);
}

void PendulumWindow::runStateChanged(PendulumRunState state) {
    const bool ready = state == PendulumRunState::Ready;
    const bool running = state == PendulumRunState::Running;
    const bool stopped = state == PendulumRunState::Stopped;
    cmdStart_->setText(stopped ? QStringLiteral("&Reset") : QStringLiteral("&Start"));
    cmdStart_->setVisible(!running);
    cmdExit_->setText(running ? QStringLiteral("&Stop") : QStringLiteral("E&xit"));
    cmdExit_->setAccessibleName(running ? QStringLiteral("Stop") : QStringLiteral("Exit"));
    for (int row = 1; row <= 4; ++row)
        spnValue_[row]->setEnabled(ready);
    fraUnits_->setVisible(ready);
    cmdPrint_->setVisible(stopped);
    if (running) {
        timer1_->setPeriod(PendulumModel::kTickPeriodMs);
        timer1_->start();
    } else {
        timer1_->stop();
    }
    if (stopped) cmdStart_->setFocus();
}

} // namespace qx

QX_REGISTER_SIMULATION(qx::PendulumWindow, "pendulum")
