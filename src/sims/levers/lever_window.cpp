// The Levers window's handlers: topics, tool buttons with their delayed tips, the bench
// controls, and applying the model's state and effects to the screen.
#include "sims/levers/lever_window.h"

#include "controls.h"
#include "data_export.h"
#include "number_text.h"
#include "picture_box.h"
#include "picture_button.h"
#include "report.h"
#include "sims/levers/lever_data_table.h"
#include "sims/levers/lever_drawing.h"
#include "sims/levers/lever_lesson.h"
#include "sims/levers/lever_lesson_drawing.h"
#include "sims/levers/lever_report.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>
#include <cstdlib>

namespace qx {

namespace {

// The same font sizes the window in clientTwips and is set on the picture's surface, so the 40 x
// 25 character cells fit the client area. Change it here for both.
QFont screenFont() {
    return courierFont(15.75, true);
}

// The client size: 40 x 25 characters of the window font, in twips.
QSize clientTwips() {
    // One letter's width stands for every column because Courier has a fixed pitch.
    const QFontMetrics fm(screenFont());
    return {40 * fm.horizontalAdvance(QLatin1Char('A')) * kTwipsPerPixel,
            25 * fm.height() * kTwipsPerPixel};
}

} // namespace

// The order matters: the client size comes first because the layout converts units with it, the
// picture and the tip timer follow, then the controls. The tab order needs all of them, and the
// closing refresh fills them from the model.
LeverWindow::LeverWindow(const SimContext& context)
    : Base(context, "levers", clientTwips().width(), clientTwips().height()) {
    setObjectName(QStringLiteral("frmLever"));
    clientW_ = tw(clientTwips().width());
    clientH_ = tw(clientTwips().height());
    setFont(arialFont(9.75, true));
    setMouseTracking(true);
    sound(QString::fromLatin1(LeverModel::kMoveSound));

    // Kept because a topic turns the picture black; showEffect for TopicEnded puts this colour
    // back.
    savedBack_ = palette().color(QPalette::Window);
    pic_ = new PictureBox(this, savedBack_);
    pic_->setObjectName(QStringLiteral("picScreen"));
    pic_->setAccessibleName(tr("Lever picture"));
    pic_->setGeometry(0, 0, clientW_, clientH_);
    pic_->setMouseTracking(true);
    // Unit 319 is the right edge and unit 199 the bottom one; ux and uy use the same two numbers,
    // so controls line up with the drawing.
    pic_->surface().scale(0, 0, 319, 199);
    pic_->surface().setFont(screenFont());
    pic_->surface().setBackColor(savedBack_);
    pic_->surface().cls();
    // A move over the picture means the mouse has left the tool buttons.
    connect(pic_, &PictureBox::mouseMove, this, [this] { hideTip(); });
    attachDataExport(pic_, services(),
                     {QStringLiteral("Levers"), [this] { return leverDataTable(model_); }, {}});

    // The delay before a tip appears. timer1Tick stops the timer itself, so each start gives one
    // tick.
    timer1_ = makeTimer(QStringLiteral("Timer1"), 500, [this] { timer1Tick(); });

    buildMenu();
    buildTools();
    buildBench();
    orderTabs();
    refresh();
}

LeverWindow::~LeverWindow() = default;

// Sets every control from the state alone, without relying on what was shown before, so it can run
// after any command and at every motion step.
void LeverWindow::showState(const LeverState& s) {
    const bool menu = s.topic == LeverTopic::Menu;
    const bool work = s.topic == LeverTopic::Work;
    const bool change = work && s.mode == BenchMode::Change;
    shpMain_->setVisible(menu);
    fraMain_->setVisible(menu);
    placeTools(s.topic);
    fraValues_->setVisible(work);
    cmdOptions_->setVisible(work);
    // These four frames belong to the change mode and the apply frame to the other, so the two
    // sets are never shown together.
    for (QGroupBox* f : {fraMFulcrum_, fraMEffort_, fraMLoad_, fraCLoad_})
        f->setVisible(change);
    fraAEffort_->setVisible(work && !change);
    cmdOptions_->setText(change ? tr("Apply Effort") : tr("Change Values"));
    cmdOptions_->move(cmdOptions_->x(), change ? optionsTopChange_ : optionsTopApply_);

    fraValues_->setTitle(leverClassCaption(s));
    lblEffort_->setValue(masked(s.effortForce, "##0"));
    // The offsets are signed, negative to the left of the fulcrum, but are shown as distances: -5
    // reads as 5.
    lblDEffort_->setValue(masked(std::fabs(s.lever.effortPos), "#0.0"));
    lblLoad_->setValue(masked(s.lever.loadWeight, "##0"));
    lblDLoad_->setValue(masked(std::fabs(s.lever.loadPos), "#0.0"));
    const std::pair<QScrollBar*, int> bars[] = {{hsbMFulcrum_, s.fulcrumBar},
                                                {hsbMEffort_, s.effortBar},
                                                {hsbMLoad_, s.loadBar},
                                                {hsbCLoad_, s.loadWeightBar},
                                                {hsbAEffort_, s.effortForceBar}};
    for (const auto& [bar, value] : bars) {
        // Without the blocker, a value set from the state would come back through the bar's
        // handler as a new user command, followed by another refresh.
        const QSignalBlocker quiet(bar);
        bar->setValue(value);
    }
    // Set quietly, the bars tell a screen reader their values here; D Effort and D Load
    // also change when the fulcrum moves.
    const std::pair<QScrollBar*, QString> shown[] = {
        {hsbMFulcrum_, masked(s.lever.fulcrum, "#0.0")},
        {hsbMEffort_, lblDEffort_->text()},
        {hsbMLoad_, lblDLoad_->text()},
        {hsbCLoad_, lblLoad_->text()},
        {hsbAEffort_, lblEffort_->text()}};
    // Written only when the text differs, as this runs at every motion step.
    for (const auto& [bar, text] : shown)
        if (bar->accessibleDescription() != text) bar->setAccessibleDescription(text);
    const QString words = pictureText(s);
    if (pic_->accessibleDescription() != words) pic_->setAccessibleDescription(words);
}

// The lesson gives its screen number and text, the bench its lever class and tilt, and the menu an
// empty string.
QString LeverWindow::pictureText(const LeverState& s) const {
    if (s.topic == LeverTopic::Learn)
        return tr("Screen %1 of %2: %3")
            .arg(s.lessonScreen)
            .arg(kLessonScreens)
            .arg(lessonScreenText(s.lessonScreen));
    if (s.topic != LeverTopic::Work) return {};
    const QString lever = leverClassCaption(s);
    // The change mode draws the beam level, so the degrees count only in the apply mode. The sign
    // picks the sentence and the number is printed without it: -3 gives "tilted 3 degrees, right
    // end down".
    const int degrees = s.mode == BenchMode::Apply ? s.lastDegrees : 0;
    if (degrees == 0) return tr("%1, the beam is level").arg(lever);
    return (degrees > 0 ? tr("%1, the beam is tilted %2 degrees, left end down")
                        : tr("%1, the beam is tilted %2 degrees, right end down"))
        .arg(lever)
        .arg(std::abs(degrees));
}

// Each drawing effect is put on the screen as it is drawn.
void LeverWindow::showEffect(const fx::TopicStarted& started) {
    Surface& screen = pic_->surface();
    screen.setBackColor(Qt::black);
    screen.cls();
    pic_->update();
    // The menu button that was pressed is gone: the keyboard goes on where the topic starts.
    if (started.topic == LeverTopic::Learn) tools_[kNext]->setFocus();
    if (started.topic == LeverTopic::Work) hsbCLoad_->setFocus();
}

void LeverWindow::showEffect(const fx::TopicEnded&) {
    findChild<QWidget*>(QStringLiteral("cmdChoice_1"))->setFocus();
    timer1_->stop();
    hideTip();
    Surface& screen = pic_->surface();
    screen.setBackColor(savedBack_);
    screen.cls();
    pic_->update();
}

// The scene goes down first, then the lever and its dimensions on top of it, both from the model's
// current state.
void LeverWindow::showEffect(const fx::BenchDrawn&) {
    Surface& screen = pic_->surface();
    const LeverState& s = model_.state();
    drawLeverScene(screen, true);
    drawLever(screen, s);
    drawLeverDimensions(FigureTarget(screen), s);
    pic_->update();
}

// Clears only the lever's part of the picture instead of drawing the whole scene again. The
// clearing has to come first, or it would take the new lever with it.
void LeverWindow::showEffect(const fx::BenchRedrawn&) {
    Surface& screen = pic_->surface();
    const LeverState& s = model_.state();
    clearLeverArea(screen);
    drawLever(screen, s);
    drawLeverDimensions(FigureTarget(screen), s);
    pic_->update();
}

// The fulcrum stands in the cleared area, so it is drawn again here; the lever itself comes with
// the LeverMoved that follows.
void LeverWindow::showEffect(const fx::DimensionsRemoved&) {
    Surface& screen = pic_->surface();
    clearLeverArea(screen);
    drawFulcrum(screen, model_.state().xs.fulcrumX);
    pic_->update();
}

void LeverWindow::showEffect(const fx::LeverMoved& e) {
    Surface& screen = pic_->surface();
    const LeverState& s = model_.state();
    // Erasing the old shapes can cut into the fulcrum, so the fulcrum is restored before the new
    // shapes are drawn. The class and the load box flag are read from the current state for both
    // calls; only the points differ.
    drawLeverShapes(screen, e.from, s.leverClass, s.loadBoxShown, false, true);
    drawFulcrum(screen, s.xs.fulcrumX);
    drawLeverShapes(screen, e.to, s.leverClass, s.loadBoxShown, s.lever.loadWeight > 0);
    pic_->update();
}

void LeverWindow::showEffect(const fx::LessonScreenShown& e) {
    drawLessonScreen(FigureTarget(pic_->surface()), model_.state(), e.screen, e.clearText);
    pic_->update();
}

// A click ends the tip and any pending delay but leaves lastTip_ alone, so a tip already shown for
// this button stays away until hideTip resets it. The refresh at the end shows whatever the
// command changed.
void LeverWindow::cmdToolClick(int tool) {
    lblTip_->hide();
    timer1_->stop();
    switch (tool) {
    case kPrint:
        printLever();
        break;
    case kNext:
        model_.nextScreen();
        break;
    case kHelp:
        showHelp();
        break;
    case kStop:
        model_.stop();
        break;
    case kPrevious:
        model_.previousScreen();
        break;
    default:
        break;
    }
    refresh();
}

void LeverWindow::cmdToolMouseMove(int tool) {
    // The tip for this button has already been shown, so further moves over it do nothing. Moving
    // on from button 1 to 2 passes this test, hides the old tip and starts the delay for 2.
    if (tool == lastTip_) return;
    lblTip_->hide();
    pendingTip_ = tool;
    timer1_->start();
}

void LeverWindow::timer2Tick() {
    model_.step();
    refresh();
}

void LeverWindow::timer1Tick() {
    timer1_->stop();
    // Also keeps -1, the value for no button, from being used as an index into tools_.
    if (pendingTip_ == lastTip_ || pendingTip_ < 0) return;
    lastTip_ = pendingTip_;
    lblTip_->setText(QLatin1Char(' ') + toolName(lastTip_) + QLatin1Char(' '));
    // The size must follow the new text before the move, which centres by the label's width: a tip
    // 80 wide over a button 40 wide at x = 100 goes to 100 + (40 - 80) / 2 = 80.
    lblTip_->adjustSize();
    const QWidget* b = tools_[static_cast<std::size_t>(lastTip_)];
    lblTip_->move(b->x() + (b->width() - lblTip_->width()) / 2, b->y() - uy(1) - lblTip_->height());
    lblTip_->raise();
    lblTip_->show();
}

void LeverWindow::hideTip() {
    // With no last tip, the next move over any button, even the same one, starts the delay again.
    // Stopping the timer keeps a pending tip from appearing after the mouse has left.
    lastTip_ = -1;
    timer1_->stop();
    lblTip_->hide();
}

// buildTools installs this filter on the five tool buttons; the index of the button found is its
// tool number. Other events go on to the base class, so clicks and keys work as usual.
bool LeverWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (std::size_t i = 0; i < tools_.size(); ++i) {
            if (watched != tools_[i]) continue;
            cmdToolMouseMove(static_cast<int>(i));
            // Passed on, the window would take it for a move over its background.
            return true;
        }
    }
    return SimulationWindow::eventFilter(watched, event);
}

void LeverWindow::mouseMoveEvent(QMouseEvent* event) {
    hideTip();
    SimulationWindow::mouseMoveEvent(event);
}

// The page is drawn from the model's state, not copied from the screen. The picture's surface goes
// along because the report takes the scale of the ground hatch from it.
void LeverWindow::printLever() {
    printReport(services(), this, tr("Print Lever"), QStringLiteral("Levers"),
                PageOrientation::Portrait, [this](PrintJob& job) {
                    printLeverReport(job.page(), pic_->surface(), model_.state(),
                                     QStringLiteral("   ") + reportDate());
                });
}

} // namespace qx

static_assert(qx::SimulationModel<qx::LeverModel>);

// The texts are only marked for translation here, each in the context that is named with it. The
// id is the same "levers" the constructor passes to its base.
QX_REGISTER_SIMULATION(qx::LeverWindow, .id = "levers",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Levers"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Levers"),
                       .helpTopic = 1, .launcherPlace = 1)
