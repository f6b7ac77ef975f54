// The Trajectories window's handlers: each command goes to the projectile model, then
// refresh() shows the model's state and draws what it asks for.
#include "sims/trajectories/trajectories_window.h"

#include "format.h"
#include "number_text.h"
#include "picture_box.h"
#include "report.h"
#include "sims/trajectories/trajectories_drawing.h"
#include "sims/trajectories/trajectories_export.h"
#include "sims/trajectories/trajectories_marker.h"
#include "sims/trajectories/trajectories_path_repaint.h"
#include "sims/trajectories/trajectories_report.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace qx {
namespace {

RandomSource& randomOf(const SimContext& context) {
    // Without an injected source (never in the program) shots still get their cheers.
    static SeededRandom fallback{1};
    return context.services.random ? *context.services.random : fallback;
}

} // namespace

TrajectoriesWindow::TrajectoriesWindow(const SimContext& context)
    : Base(context, "trajectories", kWidthTwips, kHeightTwips, randomOf(context)) {
    setObjectName(QStringLiteral("frmArrow"));
    buildTitle();
    buildGrid();
    buildAxisLabels();
    buildControls();
    orderTabs();
    for (const char* file : {"tada.wav", "uhoh.wav", "boing.wav"})
        sound(QString::fromLatin1(file));
    // The marker's size on the grid as laid out, for the grab offset of a drag.
    const QPointF markerFeet = pointerFeet(QPointF(imgMark_->width(), imgMark_->height()));
    model_.setMarkerSize(static_cast<float>(markerFeet.x()), static_cast<float>(markerFeet.y()));

    // The scroll bars show the stored values; their handlers run even when a bar
    // already held its value, so the labels and the indicator always show them.
    const TrajectorySettings stored = model_.settings();
    {
        const QSignalBlocker angleBlock(hsbAngle_);
        const QSignalBlocker speedBlock(hsbSpeed_);
        hsbAngle_->setValue(10 * stored.angle);
        hsbSpeed_->setValue(stored.speed);
    }
    model_.setAngleScroll(hsbAngle_->value());
    model_.setSpeed(hsbSpeed_->value());
    refresh();
}

TrajectoriesWindow::~TrajectoriesWindow() = default;

CsvTable TrajectoriesWindow::csvTable() const {
    return shotsTable(model_.state());
}

void TrajectoriesWindow::showState(const TrajectoryState& state) {
    const TrajectorySettings& s = state.settings;
    lblAngle_->setValue(masked(s.angle, "#0.0"));
    lblSpeed_->setValue(masked(s.speed, "##0"));
    lblMarkX_->setValue(masked(s.targetX, "##0"));
    lblMarkY_->setValue(masked(s.targetY, "##0"));
    drawAngleIndicator(picAngle_->surface(), angleLength_, s.angle);
    placeMarker();
    lblMessage_->setText(messageText());
    lblMessage_->setVisible(state.messageVisible);
    // The result as the button that took the shot describes it, for a screen reader
    // whose focus stays there.
    const QString result = state.messageVisible ? lblMessage_->text() : QString();
    if (cmdShoot_->accessibleDescription() != result) cmdShoot_->setAccessibleDescription(result);
}

QString TrajectoriesWindow::messageText() const {
    const TrajectoryState& st = model_.state();
    if (st.shotCount == 0 && st.message.empty()) return {};
    // The model's cheers come in English, marked for translation where it chooses them.
    if (st.last.hit) return tr(st.message.c_str());
    return tr("Missed ...  Closest at X =%1, Y =%2")
        .arg(QString::fromStdString(numberText(st.last.closestX)),
             QString::fromStdString(numberText(st.last.closestY)));
}

void TrajectoriesWindow::showEffect(const DrawPath& path) {
    const PathRepaint once(*picGrid_);
    drawPath(picGrid_->surface(), path);
}

void TrajectoriesWindow::showEffect(const ClearGrid&) {
    picGrid_->surface().cls();
}

// A shot hides the message while its path is drawn and its sound plays, and shows the
// new one after them.
void TrajectoriesWindow::showEffect(const HideMessage&) {
    lblMessage_->hide();
}

void TrajectoriesWindow::showEffect(const ShowResult&) {
    lblMessage_->setVisible(model_.state().messageVisible);
}

void TrajectoriesWindow::placeMarker() {
    Surface& grid = picGrid_->surface();
    const MarkerPosition m = model_.marker();
    const QPointF inset = QPointF(picGrid_->width() - grid.deviceSize().width(),
                                  picGrid_->height() - grid.deviceSize().height()) /
                          2;
    const QPointF centre = grid.toDevice(m.x, m.y) + inset;
    imgMark_->move(static_cast<int>(std::lround(centre.x() - imgMark_->width() / 2.0)),
                   static_cast<int>(std::lround(centre.y() - imgMark_->height() / 2.0)));
    imgMark_->setAccessibleDescription(
        tr("Target marker at X %1, Y %2; arrow keys move it").arg(m.x).arg(m.y));
}

QPointF TrajectoriesWindow::pointerFeet(QPointF pixels) {
    Surface& grid = picGrid_->surface();
    return {grid.deviceToUserX(pixels.x()), -grid.deviceToUserY(pixels.y())};
}

void TrajectoriesWindow::hsbAngleChange(int tenths) {
    model_.setAngleScroll(tenths);
    refresh();
}

void TrajectoriesWindow::stepAngleBar(int action) {
    // Both steps are ten tenths, one degree; counted from the degree shown, not from the
    // position (455 shows 46, and so would 465).
    int degrees = model_.settings().angle;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
        ++degrees;
        break;
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
        --degrees;
        break;
    default:
        return;
    }
    hsbAngle_->setSliderPosition(10 * std::clamp(degrees, 0, kMaxAngle));
}

void TrajectoriesWindow::hsbSpeedChange(int speed) {
    model_.setSpeed(speed);
    refresh();
}

void TrajectoriesWindow::cmdShootClick() {
    model_.takeShot();
    refresh();
}

void TrajectoriesWindow::cmdClearClick() {
    model_.clearShots();
    refresh();
}

void TrajectoriesWindow::imgMarkMouseDown(QPointF pixels) {
    const QPointF p = pointerFeet(pixels);
    model_.pressMarker(static_cast<float>(p.x()), static_cast<float>(p.y()));
    refresh();
}

void TrajectoriesWindow::imgMarkMouseMove(QPointF pixels) {
    const QPointF p = pointerFeet(pixels);
    model_.moveMarker(static_cast<float>(p.x()), static_cast<float>(p.y()));
    refresh();
}

void TrajectoriesWindow::imgMarkMouseUp(QPointF pixels) {
    const QPointF p = pointerFeet(pixels);
    model_.releaseMarker(static_cast<float>(p.x()), static_cast<float>(p.y()));
    refresh();
}

void TrajectoriesWindow::imgMarkKeyDown(int right, int up) {
    model_.nudgeMarker(right, up);
    refresh();
}

void TrajectoriesWindow::changeEvent(QEvent* event) {
    SimulationWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        model_.redrawShots();
        refresh();
    }
}

void TrajectoriesWindow::cmdPrintClick() {
    const TrajectoryReport report =
        makeReport(model_.state(), tr("Trajectories Simulation, printed %1").arg(reportDate()));
    printReport(services(), this, tr("Print Trajectories"), QStringLiteral("Trajectories"),
                PageOrientation::Landscape,
                [&](PrintJob& job) { drawTrajectoryReport(job.page(), report); });
}

} // namespace qx

static_assert(qx::SimulationModel<qx::TrajectoryModel>);

QX_REGISTER_SIMULATION(qx::TrajectoriesWindow, .id = "trajectories",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Trajectories"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Trajectories"),
                       .helpTopic = 8, .launcherPlace = 8)
