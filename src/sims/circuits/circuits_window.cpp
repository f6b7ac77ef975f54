// The Circuits window's behaviour: every handler calls the model and then refresh(),
// which redraws the board and sets the controls from the model's state.
#include "sims/circuits/circuits_window.h"

#include "controls.h"
#include "data_export.h"
#include "fitting_text.h"
#include "palette.h"
#include "picture_box.h"
#include "picture_button.h"
#include "report.h"
#include "sims/circuits/circuits_drawing.h"
#include "sims/circuits/circuits_export.h"
#include "sims/circuits/circuits_report.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qx {

using namespace circuit;
namespace draw = circuits_drawing;

// Order matters here: buildControls() creates picCirc_, which the data export, the focus handler
// and the first refresh() all use. The final refresh() brings the new controls into line with the
// model's starting state.
CircuitsWindow::CircuitsWindow(const SimContext& context) : Base(context, "circuits", 8625, 6825) {
    setObjectName(QStringLiteral("frmCircuit"));
    buildControls();
    // The picture as shown: the voltage labels and arrows lie on the board as controls.
    attachDataExport(picCirc_, services(),
                     {QStringLiteral("Circuits"), [this] { return csvTable(); },
                      [this] { return picCirc_->grab().toImage(); }});
    sound(QString::fromLatin1(CircuitsModel::kDingSound));
    sound(QString::fromLatin1(CircuitsModel::kUhOhSound));
    // focusChanged is a signal of the whole application, so the handler runs for focus moves in
    // other windows too and has to work out for itself whether the board is concerned. The
    // connection is kept so that the destructor can cut it.
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this] { showPositionNumbers(); });
    refresh();
}

// The focus moves while the base class hides the window, after this class is gone.
CircuitsWindow::~CircuitsWindow() {
    // Qt would drop the connection by itself only in QObject's destructor, which runs after this
    // class's part is destroyed. A focus change in between would call showPositionNumbers() on an
    // object that is no longer a CircuitsWindow.
    disconnect(focusWatch_);
}

CsvTable CircuitsWindow::csvTable() const {
    return circuitTable(model_.state());
}

void CircuitsWindow::redrawBoard(const CircuitsState& st) {
    Surface& s = picCirc_->surface();
    s.cls();
    draw::BoardInk ink;
    ink.outlines = st.buildMode();
    ink.back = qbColor(draw::kBoardColour);
    ink.board = &s;
    draw::drawBoard(s, draw::kWireColour, st.grid, ink);
    // The solution's marks belong to simulation mode and go on top of the finished board, so they
    // come after drawBoard().
    if (!st.buildMode()) draw::drawMarks(s, st.grid, st.solution, ink);
}

void CircuitsWindow::showPalette(const CircuitsState& st) {
    if (!st.paletteVisible) {
        fraElement_->hide();
        return;
    }
    const bool upright = st.paletteUpright;
    // The same button serves both orientations, so its picture is chosen each time the palette is
    // shown. Battery A takes picture 0 at an upright place and 2 at a top one, battery B 1 or 3,
    // the wire 4 or 5.
    cmdElement_[kButtonBatteryA]->setPicture(imgicon_[upright ? 0 : 2]);
    cmdElement_[kButtonBatteryB]->setPicture(imgicon_[upright ? 1 : 3]);
    cmdElement_[kButtonWire]->setPicture(imgicon_[upright ? 4 : 5]);
    // The pictures are drawn at the screen's pixel ratio; show them at their logical size.
    for (PictureButton* b : cmdElement_)
        b->setIconSize(imgicon_[0].deviceIndependentSize().toSize());
    cmdElement_[kButtonBatteryA]->setAccessibleName(upright ? tr("Battery, positive end up")
                                                            : tr("Battery, positive end right"));
    cmdElement_[kButtonBatteryB]->setAccessibleName(upright ? tr("Battery, positive end down")
                                                            : tr("Battery, positive end left"));
    for (int i = 0; i < 5; ++i) {
        PictureButton* b = cmdElement_[static_cast<std::size_t>(i)];
        b->setEnabled(st.buttonEnabled[static_cast<std::size_t>(i)]);
        // The tooltip copies the accessible name, so the battery names must be set before this
        // loop.
        b->setToolTip(b->accessibleName());
    }
    // Its top at posY - 2, centred on posX + 25, kept on the board.
    const std::size_t k = static_cast<std::size_t>(st.currentPosition);
    const QPointF at = picCirc_->surface().toDevice(posX[k] + 25, posY[k] - 2) + QPointF(2, 2);
    // The frame is a child of the picture, so these are pixels within it. With a frame 198 px
    // wide, the left edge is the anchor's x minus 99, then limited to 0 up to the picture's width
    // minus 198. std::clamp needs that upper limit to be no less than 0, so the picture must stay
    // larger than the frame.
    const int left = std::clamp(static_cast<int>(at.x()) - fraElement_->width() / 2, 0,
                                picCirc_->width() - fraElement_->width());
    const int top =
        std::clamp(static_cast<int>(at.y()), 0, picCirc_->height() - fraElement_->height());
    fraElement_->move(left, top);
    fraElement_->show();
    fraElement_->raise();
}

void CircuitsWindow::showState(const CircuitsState& st) {
    const bool building = st.buildMode();
    redrawBoard(st);
    showPalette(st);
    for (std::size_t i = 0; i < 5; ++i) {
        lblVolt_[i]->setValue(QString::fromStdString(st.voltText[i]));
        lblVolt_[i]->setVisible(!building);
        imgarrow_[i]->setVisible(!building);
    }
    lblShort_->setVisible(st.shortNoticeVisible);
    lblRefused_->setVisible(st.refusalNoticeVisible);
    // The hint says what a click does in this mode, and that the keys do it too.
    const QString keys = tr("Or press the numbers 1 to 9");
    const QString hint = building ? tr("Click a place to choose a part") + QLatin1Char('\n') + keys
                                  : tr("Click Lamp to Burn Out/Repair") + QLatin1Char('\n') +
                                        tr("Click Switch to Open/Close") + QLatin1Char('\n') + keys;
    // Skipping an unchanged text spares the box a new document and a new fitting on each refresh
    // within one mode.
    if (txtMessage_->toPlainText() != hint) setFittingPlainText(txtMessage_, hint);
    picCirc_->setAccessibleDescription(boardDescription(st));
    cmdSim_->setEnabled(building);
    cmdClear_->setEnabled(building);
    cmdPrint_->setEnabled(!building);
    // The one button has two meanings, matching onExit(): while simulating it stops, while
    // building it leaves. The accessible name is set beside the text, without the mnemonic's
    // ampersand.
    cmdExit_->setText(building ? tr("E&xit") : tr("&Stop"));
    cmdExit_->setAccessibleName(building ? tr("Exit") : tr("Stop"));
}

QString CircuitsWindow::boardDescription(const CircuitsState& st) const {
    QStringList places;
    for (int k = 1; k <= kPositions; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string name = circuitElementName(st.grid[i], isUpright(k));
        // The name reaches tr() as a run-time string, so lupdate can't collect it from this call;
        // the names have to be marked for translation where they are listed.
        QString place = QStringLiteral("%1 %2").arg(k).arg(tr(name.c_str()));
        if (!st.buildMode() && st.grid[i] == kLamp)
            place += st.solution.marked[i] ? tr(", lit") : tr(", dark");
        places << place;
    }
    return places.join(QStringLiteral("; "));
}

void CircuitsWindow::showPositionNumbers() {
    QWidget* focused = QApplication::focusWidget();
    // The palette's buttons are descendants of the picture, so the numbers stay up while the focus
    // is in the palette. With no focused widget in the application the pointer is null and the
    // numbers hide.
    const bool onBoard = focused && (focused == picCirc_ || picCirc_->isAncestorOf(focused));
    for (int k = 1; k <= kPositions; ++k) {
        QLabel* number = lblPosition_[static_cast<std::size_t>(k)];
        number->setVisible(onBoard);
        if (onBoard) number->raise();
    }
    if (onBoard) fraElement_->raise(); // the palette stays on top of them
}

bool CircuitsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard way to click a position: its number.
    if (watched == picCirc_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key >= Qt::Key_1 && key <= Qt::Key_9) {
            const auto k = static_cast<std::size_t>(key - Qt::Key_0);
            // A key becomes a click at the centre of its box, so keyboard and mouse share one path
            // through the model. Key 5, for example, gives k = 5 and the middle of box 5.
            picCircMouseDown(posX[k] + kBoxWidth / 2.0, posY[k] + kBoxHeight / 2.0);
            // If that click opened the palette, the focus moves to its first enabled button so the
            // choice can go on by keyboard. A mouse click does not pass here and leaves the focus
            // alone.
            if (fraElement_->isVisible()) {
                for (PictureButton* b : cmdElement_)
                    if (b->isEnabled()) {
                        b->setFocus();
                        break;
                    }
            }
            return true;
        }
    }
    return SimulationWindow::eventFilter(watched, event);
}

void CircuitsWindow::picCircMouseDown(double x, double y) {
    model_.clickBoard(x, y);
    refresh();
}

void CircuitsWindow::cmdElementClick(int index) {
    model_.chooseElement(index);
    refresh();
    // Without this the focus would stay on the palette button, or go wherever Qt sends it when the
    // palette hides, and the number keys would stop reaching the board.
    picCirc_->setFocus();
}

void CircuitsWindow::cmdCancelEClick() {
    model_.hidePalette();
    refresh();
    picCirc_->setFocus();
}

void CircuitsWindow::cmdSimClick() {
    model_.simulate();
    refresh();
    // The refresh disables the Simulate button once the simulation runs, and a disabled button
    // can't keep the focus. The board takes it, ready for the number keys.
    picCirc_->setFocus();
}

void CircuitsWindow::cmdClearClick() {
    // The palette closes before the question is asked and stays closed if the answer is no.
    // Without a dialog service nobody can confirm, so the circuit is kept.
    model_.hidePalette();
    refresh();
    if (!services().dialogs ||
        !services().dialogs->question(this, tr("Clear Circuit"),
                                      tr("Are you sure you want to clear the entire circuit?")))
        return;
    model_.clearCircuit();
    refresh();
}

void CircuitsWindow::cmdPrintClick() {
    if (model_.state().buildMode()) return;
    // A copy, so the page shows the circuit as it was when printing began. The drawing lambda
    // holds this and the other locals by reference and must therefore not outlive this method.
    const Grid grid = model_.state().grid;
    const QString header = tr("Circuits: the circuit board, printed %1").arg(reportDate());
    Surface& board = picCirc_->surface();
    printReport(services(), this, tr("Print Circuit"), QStringLiteral("Circuits"),
                PageOrientation::Landscape,
                [&](PrintJob& job) { drawCircuitReport(job.page(), grid, header, board); });
    // A colour command while printing may have changed the board's colour.
    board.setForeColor(qbColor(draw::kWireColour));
}

void CircuitsWindow::onExit() {
    // A true result means a simulation was ended, so the window stays open in build mode;
    // otherwise the window is left for the launcher. Leaving from a running simulation thus takes
    // two presses.
    if (model_.stop()) {
        refresh();
        return;
    }
    exitToLauncher();
}

} // namespace qx

// Checks at compile time that the model meets the SimulationModel concept, so a mismatch is
// reported here.
static_assert(qx::SimulationModel<qx::CircuitsModel>);

// The id is the same string the constructor passes to Base; keep the two equal. QT_TRANSLATE_NOOP
// only marks the texts for translation in the named contexts and leaves them untranslated here.
QX_REGISTER_SIMULATION(qx::CircuitsWindow, .id = "circuits",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Circuits"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow", "Circuits"),
                       .helpTopic = 6, .launcherPlace = 6)
