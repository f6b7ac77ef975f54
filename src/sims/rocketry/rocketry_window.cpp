// The Rocketry window's handlers: each command goes to the rocket model, then refresh()
// shows the model's state and draws what it asks for.
#include "sims/rocketry/rocketry_window.h"

#include "data_export.h"
#include "picture_box.h"
#include "picture_button.h"
#include "report.h"
#include "sims/rocketry/rocket_units.h"
#include "sims/rocketry/rocketry_artwork.h"
#include "sims/rocketry/rocketry_drawing.h"
#include "sims/rocketry/rocketry_report.h"
#include "sims/rocketry/rocketry_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWindowStateChangeEvent>

namespace qx {
namespace {

// Carries the model's state into the controls and the flight record into the plots, the CSV table
// and the printout. showState writes to controls from several panels, so the constructor builds
// them before its first refresh(). Bars and options are set with their signals blocked; otherwise
// showing a state would come back as a new command. Two sets of values live side by side: the
// current settings and results feed the bars and labels, while the flown ones feed redrawing,
// export and print.
constexpr int kBorder = 2; // the sunken border of a picture, pixels

// A bar shows a position without calling its handler back; a screen reader is told the
// value it stands for, `shown`, when that changed (a bar the model moved, other units).
void setBar(QScrollBar* bar, int minimum, int maximum, int value, const QString& shown) {
    {
        // The block covers both calls, because a new range can itself move the value and emit
        // valueChanged. The range goes first: with an old range of 50 to 100 and a new one of 60
        // to 150, setting 120 first would be cut to 100.
        const QSignalBlocker block(bar);
        bar->setRange(minimum, maximum);
        bar->setValue(value);
    }
    // This runs on each tick of a flight, so an unchanged text is not set again.
    if (bar->accessibleDescription() != shown) bar->setAccessibleDescription(shown);
}

} // namespace

RocketryWindow::RocketryWindow(const SimContext& context)
    : Base(context, "rocketry", kWidthTwips, kHeightTwips) {
    setObjectName(QStringLiteral("frmRocket"));
    // Drawn at twice the size, so they stay sharp on a high-density screen.
    imgGo_ = goPicture(2);
    imgStop_ = stopPicture(2);
    buildSky();
    buildParameterPanel();
    buildLaunchPanel();
    buildPlots();
    buildResults();
    // Walks plots_, so it has to follow buildPlots, which fills that array.
    attachExports();
    for (const char* file :
         {RocketModel::kMotorSound, RocketModel::kChuteSound, RocketModel::kLandingSound})
        sound(QString::fromLatin1(file));
    refresh();
}

RocketryWindow::~RocketryWindow() = default;

void RocketryWindow::showState(const RocketState& state) {
    showParameters(state);
    showResults(state);
    showFlightState(state);
    placePictures(state);
}

// The thrust and burn bars have constant limits, but the mass bar takes its limits from the state,
// because a change of thrust can move them.
void RocketryWindow::showParameters(const RocketState& st) {
    const RocketSettings& s = st.settings;
    const ParameterTexts t = parameterTexts(s);
    setBar(hsbThrust_, kThrustMin, kThrustMax, s.thrustPos, t.thrust);
    setBar(hsbBurn_, kBurnMin, kBurnMax, s.burnPos, t.burnTime);
    setBar(hsbWeight_, st.massMin, st.massMax, s.massPos, t.mass);
    lblThrust_->setValue(t.thrust);
    lblBurn_->setValue(t.burnTime);
    lblWeight_->setValue(t.mass);
    lblWHead_->setText(t.massHeading);
    lblWeight_->setCaption(t.massHeading);
    hsbWeight_->setAccessibleName(t.massHeading);
    // Both blockers last to the end of the function. Without them setChecked would emit toggled,
    // whose handler calls the model and refresh() again from inside this refresh.
    const QSignalBlocker blockChute(chkChute_);
    chkChute_->setChecked(s.chute);
    // The option handler listens to the group's idToggled, so it is the group that is blocked and
    // not the two buttons.
    const QSignalBlocker blockUnits(unitGroup_);
    optUnits_[static_cast<size_t>(s.units)]->setChecked(true);
}

void RocketryWindow::showResults(const RocketState& st) {
    const ResultTexts r = resultTexts(st.derived, st.settings.units);
    lblTCSpeed_->setValue(r.flightTime);
    lblAMax_->setValue(r.maxAltitude);
    lblTAMax_->setValue(r.apogeeTime);
    lblMaxSpeed_->setValue(r.maxSpeed);
    lblCSpeed_->setValue(r.descentSpeed);
    lblTDS_->setValue(r.limitTime);
}

// Besides greying controls out, the enabled state is read by the chute and unit handlers, which
// leave the model alone while their control is disabled. Print is enabled in the Done state alone,
// that is, once there is a finished flight to print.
void RocketryWindow::showFlightState(const RocketState& st) {
    const bool flying = st.run == RunState::Running;
    cmdLaunch_->setPicture(flying ? imgStop_ : imgGo_);
    cmdLaunch_->setAccessibleName(flying ? tr("Stop the flight") : tr("Launch"));
    cmdLaunch_->setToolTip(cmdLaunch_->accessibleName());
    cmdExit_->setEnabled(!flying);
    chkChute_->setEnabled(!flying);
    for (QRadioButton* option : optUnits_)
        option->setEnabled(!flying);
    cmdPrint_->setEnabled(st.run == RunState::Done);
    const QString news = flightNews(st);
    if (picSky_->accessibleDescription() != news) picSky_->setAccessibleDescription(news);
}

// The pictures are children of picSky_, so their positions count from its outer edge, and the
// border is added to coordinates computed for the inner surface. With an inner width of 100 and a
// picture 21 wide, left is 2 + 39 = 41.
void RocketryWindow::placePictures(const RocketState& st) {
    const QSizeF inner = picSky_->surface().deviceSize();
    const PictureTops tops = pictureTops(inner.height(), picRocket_->height(), picChute_->height(),
                                         tw(240), st.pictureAltitude, st.pictureMaxAlt);
    const auto place = [&](QWidget* picture, double top) {
        const int left = kBorder + static_cast<int>((inner.width() - picture->width()) / 2);
        picture->move(left, kBorder + static_cast<int>(std::lround(top)));
    };
    place(picRocket_, tops.rocket);
    place(picSmoke_, tops.smoke);
    place(picChute_, tops.chute);
    picSmoke_->setVisible(st.smokeShown);
    picChute_->setVisible(st.chuteShown);
}

// p serves as the plot's index and as its Profile value, so plots_ has to keep the order of that
// enumeration: altitude, speed, net force.
void RocketryWindow::showEffect(const PlotTo& plot) {
    for (int p = 0; p < 3; ++p)
        plotTo(plots_[static_cast<size_t>(p)]->surface(), static_cast<Profile>(p), plot.point);
}

void RocketryWindow::clearPlots(const PlotScales& scales) {
    const auto ranges = profileRanges(scales);
    // The surfaces get their new ranges before the zero lines are placed, since placeZero converts
    // through the surface's scale.
    for (int p = 0; p < 3; ++p)
        startProfile(plots_[static_cast<size_t>(p)]->surface(), static_cast<Profile>(p),
                     ranges[static_cast<size_t>(p)]);
    // The zero lines lie over the pictures, from time 0 to touchdown along value 0.
    const auto placeZero = [](QWidget* line, PictureBox* plot, float timeEnd) {
        // The end point is pulled back one pixel: a touchdown at device x 300 ends the line at 2 +
        // 300 - 1 = 301. raise() puts the line above any sibling in the plot.
        Surface& s = plot->surface();
        const QPointF a = s.toDevice(0, 0), b = s.toDevice(timeEnd, 0);
        const int y = kBorder + static_cast<int>(std::lround(a.y()));
        placeLine(line, kBorder + static_cast<int>(std::lround(a.x())), y,
                  kBorder + static_cast<int>(std::lround(b.x())) - 1, y);
        line->show();
        line->raise();
    };
    placeZero(line1_, plots_[SpeedProfile], scales.timeEnd);
    placeZero(line2_, plots_[ForceProfile], scales.timeEnd);
}

void RocketryWindow::focusLaunch() {
    // Not away from a bar being stepped with the keyboard.
    QWidget* focus = focusWidget();
    if (focus == hsbThrust_ || focus == hsbBurn_ || focus == hsbWeight_) return;
    cmdLaunch_->setFocus();
}

// Does nothing unless a flight has finished. It takes the scales from the state and not from the
// current results, so moving a bar after landing does not distort the old curves.
void RocketryWindow::picThrustPaint() {
    const RocketState& st = model_.state();
    if (st.run != RunState::Done) return;
    // The flight as it was drawn, whatever the bars say now.
    const auto ranges = profileRanges(st.scales);
    for (int p = 0; p < 3; ++p)
        drawProfile(plots_[static_cast<size_t>(p)]->surface(), static_cast<Profile>(p),
                    ranges[static_cast<size_t>(p)], st.flown);
}

// The points are those of the flight, but the units are the current ones, so switching units
// afterwards changes the exported lengths and their column titles.
CsvTable RocketryWindow::profileCsv() const {
    return profileTable(model_.state().flown, model_.settings().units);
}

void RocketryWindow::attachExports() {
    for (PictureBox* plot : plots_) {
        // As shown: the speed and force plots' zero lines are controls over the picture.
        const auto picture = [plot] {
            // grab() renders child widgets too, which brings the zero lines into the image. The
            // rectangle trims the border from all four sides, so a plot 361 pixels wide gives a
            // picture of 357.
            return plot
                ->grab(QRect(kBorder, kBorder, plot->width() - 2 * kBorder,
                             plot->height() - 2 * kBorder))
                .toImage();
        };
        // The table is handed over as a function and not as data, so it is built from the record
        // as it stands when called. The picture function holds its own copy of the plot pointer,
        // because the loop variable is gone by then.
        attachDataExport(plot, services(),
                         {QStringLiteral("Rocketry"), [this] { return profileCsv(); }, picture});
    }
}

// By this time windowState() is already the new state, so the old one has to come from the event.
// Both are tested so that maximizing a visible window does not redraw.
void RocketryWindow::changeEvent(QEvent* event) {
    SimulationWindow::changeEvent(event);
    // Coming back from the task bar is when the old plots were exposed and redrawn.
    if (event->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) &&
        !(windowState() & Qt::WindowMinimized))
        picThrustPaint();
}

void RocketryWindow::cmdPrintClick() {
    const QString header = tr("Rocketry Simulation, printed %1").arg(reportDate());
    const RocketState& st = model_.state();
    // The last flight as flown, in the units shown now.
    RocketSettings flown = st.flownSettings;
    // Replaces the units in the copy alone; thrust, burn time, mass and chute stay those of the
    // flight.
    flown.units = st.settings.units;
    const LaunchRecord record{flown, st.flownDerived, st.flown};
    // The drawing function refers to header and record by reference, so it is valid only while
    // this function is running.
    printReport(services(), this, tr("Print Launch Results"), QStringLiteral("Rocketry"),
                PageOrientation::Portrait,
                [&](PrintJob& job) { drawRocketryReport(job.page(), header, record); });
    cmdLaunch_->setFocus();
}

void RocketryWindow::timer1Tick() {
    model_.timerTick();
    refresh();
}

} // namespace qx

// Stops the build here if a change to RocketModel breaks the interface the concept requires.
static_assert(qx::SimulationModel<qx::RocketModel>);

// QT_TRANSLATE_NOOP marks the titles for translation under the named contexts but leaves them as
// source text, so the code that shows them has to look them up.
QX_REGISTER_SIMULATION(qx::RocketryWindow, .id = "rocketry",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Rocketry"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Rocketry"),
                       .helpTopic = 9, .launcherPlace = 9)
