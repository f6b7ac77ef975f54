// The Weather Watch window's handlers: editing in the grid through the one cell editor,
// scrolling, the file buttons and panel with their questions, the page change that
// plots, the two reports, and Exit or the close box with unsaved data.
#include "sims/weather/weather_window.h"

#include "atomic_file.h"
#include "controls.h"
#include "data_export.h"
#include "paths.h"
#include "picture_box.h"
#include "regular_file.h"
#include "sims/weather/weather_csv.h"
#include "sims/weather/weather_drawing.h"
#include "sims/weather/weather_recovery.h"
#include "window_conventions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

namespace qx {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The folder name goes to the disk in the encoding the system uses for file names, which need not
// be the UTF-8 that toStdString would give.
std::string folderOf(const QString& base) {
    return QFile::encodeName(base).toStdString();
}

} // namespace

QString WeatherWindow::cellName(int day, int field) {
    // The headings in full words.
    QString name;
    switch (field) {
    case kDate:
        name = tr("Date");
        break;
    case kHigh:
        name = tr("High");
        break;
    case kLow:
        name = tr("Low");
        break;
    case kPrec:
        name = tr("Precipitation");
        break;
    case kPress:
        name = tr("Pressure");
        break;
    default:
        name = tr("Comment");
    }
    return tr("Day %1 %2").arg(day).arg(name);
}

void WeatherWindow::showCell(QTableWidgetItem* item, int day, int field, const QString& text) {
    // showState passes the whole table through here on every refresh, so cells that did not change
    // are left alone.
    if (item->text() == text) return;
    item->setText(text);
    // Read as "Day 3 High 72", and an empty cell as "Day 3 High".
    item->setData(Qt::AccessibleTextRole, text.isEmpty()
                                              ? cellName(day, field)
                                              : cellName(day, field) + QLatin1Char(' ') + text);
}

// The folder is handed to the second constructor as a pointer. Moving that pointer into folder_
// does not move the folder itself, so the reference the base received stays valid.
WeatherWindow::WeatherWindow(const SimContext& context)
    : WeatherWindow(context, std::make_unique<WeatherDiskFolder>(folderOf(BasePath()))) {}

// The folder is made before the base builds the model on it; the window's own members
// only come after the base.
WeatherWindow::WeatherWindow(const SimContext& context, std::unique_ptr<WeatherDiskFolder> folder)
    : Base(context, "weather", 9480, 6900, *folder), folder_(std::move(folder)) {
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    for (QWidget*& page : pages_) {
        page = new QWidget(this);
        page->setGeometry(rect());
    }
    pages_[0]->setObjectName(QStringLiteral("pageRecord"));
    pages_[1]->setObjectName(QStringLiteral("pagePlot"));
    SSTab1_ = new QTabBar(this);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    SSTab1_->setAccessibleName(tr("Pages"));
    SSTab1_->addTab(tr("Record Weather Data"));
    SSTab1_->addTab(tr("Plot Weather Data"));
    SSTab1_->setDrawBase(false);
    SSTab1_->move(tw(60), tw(60));
    SSTab1_->resize(SSTab1_->sizeHint());
    // Sized from the tab bar, so the bar must have its final size first. The frame begins just
    // inside the bar's bottom edge, which joins the tabs to it.
    frame->setGeometry(tw(60), SSTab1_->geometry().bottom() - 1, tw(9360),
                       tw(6840) - SSTab1_->geometry().bottom());
    buildRecordPage(pages_[0]);
    buildPlotPage(pages_[1]);
    pages_[1]->hide();
    attachDataExports();
    // Both pages cover the whole window, so the tab bar must lie above them to be seen and
    // clicked.
    SSTab1_->raise();
    // Connected only now because adding the first tab already changes the current index, and
    // ssTab1Click needs the pages' controls to exist.
    connect(SSTab1_, &QTabBar::currentChanged, this, &WeatherWindow::ssTab1Click);
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // With two pages, 1 - index swaps 0 and 1.
    connect(nextPage, &QShortcut::activated, this,
            [this] { SSTab1_->setCurrentIndex(1 - SSTab1_->currentIndex()); });
    refresh();
}

WeatherWindow::~WeatherWindow() = default;

// The question about a recovered table comes last, when the window behind it is already complete
// and the editor lies on its cell.
void WeatherWindow::firstShown() {
    placeEditor();
    focusEditor();
    offerRecovery();
}

QString WeatherWindow::recoveryPath() {
    return BasePath() + QLatin1String(kWeatherRecoveryFile);
}

void WeatherWindow::offerRecovery() {
    // The read is bounded by the data folder's own limit. A missing or unreadable file simply
    // means there is nothing to offer, so no message appears.
    const RegularFileRead read = readRegularFile(recoveryPath(), WeatherDataFolder::kReadLimit);
    if (read.outcome != RegularFileRead::Read) return;
    const QByteArray& text = read.bytes;
    const std::optional<WeatherRecovery> found = readRecoveryFile(text.toStdString());
    if (!found) return; // not a table this window kept: not ours to offer or remove
    const QString question =
        found->fileName == "NEW"
            ? tr("Weather Watch was closed before the data in its table was saved.  Do you "
                 "want that data back?")
            : tr("Weather Watch was closed before the data of %1 was saved.  Do you want that "
                 "data back?")
                  .arg(qs(found->fileName));
    // Yes is the default here: a reflexive Enter must not delete the child's table.
    if (!services().dialogs->questionYesDefault(this, tr("Unsaved Data"), question)) {
        // Removed directly, since dropRecovery does nothing while recoveryOnDisk_ is false, as it
        // still is here. Without this the same table would be offered at the next opening.
        QFile::remove(recoveryPath());
        focusEditor();
        return;
    }
    // The model gets the full text again; the copy parsed above served only to recognise the file
    // and name it in the question.
    model_.restoreRecovery(text.toStdString());
    // Kept until the table is saved or given up, so a second ending loses nothing either.
    recoveryOnDisk_ = true;
    refresh();
    focusEditor();
}

// Removes the file only when this window wrote it or restored from it. A file that offerRecovery
// did not recognise leaves the flag false and so stays where it is.
void WeatherWindow::dropRecovery() {
    if (!recoveryOnDisk_) return;
    recoveryOnDisk_ = false;
    QFile::remove(recoveryPath());
}

bool WeatherWindow::agreeToQuit() {
    // True when nothing is unsaved, without asking, or when the user agrees to lose the data.
    return askToLoseData(tr("Exit Program"), exitQuestion());
}

QString WeatherWindow::exitQuestion() {
    return tr("Data in unsaved file will be lost.  Do you still want to exit?");
}

void WeatherWindow::keepWork(QuitReason reason) {
    Base::keepWork(reason);
    // No box and no event loop here, and no refresh(), which shows the model's messages.
    if (reason == QuitReason::ChildAsked) {
        dropRecovery(); // the child agreed to lose what was not saved
        return;
    }
    // A saved table needs no recovery file, so none is written.
    if (model_.state().dataSaved) return;
    QString error;
    // On failure the flag keeps its value, so an earlier recovery file is still known about. The
    // reason goes to the log because nobody is there to answer a box.
    if (writeFileAtomically(recoveryPath(), QByteArray::fromStdString(model_.recoveryText()),
                            error))
        recoveryOnDisk_ = true;
    else
        qWarning("Weather Watch could not keep its unsaved table in %s: %s",
                 qPrintable(recoveryPath()), qPrintable(error));
}

// Brings every control into line with the model's state. Days and rows count from 1 in the state
// and from 0 in the grid, while field numbers equal grid columns because column 0 holds no field.
void WeatherWindow::showState(const WeatherState& st) {
    // The model's title in the language spoken (the same words: "Weather Watch, Current
    // File: NEW").
    setWindowTitle(tr("Weather Watch, Current File: %1").arg(shownFileName(st.tableFile)));
    // Once the state counts as saved, the kept copy is out of date and would offer old data at the
    // next opening.
    if (st.dataSaved) dropRecovery();
    // Setting the cell, the scroll bar and the editor below fires the same signals as the user's
    // own actions. While this flag is set, txtEditChange, grdDataSelChange and vsbRowChange return
    // at once; otherwise they would write back to the model and refresh again in the middle of
    // this update.
    bulkUpdate_ = true;
    for (int d = 1; d <= kWeatherDays; ++d)
        for (int f = 1; f <= kWeatherFields; ++f)
            showCell(grdData_->item(d - 1, f), d, f, qs(st.text(d, f)));
    grdData_->setCurrentCell(st.editRow - 1, st.editColumn);
    // The grid's own bar counts rows from 0, whereas vsbRow_ holds the row number from 1 as the
    // state does.
    grdData_->verticalScrollBar()->setValue(st.topRow - 1);
    vsbRow_->setValue(st.topRow);
    const QString cell = qs(st.text(st.editRow, st.editColumn));
    // The limit is for typing (txtEditChange); a longer stored text is shown whole.
    txtEdit_->setMaxLength(std::max<int>(weatherMaxLength(st.editColumn), cell.size()));
    txtEdit_->setAlignment(st.editColumn == kComment ? Qt::AlignLeft : Qt::AlignHCenter);
    // setText moves the cursor to the end, so it is skipped when the text already matches;
    // otherwise typing in the middle of a text would throw the cursor to its end after each key.
    // The length limit is set first because a line edit cuts its text to that limit.
    if (txtEdit_->text() != cell) txtEdit_->setText(cell);
    const QString editing = cellName(st.editRow, st.editColumn);
    if (txtEdit_->accessibleName() != editing) txtEdit_->setAccessibleName(editing);
    // Comes after the scrolling above, since the cell's place on the screen depends on the top
    // row.
    placeEditor();

    QStringList names;
    for (const std::string& n : st.fileNames)
        names << qs(n);
    QStringList shown;
    for (int i = 0; i < lstFiles_->count(); ++i)
        shown << lstFiles_->item(i)->text();
    // The list is rebuilt only when the names differ, so an ordinary refresh keeps the row the
    // user picked. A rebuilt list starts on its first name.
    if (names != shown) {
        lstFiles_->clear();
        lstFiles_->addItems(names);
        if (!names.isEmpty()) lstFiles_->setCurrentRow(0);
    }
    // Each entry pairs a label with a pointer to the summary member it shows, so a new text needs
    // an entry in the list and no code here.
    for (const auto& [label, field] : summaryLabels_) {
        const QString text = qs(st.summary.*field);
        if (auto* v = qobject_cast<ValueLabel*>(label))
            v->setValue(text);
        else
            label->setText(text);
    }
    // An axis value alone ("70") says nothing; read with the plot's end it marks.
    for (const auto& [label, caption] : axisLabels_) {
        // Built from the label's text, so this loop must follow the one that sets the texts.
        const QString name = caption + QLatin1Char(' ') + label->text();
        if (label->accessibleName() != name) label->setAccessibleName(name);
    }
    bulkUpdate_ = false;
}

// Lays the single editor over the current cell. The editor is placed in the page's coordinates and
// the cell in those of the grid's viewport, hence the mapping; the extra pixel on each side covers
// the lines around the cell.
void WeatherWindow::placeEditor() {
    const WeatherState& st = model_.state();
    QTableWidgetItem* item = grdData_->item(st.editRow - 1, st.editColumn);
    const QRect cell = grdData_->visualItemRect(item);
    const QPoint at = grdData_->viewport()->mapTo(pages_[0], cell.topLeft());
    txtEdit_->setGeometry(at.x() - 1, at.y() - 1, cell.width() + 2, rowHeight_ + 1);
    txtEdit_->raise();
}

void WeatherWindow::focusEditor() {
    // Does nothing on the plot page or while the file panel has the editor disabled, so a delayed
    // call from the event filter cannot pull the keys out of the panel.
    if (SSTab1_->currentIndex() == 0 && txtEdit_->isEnabled()) txtEdit_->setFocus();
}

// Returning true swallows an event. Keys for the editor are tried first as moves, then as
// characters the column refuses; whatever remains goes on to the line edit itself.
bool WeatherWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEdit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (txtEditKeyDown(key->key(), key->modifiers())) return true;
        if (txtEditKeyPress(key->text())) return true;
    }
    if (watched == grdData_ && event->type() == QEvent::FocusIn) {
        // Focus that arrives by Tab stays on the grid so its menu can be reached from the
        // keyboard. In other cases it goes to the editor, through a zero timer that waits until
        // the grid has dealt with the event.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::TabFocusReason && why != Qt::BacktabFocusReason)
            QTimer::singleShot(0, this, &WeatherWindow::focusEditor);
    }
    if (watched == grdData_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool menuKey = key->key() == Qt::Key_Menu ||
                             (key->key() == Qt::Key_F10 && key->modifiers() & Qt::ShiftModifier);
        const bool leaves = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // A modifier pressed alone (the Shift of Shift+F10) must not take the focus away.
        static const QList<int> editorKeys{Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Up,
                                           Qt::Key_Down,   Qt::Key_Left,      Qt::Key_Right,
                                           Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete,
                                           Qt::Key_Home,   Qt::Key_End};
        const bool forEditor = !key->text().isEmpty() || editorKeys.contains(key->key());
        if (!menuKey && !leaves && forEditor && txtEdit_->isEnabled()) {
            focusEditor();
            // The copy goes through the editor's branch above, so a key pressed on the grid moves
            // the cell or is refused just as if typed in the editor.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(txtEdit_, &copy);
            return true;
        }
    }
    // A click on the grid moves the cell and leaves the keys with the editor.
    if (watched == grdData_->viewport() && event->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, &WeatherWindow::focusEditor);
    return SimulationWindow::eventFilter(watched, event);
}

// True means the key was dealt with and must not reach the line edit.
bool WeatherWindow::txtEditKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers & Qt::ShiftModifier;
    // Combinations with Ctrl or Alt are left to the line edit and the shortcuts, such as Ctrl+Tab
    // for the other page.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // Tab and Enter stay in the table, so Escape is the keyboard's way out to the buttons.
    if (key == Qt::Key_Escape && !shift) {
        fileButtons_[0]->setFocus(Qt::TabFocusReason);
        return true;
    }
    WeatherKey move;
    // Shift+Tab may arrive as Backtab or as Tab with Shift held, so both forms are accepted.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && shift))
        move = WeatherKey::ShiftTab;
    else if ((key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter) && !shift)
        move = WeatherKey::TabOrEnter;
    else if (key == Qt::Key_Down && !shift)
        move = WeatherKey::Down;
    else if (key == Qt::Key_Up && !shift)
        move = WeatherKey::Up;
    else
        return key == Qt::Key_Tab; // Tab never takes the keys away from the table
    // The model chooses the new cell; refresh then moves the grid's selection and the editor to
    // it.
    model_.moveKey(move);
    refresh();
    return true;
}

bool WeatherWindow::txtEditKeyPress(const QString& typed) {
    // Arrows carry no text and Backspace carries a control character below 0x20. Such keys are not
    // refused here, or editing would stop working.
    if (typed.size() != 1 || typed[0].unicode() < 0x20) return false;
    return !weatherAccepts(model_.state().editColumn, typed[0].unicode());
}

void WeatherWindow::txtEditChange(const QString& text) {
    // The text was set by showState and came from the model, so it is not an edit.
    if (bulkUpdate_) return;
    // Pasted text passes the same filter as typed keys (a double quote would break the
    // file), and what was there before stays as it was.
    const WeatherState& st = model_.state();
    const std::string after = text.toStdString();
    // The line edit counts UTF-16 units and the model's text is UTF-8 bytes, so the cursor is
    // converted: after a single "é", position 1 becomes 2.
    const std::size_t cursor = text.left(txtEdit_->cursorPosition()).toStdString().size();
    const FieldEdit kept =
        weatherEdited(st.editColumn, st.text(st.editRow, st.editColumn), after, cursor);
    if (kept.text != after) {
        txtEdit_->setText(qs(kept.text));
        // The reverse conversion: the bytes before the cursor are turned back into a QString and
        // its length is the position.
        txtEdit_->setCursorPosition(qs(kept.text.substr(0, kept.cursor)).size());
    }
    model_.editText(kept.text);
    refresh();
}

void WeatherWindow::grdDataSelChange(int row, int column) {
    // The grid reports row -1 when it has no current cell.
    if (bulkUpdate_ || row < 0) return;
    // Column 0 is no field, so a click there selects nothing, and the refresh puts the grid's
    // selection back on the model's cell.
    if (column >= 1) model_.selectCell(row + 1, column);
    refresh();
}

void WeatherWindow::vsbRowChange(int value) {
    if (bulkUpdate_) return;
    model_.scrollTo(value);
    refresh();
    focusEditor();
}

void WeatherWindow::ssTab1Click(int page) {
    pages_[static_cast<std::size_t>(page)]->show();
    pages_[static_cast<std::size_t>(1 - page)]->hide();
    // With the file panel open only the pages are swapped; plotting and moving the focus would
    // interfere with the panel.
    if (!fraFiles_->isHidden()) return;
    if (page == 1) {
        // The order matters: plotWeather renews the summary, refresh puts its texts in the labels,
        // and showPlots draws the curves from that same summary.
        model_.plotWeather();
        refresh();
        showPlots();
    } else {
        focusEditor();
    }
}

void WeatherWindow::showPlots() {
    const WeatherSummary& s = model_.state().summary;
    drawTemperaturePlot(picTemp_->surface(), s);
    drawPrecipitationPlot(picPrec_->surface(), s);
    drawPressurePlot(picPress_->surface(), s);
}

WeatherPlotPictures WeatherWindow::plotPictures() {
    // Copies what showPlots last drew, so the printed plots match those on the page.
    return {picTemp_->image(), picPrec_->image(), picPress_->image()};
}

CsvTable WeatherWindow::dataTable() const {
    return weatherCsvTable(model_.state());
}

void WeatherWindow::attachDataExports() {
    // Handed over as a function and not as a finished table, so an export takes the data as it is
    // at that moment.
    const auto table = [this] { return dataTable(); };
    for (QWidget* w : std::initializer_list<QWidget*>{grdData_, picTemp_, picPrec_, picPress_})
        attachDataExport(w, services(), {QStringLiteral("Weather Watch"), table, {}});
    // The grid now takes the focus from Tab (for its menu); any other key goes on to the
    // editor, as every key on the grid does.
    grdData_->setTabKeyNavigation(false);
    grdData_->installEventFilter(this);
}

// True means the caller may go ahead: either everything is saved and nothing is asked, or the user
// said yes.
bool WeatherWindow::askToLoseData(const QString& title, const QString& question) {
    if (model_.state().dataSaved) return true;
    return services().dialogs->question(this, title, question);
}

void WeatherWindow::cmdNewClick() {
    if (!askToLoseData(tr("New File"),
                       tr("Data in unsaved file will be lost.  Do you still want to start a new "
                          "file?")))
        return;
    model_.clearRecords();
    refresh();
    focusEditor();
}

void WeatherWindow::cmdOpenClick() {
    // Asked before the panel appears, which is why cmdOKClick loads a file without a further
    // question.
    if (!askToLoseData(tr("Open File"), openQuestion())) return;
    showFilePanel(WeatherFileMode::Open);
}

QString WeatherWindow::openQuestion() {
    return tr("Data in unsaved file will be lost.  Do you still want to open a file?");
}

void WeatherWindow::cmdSaveClick() {
    showFilePanel(WeatherFileMode::Save);
}

void WeatherWindow::setFileControlsEnabled(bool on) {
    for (QPushButton* b : fileButtons_)
        b->setEnabled(on);
    grdData_->setEnabled(on);
    txtEdit_->setEnabled(on);
    vsbRow_->setEnabled(on);
}

void WeatherWindow::showFilePanel(WeatherFileMode mode) {
    // The mode decides what cmdOKClick does with the name, so it is set before the panel can be
    // used.
    model_.setFileMode(mode);
    fraFiles_->setTitle(mode == WeatherFileMode::Open ? tr("Open File") : tr("Save File"));
    // The table and the file buttons stay off while the panel is up, so the data cannot change
    // beneath it. Each way of closing the panel has to turn them on again.
    setFileControlsEnabled(false);
    fraFiles_->show();
    fraFiles_->raise();
    cboFiles_->setText(qs(model_.state().currentFileName));
    // Selected whole, so typing replaces the name and Enter keeps it.
    cboFiles_->selectAll();
    cboFiles_->setFocus();
}

void WeatherWindow::cmdOKClick() {
    if (fraFiles_->isHidden()) return;
    const std::string name = cboFiles_->text().toStdString();
    model_.setCurrentFileName(name);
    fraFiles_->hide();
    txtEdit_->setEnabled(true);
    // The order of the tests matters: a refused name touches no file, Open loads, and Save writes
    // when the name is new or the user agrees to overwrite. Answering no leaves the existing file
    // and the table as they were.
    if (refuseFileName(name)) {
        // Refused here, with the name in the message, as the model would refuse it.
    } else if (model_.state().fileMode == WeatherFileMode::Open) {
        model_.loadDataFile(name);
    } else if (!model_.saveReplacesExistingFile(name) ||
               services().dialogs->question(this, tr("File Already Exists"),
                                            tr("Overwrite existing file?"))) {
        model_.saveDataFile(name);
    }
    // Must come before focusEditor, which ignores a disabled editor.
    setFileControlsEnabled(true);
    refresh();
    focusEditor();
}

bool WeatherWindow::refuseFileName(const std::string& typed) {
    const bool opening = model_.state().fileMode == WeatherFileMode::Open;
    // A name to save is tested in the form the save would use, a name to open exactly as typed.
    const std::string name = opening ? typed : normaliseSaveName(typed);
    if (validDataFileName(name)) return false;
    if (!opening) model_.setCurrentFileName(name); // as a save names the table first
    services().dialogs->information(
        this, opening ? tr("Error Opening File") : tr("Error Saving File"),
        tr("The name \"%1\" cannot name a file in this folder.").arg(qs(name)));
    return true;
}

void WeatherWindow::cboFilesDblClick(const QString& name) {
    // A double click opens, in either panel; Open asked its question before the panel.
    if (model_.state().fileMode == WeatherFileMode::Save &&
        !askToLoseData(tr("Open File"), openQuestion()))
        return;
    // cmdOKClick reads the name from this field and the mode from the model, so both are set
    // before it is called, also when the panel was opened for saving.
    cboFiles_->setText(name);
    model_.setFileMode(WeatherFileMode::Open);
    cmdOKClick();
}

void WeatherWindow::cmdCancelClick() {
    // Enabled again first, so that focusEditor below finds a usable editor. Neither the table nor
    // a file is touched.
    setFileControlsEnabled(true);
    SSTab1_->setEnabled(true);
    fraFiles_->hide();
    focusEditor();
}

void WeatherWindow::cmdPrintClick() {
    printReport(services(), this, tr("Print File"), QStringLiteral("Weather Watch Data"),
                PageOrientation::Landscape, [this](PrintJob& job) {
                    drawTableReport(job, model_.state(), weatherReportHeader());
                });
    focusEditor();
}

void WeatherWindow::cmdPrintPlotsClick() {
    printReport(services(), this, tr("Print Plots"), QStringLiteral("Weather Watch Plots"),
                PageOrientation::Portrait, [this](PrintJob& job) {
                    drawPlotReport(job.page(), model_.state(), plotPictures(),
                                   weatherReportHeader());
                });
}

void WeatherWindow::onExit() {
    if (!askToLoseData(tr("Exit Program"), exitQuestion())) {
        focusEditor();
        return;
    }
    // Set before the window closes, so closeEvent does not ask the same question a second time.
    leaving_ = true;
    dropRecovery();
    exitToLauncher();
}

void WeatherWindow::closeEvent(QCloseEvent* event) {
    // The close box asks the same question as Exit, so a table is never lost unasked.
    if (!leaving_ && !askToLoseData(tr("Exit Program"), exitQuestion())) {
        event->ignore();
        return;
    }
    // After Exit, leaving_ is already set and exitToLauncher has seen to the return; only a direct
    // close has to bring the launcher up here.
    if (!leaving_) showLauncher(context().launcher);
    leaving_ = true;
    // Harmless after onExit, which has already cleared the flag. For the close box it is the step
    // that removes the kept table the user agreed to lose.
    dropRecovery();
    Base::closeEvent(event);
}

} // namespace qx

// Stops the build if the model no longer meets the contract the window base expects.
static_assert(qx::SimulationModel<qx::WeatherModel>);

// The id is the same word the constructor passes to Base. The texts are only marked for
// translation here, each under the class named as its context.
QX_REGISTER_SIMULATION(qx::WeatherWindow, .id = "weather",
                       .caption = QT_TRANSLATE_NOOP("qx::LauncherWindow", "Weather Watch"),
                       .windowTitle = QT_TRANSLATE_NOOP("qx::SimulationWindow",
                                                        "Weather Watch, Current File: NEW"),
                       .helpTopic = 5, .launcherPlace = 5)
