// The Robotics window's handlers: each command goes to the arm model, then refresh()
// shows the model's state and draws what it asks for.
#include "sims/robotics/robotics_window.h"

#include "data_export.h"
#include "number_text.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "report.h"
#include "sims/robotics/robotics_export.h"
#include "sims/robotics/robotics_report.h"
#include "spin_button.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace qx {

// The order matters: refresh() reaches showState, which uses the option groups, value rows and
// frames, so all of them must be built first. The grid also needs its font and its drawing
// attached before the first effects are drawn.
RoboticsWindow::RoboticsWindow(const SimContext& context)
    : Base(context, "robotics", kWidthTwips, kHeightTwips) {
    setObjectName(QStringLiteral("frmRobot"));
    buildTitle();
    makeHelpButton(this, 3600, 120, 1095, 495);
    makeExitButton(this, 4800, 120, 1095, 495);
    picGrid_ = makePicture(this, QStringLiteral("picGrid"), {120, 840, 6015, 6015}, Qt::white, true,
                           tr("Grid with the robot arm"));
    picGrid_->setCursor(Qt::CrossCursor);
    // Key presses go to the widget with focus, so the grid must be able to take it by click or Tab
    // for the arrow keys to work.
    picGrid_->setFocusPolicy(Qt::StrongFocus);
    picGrid_->setAccessibleDescription(
        tr("Click the grid, or use the arrow keys, to set the point"));
    picGrid_->installEventFilter(this);
    connect(picGrid_, &PictureBox::mouseDown, this, &RoboticsWindow::picGridMouseDown);
    // The table is passed as a function, so each call builds it from the model's state at that
    // moment.
    attachDataExport(picGrid_, services(),
                     {QStringLiteral("Robotics"), [this] { return csvTable(); }, {}});
    // Created top to bottom down the right-hand side, so Tab follows the layout.
    buildModeOptions();
    buildArmPanel();
    buildModeFrames();
    runTimer()->setObjectName(QStringLiteral("Timer1"));
    for (const char* file : {"tada.wav", "ding.wav", "uhoh.wav"})
        sound(QString::fromLatin1(file));

    Surface& grid = picGrid_->surface();
    grid.setFont(arialFont(8, true));
    // The drawing starts from the model's present pose, and refresh() then shows the state on top
    // of that.
    drawing_.attach(grid, model_.state().pose);
    refresh();
}

RoboticsWindow::~RoboticsWindow() = default;

const QImage& RoboticsWindow::gridImage() const {
    return picGrid_->image();
}

CsvTable RoboticsWindow::csvTable() const {
    return pathTable(model_.state());
}

void RoboticsWindow::showState(const ArmState& state) {
    const ArmSettings& s = state.settings;
    optMode_.select(s.mode);
    optA1Dir_.select(s.direction[0]);
    optA2Dir_.select(s.direction[1]);
    optFirst_.select(s.moveOrder);
    optElbow_.select(s.elbow);
    showMode(s.mode);
    showLabels(state);
    showMoveState(state.run);
}

void RoboticsWindow::showLabels(const ArmState& st) {
    const ArmSettings& s = st.settings;
    const auto show = [this](int row, const QString& value) {
        rows_[static_cast<std::size_t>(row)].show(rowName(row), value);
    };
    // Joint j is added to the first row of each pair, which relies on the A1 and A2 rows standing
    // next to each other in SpinRow.
    for (int j = 0; j < 2; ++j) {
        show(kRowA1 + j, masked(s.angle[static_cast<size_t>(j)], "###0"));
        show(kRowA1Res + j, masked(s.res(j), "##"));
    }
    lblX_->setValue(masked(st.pose.tipX, "##0.00"));
    lblY_->setValue(masked(st.pose.tipY, "##0.00"));
    show(kRowL1, masked(s.l1, "0"));
    show(kRowL2, masked(s.l2, "0"));
    lblXS_->setValue(masked(st.startX, "##0.00"));
    lblYS_->setValue(masked(st.startY, "##0.00"));
    lblXInv_->setValue(masked(s.endX, "##0.0"));
    lblYInv_->setValue(masked(s.endY, "##0.0"));
    show(kRowSteps, masked(s.pathSteps, "##"));
}

// Inverse and Path share one frame; Path differs in its title and in showing the step count
// controls. Those sit inside the shared frame, so Forward hides them with it.
void RoboticsWindow::showMode(int mode) {
    fraForward_->setVisible(mode == kForward);
    fraInverse_->setVisible(mode != kForward);
    fraInverse_->setTitle(mode == kPath ? tr("Path") : tr("Inverse"));
    const bool path = mode == kPath;
    lblSteps_->setVisible(path);
    rows_[kRowSteps].value->setVisible(path);
    rows_[kRowSteps].spin->setVisible(path);
}

// One button serves as Move and Stop, and its text follows the run state. The spin rows are
// disabled during a move, so angles, resolutions, lengths and step count are not spun while the
// timer turns the joints.
void RoboticsWindow::showMoveState(RunState run) {
    const bool moving = run == RunState::Running;
    cmdMove_->setText(moving ? tr("&Stop") : tr("&Move"));
    for (const ValueRow& row : rows_)
        row.setEnabled(!moving);
}

// The overloads are told apart by effect type, and each draws on the grid's own surface, which is
// also the image that gets printed.
void RoboticsWindow::showEffect(const RedrawGrid& e) {
    drawing_.redrawGrid(picGrid_->surface(), e.scene);
}

void RoboticsWindow::showEffect(const DrawArm& e) {
    drawing_.drawArm(picGrid_->surface(), e.scene, e.trail);
}

void RoboticsWindow::showEffect(const EraseEndMarker& e) {
    drawing_.eraseEndMarker(picGrid_->surface(), e.x, e.y);
}

void RoboticsWindow::showEffect(const DrawPathLine& e) {
    drawing_.drawPathLine(picGrid_->surface(), e.x1, e.y1, e.x2, e.y2);
}

// Refreshing after each tick draws that step and updates the numbers; when a tick ends the move,
// it also turns Stop back into Move.
void RoboticsWindow::timer1Tick() {
    model_.moveTick();
    refresh();
}

void RoboticsWindow::picGridMouseDown(Qt::MouseButton button, double x, double y) {
    if (button != Qt::LeftButton) return; // the right button opens the grid's menu
    model_.setEndPoint(static_cast<float>(x), static_cast<float>(y));
    refresh();
}

// Handles key presses on the grid alone; other objects and events go to the base class. Returning
// true uses up an arrow key, while false lets other keys go on to the grid as usual.
bool RoboticsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picGrid_ || event->type() != QEvent::KeyPress)
        return Base::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const float step = 0.5f; // grid units
    float dx = 0, dy = 0;
    if (key == Qt::Key_Left) dx = -step;
    if (key == Qt::Key_Right) dx = step;
    // y grows upwards on the grid, so Up adds and Down subtracts.
    if (key == Qt::Key_Up) dy = step;
    if (key == Qt::Key_Down) dy = -step;
    if (dx == 0 && dy == 0) return false;
    const ArmSettings& s = model_.settings();
    // This takes the same path as a click, so the model's rules apply: the key does nothing in
    // Forward mode or during a move. From an end point of x = 5, Left asks for x = 4.5.
    model_.setEndPoint(s.endX + dx, s.endY + dy);
    refresh();
    return true;
}

void RoboticsWindow::cmdPrintClick() {
    const QString header = tr("Robotics Simulation, printed %1").arg(reportDate());
    // State and image are copied, not referenced, so text and picture show the same moment even if
    // the arm moves on. The callback below holds these locals by reference and so must run before
    // this function returns.
    const ArmState state = model_.state();
    const QImage grid = gridImage();
    printReport(services(), this, tr("Print Grid"), QStringLiteral("Robotics"),
                PageOrientation::Portrait,
                [&](PrintJob& job) { drawRoboticsReport(job.page(), header, state, grid); });
}

} // namespace qx

// Checks at compile time that ArmModel still offers what the window base expects of a model, so a
// mismatch is reported here by name.
static_assert(qx::SimulationModel<qx::ArmModel>);

// The two titles are only marked for translation here, each under the context of the window class
// named with it.
QX_REGISTER_SIMULATION(qx::RoboticsWindow, .id = "robotics",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Robotics"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Robotics"),
                       .helpTopic = 7, .launcherPlace = 7)
