// The Pendulum window's behaviour: opening, the handlers, and showing what the model says.
#include "sims/pendulum/pendulum_window.h"

#include "controls.h"
#include "data_export.h"
#include "legacy_pi.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "report.h"
#include "sims/pendulum/pendulum_drawing.h"
#include "sims/pendulum/pendulum_frame.h"
#include "spin_button.h"
#include "twin_picture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace qx {

namespace draw = pendulum_drawing;

// The controls must exist before their surfaces can be scaled, and both the hidden buffer and the
// visible picture need the same scale. No run has supplied a speed range yet, so the release angle
// stands in for both plot ranges until a run's PlotsSetUp brings the real one.
PendulumWindow::PendulumWindow(const SimContext& context) : Base(context, "pendulum", 8700, 6630) {
    setObjectName(QStringLiteral("frmPend"));
    buildControls();
    draw::scalePendulum(twin_->buffer());
    draw::scalePendulum(picPend_->surface());
    const float angle = model_.settings().angleDeg;
    setUpPlots(angle, angle);
    refresh();
    for (PictureBox* plot : {picAngle_, picPhase_})
        attachDataExport(plot, services(),
                         {QStringLiteral("Pendulum"), [this] { return samplesTable(); }, {}});
}

// Defined here, where the types that the header only forward-declares are complete, as the
// unique_ptr members need to delete them.
PendulumWindow::~PendulumWindow() = default;

// Built from the model's record at each call, so it holds the samples taken so far, the release
// first. The column heads are not passed through tr and stay English in every language.
CsvTable PendulumWindow::samplesTable() const {
    CsvTable t;
    t.header = {"time (s)", "angle (deg)", "angular speed (deg/s)"};
    const auto deg = [](float radians) { return radians / kLegacyDegToRad; };
    for (const PendulumSample& s : model_.samples())
        t.rows.push_back(
            {csvNumber(s.time, 2), csvNumber(deg(s.theta), 3), csvNumber(deg(s.omega), 3)});
    return t;
}

// The text is known only at run time, so tr looks it up in this window's context and gives back
// the English when no translation exists.
QString PendulumWindow::caption(int row) const {
    return tr(model_.caption(row).c_str());
}

QString PendulumWindow::timeText() const {
    return tr("%1 Seconds").arg(QString::fromStdString(model_.secondsText()));
}

void PendulumWindow::showEvent(QShowEvent* event) {
    // Coming back on screen (restored, uncovered) shows the run as far as it got.
    redrawPictures();
    SimulationWindow::showEvent(event);
}

// During a run the curves grow piece by piece, so a full redraw wipes each plot first and then
// rebuilds it from the whole record. The scales are left as the last setUpPlots made them.
void PendulumWindow::redrawPictures() {
    drawPendulum(model_.pictureAt(model_.repaintAngle()));
    picAngle_->surface().cls();
    draw::drawAngleCurve(picAngle_->surface(), model_.samples());
    picPhase_->surface().cls();
    draw::drawPhaseCurve(picPhase_->surface(), model_.samples());
}

// Ready offers Start, Exit and the units; Running offers only Stop; Done offers Reset, Exit and
// Print. The units frame and the Print button overlap in the layout, so at most one of them is
// visible.
void PendulumWindow::showState(const PendulumState& state) {
    const bool ready = state.run == RunState::Ready;
    const bool running = state.run == RunState::Running;
    const bool stopped = state.run == RunState::Done;
    if (!running) { // the rows cannot change during a run
        for (int row = 1; row <= 4; ++row)
            rows_[static_cast<std::size_t>(row)].show(
                caption(row), QString::fromStdString(model_.valueText(row)));
        units_->select(model_.settings().units == UnitsUS ? 0 : 1);
    }
    lblTime_->setText(timeText());
    for (int row = 1; row <= 4; ++row)
        rows_[static_cast<std::size_t>(row)].setEnabled(ready);
    cmdStart_->setText(stopped ? tr("&Reset") : tr("&Start"));
    cmdStart_->setVisible(!running);
    cmdExit_->setText(running ? tr("&Stop") : tr("E&xit"));
    // The accessible name leaves out the ampersand that marks the shortcut key in the button text.
    cmdExit_->setAccessibleName(running ? tr("Stop") : tr("Exit"));
    units_->frame->setVisible(ready);
    cmdPrint_->setVisible(stopped);
}

// The zero lines are widgets of their own on top of the pictures, so they outlast the wipe.
void PendulumWindow::showEffect(const PlotsCleared&) {
    picAngle_->surface().cls();
    picPhase_->surface().cls();
}

// Adds to what is already drawn, with no wipe, so a tick costs one segment per plot however long
// the run.
void PendulumWindow::showEffect(const TickSegments& t) {
    draw::drawSegment(picAngle_->surface(), t.angle);
    draw::drawSegment(picPhase_->surface(), t.phase);
}

void PendulumWindow::showEffect(const fx::Timer& timer) {
    if (timer.periodMs == 0) cmdStart_->setFocus(); // the run ended: Reset takes the keyboard
}

void PendulumWindow::optUnitsClick(int index) {
    model_.chooseUnits(index);
    refresh();
}

// The index is the row, 1..4. The model ignores the click outside the Ready state.
void PendulumWindow::spnValueSpinUp(int index) {
    model_.stepUp(index);
    refresh();
}
void PendulumWindow::spnValueSpinDown(int index) {
    model_.stepDown(index);
    refresh();
}
void PendulumWindow::cmdStartClick() {
    model_.startOrReset();
    refresh();
}

// The first click during a run only stops it and keeps the window open with its record; a click
// when nothing runs leaves.
void PendulumWindow::onExit() {
    if (model_.stop()) {
        refresh();
        return;
    }
    exitToLauncher();
}

void PendulumWindow::cmdPrintClick() {
    if (model_.state().run != RunState::Done) return;
    // Taken before printing begins. The lambda below holds it by reference, so it has to be called
    // before this handler returns.
    const PendulumReport r = report();
    printReport(services(), this, tr("Print Plots"), QStringLiteral("Pendulum"),
                PageOrientation::Portrait,
                [&r](PrintJob& job) { drawPendulumReport(job.page(), r); });
}

PendulumReport PendulumWindow::report() const {
    PendulumReport r;
    r.timeText = timeText();
    // Needs timeText set first. The two-argument arg fills both places in one pass, so a percent
    // sign in the first text is not taken for a place marker.
    r.header = tr("Pendulum run of %1, printed %2").arg(r.timeText, reportDate());
    for (int row = 1; row <= 4; ++row) {
        // Rows count from 1 and the report's arrays from 0: the angle, row 1, goes to index 0.
        r.captions[static_cast<size_t>(row - 1)] = caption(row);
        r.values[static_cast<size_t>(row - 1)] = QString::fromStdString(model_.valueText(row));
    }
    // Still the angle the run was released from, since the spin buttons act only in the Ready
    // state.
    r.angle = model_.settings().angleDeg;
    r.phaseScale = model_.phaseScale();
    r.samples = model_.samples();
    return r;
}

// Each tick advances the model by 2 * 0.05 = 0.1 s, which equals the 100 ms period, so the swing
// runs in real time.
void PendulumWindow::timer1Tick() {
    model_.timerTick();
    refresh();
}

// The frame is finished in the hidden buffer before it is presented, so a half-drawn pendulum does
// not show.
void PendulumWindow::drawPendulum(const PendulumPicture& picture) {
    draw::drawPendulumFrame(twin_->buffer(), picture);
    draw::presentFrame(*twin_);
}

void PendulumWindow::setUpPlots(float angleRange, float phaseRange) {
    draw::scaleAnglePlot(picAngle_->surface(), angleRange);
    draw::scalePhasePlot(picPhase_->surface(), angleRange, phaseRange);
    // Comes last because the lines are placed by mapping the point (0, 0) through the scales just
    // set.
    placeZeroLines();
}

} // namespace qx

// Stops the build here, with the model named, if it no longer meets what the concept asks.
static_assert(qx::SimulationModel<qx::PendulumModel>);

// The macros only mark the titles for translation, each in the context of the class named; the
// strings stored here remain English.
QX_REGISTER_SIMULATION(qx::PendulumWindow, .id = "pendulum",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Pendulum"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Pendulum"),
                       .helpTopic = 2, .launcherPlace = 2)
