// The Weather Watch window on fake services: moving through the grid with the keys and
// the scroll bar, the typing filter, the file panel and its questions, the unsaved-data
// questions of Exit and the close box, and the two printed reports.
#include "data_export.h"
#include "recorder_surface.h"
#include "weather_window_fixture.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTabBar>

namespace qx {
namespace {

// The scroll bar holds the day in the top visible row, counted from 1. With 15 rows in view the
// last top row is 60 - 15 + 1 = 46, so days 46 to 60 fill the final view. Grid rows count from 0,
// which puts day 60 in row 59. A length limit of 10 belongs to the date cell, where the cursor
// starts.
TEST_F(WeatherWindowTest, OpensOnDayOneDateWithTheTitleNamingNew) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weather Watch, Current File: NEW"));
    EXPECT_EQ(grid()->rowCount(), 60);
    EXPECT_EQ(grid()->columnCount(), 7);
    EXPECT_EQ(grid()->horizontalHeaderItem(6)->text(), QStringLiteral("Comment"));
    EXPECT_EQ(grid()->item(59, 0)->text(), QStringLiteral("60"));
    EXPECT_EQ(rowBar()->minimum(), 1);
    EXPECT_EQ(rowBar()->maximum(), 46);
    EXPECT_EQ(editor()->maxLength(), 10);
    EXPECT_EQ(window->size(), QSize(tw(9480), tw(6900)));
}

// The window is closed and opened again under the dark palette, so the headings are tested as they
// are built, not as they follow a later palette change. Nothing has been typed, so closing asks no
// question.
TEST_F(WeatherWindowTest, GridHeadingsStayReadableOnADarkTheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    window->close();
    open();
    const QPalette heads = grid()->horizontalHeader()->palette();
    // The application palette is shared by every test in the process, so it goes back before the
    // first check. The heading palette was copied by value and keeps its dark colours.
    QApplication::setPalette(saved);
    // Lightness runs from 0 to 255. With the dark colours above, the button grey of 53 against
    // white gives 202, while a light heading under white text would fall below 128.
    const int contrast = std::abs(heads.color(QPalette::Button).lightness() -
                                  heads.color(QPalette::ButtonText).lightness());
    EXPECT_GT(contrast, 128);
}

// Tab moves between the cells, so Escape is the way from the table to the buttons.
TEST_F(WeatherWindowTest, EscapeLeavesTheTableAndTabThenReachesEveryControl) {
    // Focus only moves inside the active window; without this call focusWidget() would not report
    // the editor.
    QApplication::setActiveWindow(window.get());
    editor()->setFocus();
    ASSERT_TRUE(editor()->hasFocus());
    key(Qt::Key_Escape);
    QStringList reached;
    // The walk ends when Tab comes back to the editor. The limit of 16 steps stops a focus chain
    // that never returns, and the check after the loop then fails. If Escape left the focus in the
    // editor, nothing would be collected and the name checks would fail.
    for (int i = 0; i < 16 && QApplication::focusWidget() != editor(); ++i) {
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        reached << now->objectName();
        QTest::keyClick(now, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), editor());
    for (const char* name :
         {"cmdNew", "cmdOpen", "cmdSave", "cmdPrint", "cmdHelp_0", "cmdExit_0", "vsbRow", "SSTab1"})
        EXPECT_TRUE(reached.contains(QLatin1String(name))) << name;
}

// On the grid, reached by Tab for its data menu, Shift (as in Shift+F10) keeps the focus
// there; a typed key goes on to the cell editor.
TEST_F(WeatherWindowTest, TheGridKeepsTheFocusForItsMenuAndPassesTypingOn) {
    QApplication::setActiveWindow(window.get());
    find<QTabBar>(QStringLiteral("SSTab1"))->setFocus();
    // The grid has to be the next stop after the tab bar, which the assertion confirms before any
    // key is sent to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid());
    QTest::keyPress(grid(), Qt::Key_Shift);
    QTest::keyRelease(grid(), Qt::Key_Shift);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    // The key must do two things: move the focus to the editor and still arrive there as text. If
    // only the focus moved, the first character typed would be lost.
    QTest::keyClick(grid(), Qt::Key_M);
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(state().text(1, 1), "m");
}

// Column 6 is the comment, the last cell of a day, so Enter goes on to column 1 of the next day.
// The state counts days from 1 and the grid counts rows from 0, hence editRow 6 beside currentRow
// 5. Day 60 has no next day and the cursor stays where it is. The two halves use Return and the
// keypad's Enter, which Qt reports as different keys.
TEST_F(WeatherWindowTest, EnterInACommentGoesToTheNextDateAndStopsAtDaySixty) {
    goTo(5, 6);
    key(Qt::Key_Return);
    EXPECT_EQ(state().editRow, 6);
    EXPECT_EQ(state().editColumn, 1);
    EXPECT_EQ(grid()->currentRow(), 5);
    goTo(60, 6);
    key(Qt::Key_Enter);
    EXPECT_EQ(state().editRow, 60);
    EXPECT_EQ(state().editColumn, 6);
}

// Going back from the first cell must not reach column 0, which holds the day numbers, or a day
// before the first. Two Tabs then lead from column 1 to column 3, where the editor's length limit
// has changed from the date's 10 to 5.
TEST_F(WeatherWindowTest, ShiftTabAtTheFirstDateStaysInDayOne) {
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(state().editRow, 1);
    EXPECT_EQ(state().editColumn, 1);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(state().editColumn, 3);
    EXPECT_EQ(editor()->maxLength(), 5);
}

TEST_F(WeatherWindowTest, DownFromTheLastVisibleRowScrollsOneRow) {
    // Row 14 is day 15, the last of the 15 visible rows while day 1 is at the top.
    grid()->setCurrentCell(14, 2);
    const int editorY = editor()->y();
    key(Qt::Key_Down);
    EXPECT_EQ(state().editRow, 16);
    EXPECT_EQ(rowBar()->value(), 2);
    // The window's own bar counts from 1 and the grid's hidden position from 0, so 2 and 1 mean
    // the same view. The two have to move together, or the editor would lie over the wrong day.
    EXPECT_EQ(grid()->verticalScrollBar()->value(), 1);
    EXPECT_EQ(editor()->y(), editorY); // still over the last visible row
}

// Moving the bar keeps the cursor's distance from the top row. Day 3 is two rows below day 1, so
// with day 46 on top the cursor lands on 46 + 2 = 48, in the same column.
TEST_F(WeatherWindowTest, ScrollBarAtTheEndFromTheThirdVisibleRowGoesToDay48) {
    grid()->setCurrentCell(2, 4);
    rowBar()->setValue(46);
    EXPECT_EQ(state().editRow, 48);
    EXPECT_EQ(grid()->currentRow(), 47);
    EXPECT_EQ(grid()->currentColumn(), 4);
}

TEST_F(WeatherWindowTest, TypingFilterDropsKeysAndPastedQuotes) {
    grid()->setCurrentCell(0, 2);
    // Column 2 takes digits and the minus sign here, but neither the letter nor the point, so five
    // keys leave three characters. The minus is accepted even at the end: the filter judges single
    // characters and not whether the text is a number.
    type(QStringLiteral("7a2.-"));
    EXPECT_EQ(editor()->text(), QStringLiteral("72-"));
    EXPECT_EQ(grid()->item(0, 2)->text(), QStringLiteral("72-"));
    grid()->setCurrentCell(0, 6);
    editor()->insert(QStringLiteral("say \"hi\""));
    // The signal hands the window the whole text at once, as a paste does, so the quotes have to
    // be taken out of a finished string. A data file encloses its cells in quotes, and one inside
    // a cell would break that form.
    emit editor()->textEdited(editor()->text());
    EXPECT_EQ(state().text(1, 6), "say hi");
}

// The typed text counts as unsaved while the cursor is still in the cell; no Tab or Enter is
// needed first. The answer false stands for No, which must leave both the window and the cell as
// they were.
TEST_F(WeatherWindowTest, ExitAfterTypingAsksAndNoKeepsTheData) {
    type(QStringLiteral("May 1"));
    env.dialogs.answers = {false};
    click(QStringLiteral("cmdExit_0"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Exit Program"));
    EXPECT_EQ(env.dialogs.shown[0].text,
              QStringLiteral("Data in unsaved file will be lost.  Do you still want to exit?"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state().text(1, 1), "May 1");
}

TEST_F(WeatherWindowTest, CloseBoxWithUnsavedDataAsksTheSameQuestion) {
    type(QStringLiteral("x"));
    env.dialogs.answers = {false};
    window->close();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Exit Program"));
    // A refused close leaves the window able to ask again, so the second attempt gets its own
    // answer, this time Yes.
    env.dialogs.answers = {true};
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WeatherWindowTest, ExitWithNothingTypedAsksNothing) {
    click(QStringLiteral("cmdExit_1"));
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WeatherWindowTest, SaveThroughThePanelWritesTheFileAndRenames) {
    type(QStringLiteral("May 1"));
    click(QStringLiteral("cmdSave"));
    auto* panel = find<QGroupBox>(QStringLiteral("fraFiles"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), QStringLiteral("Save File"));
    // The grid is locked while the panel is open, so the table can't change between the choice of
    // a name and OK.
    EXPECT_FALSE(grid()->isEnabled());
    find<QLineEdit>(QStringLiteral("cboFiles"))->setText(QStringLiteral("mydata"));
    click(QStringLiteral("cmdOK"));
    EXPECT_FALSE(panel->isVisible());
    // The name is put into capitals before use, so the title, the file and the list entry all read
    // MYDATA although small letters were typed. The extension .wwd is added to the file only.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weather Watch, Current File: MYDATA"));
    EXPECT_TRUE(fileText(QStringLiteral("MYDATA.wwd")).startsWith("\"May 1\",\"\","));
    EXPECT_TRUE(state().dataSaved);
    auto* list = find<QListWidget>(QStringLiteral("cboFiles_list"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("MYDATA"));

    // The same name again: the overwrite question, and No writes nothing.
    type(QStringLiteral("!"));
    env.dialogs.answers = {false};
    click(QStringLiteral("cmdSave"));
    // No name is typed this time: the panel still holds the one from the first save.
    click(QStringLiteral("cmdOK"));
    EXPECT_EQ(env.dialogs.shown.back().title, QStringLiteral("File Already Exists"));
    // The closing quote right after "May 1" matters. Had the file been written again, the added
    // "!" would be in the cell and this prefix would no longer match.
    EXPECT_TRUE(fileText(QStringLiteral("MYDATA.wwd")).startsWith("\"May 1\","));
    EXPECT_FALSE(state().dataSaved);
}

TEST_F(WeatherWindowTest, DoubleClickInTheSavePanelOpensTheFile) {
    // One filled day and 59 empty ones make the 60 lines that a complete file needs.
    QByteArray text = "\"June 2\",\"75\",\"60\",\"0\",\"30.1\",\"warm\"\r\n";
    for (int d = 2; d <= 60; ++d)
        text += "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    writeFile(QStringLiteral("JUNE.wwd"), text);
    window->close();
    open(); // the list is read when the window opens
    click(QStringLiteral("cmdSave"));
    auto* list = find<QListWidget>(QStringLiteral("cboFiles_list"));
    ASSERT_EQ(list->count(), 1);
    // A double click opens the file even though the panel was brought up for saving. The signal is
    // emitted directly, so the test doesn't depend on where the item is drawn.
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weather Watch, Current File: JUNE"));
    EXPECT_EQ(grid()->item(0, 1)->text(), QStringLiteral("June 2"));
    EXPECT_EQ(editor()->text(), QStringLiteral("June 2"));
    EXPECT_TRUE(env.dialogs.shown.empty());
}

TEST_F(WeatherWindowTest, ShortFileShowsTheErrorAndTheDaysItHad) {
    QByteArray text;
    // Each date is its own line number, and the file stops one line before the required 60.
    // Reading must report the missing day but keep what came before it, so row 58 shows "59".
    for (int d = 1; d <= 59; ++d)
        text += "\"" + QByteArray::number(d) + "\",\"\",\"\",\"\",\"\",\"\"\r\n";
    writeFile(QStringLiteral("SHORT.wwd"), text);
    click(QStringLiteral("cmdOpen"));
    find<QLineEdit>(QStringLiteral("cboFiles"))->setText(QStringLiteral("SHORT"));
    click(QStringLiteral("cmdOK"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Error Opening File"));
    EXPECT_TRUE(env.dialogs.shown[0].text.endsWith(QLatin1Char('.')));
    EXPECT_EQ(grid()->item(58, 1)->text(), QStringLiteral("59"));
    // The error must also release the controls, or the user would be stuck after a bad file.
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("cmdNew"))->isEnabled());
}

TEST_F(WeatherWindowTest, PlotPageShowsTheSummaryAndPrintsBothReports) {
    // Each string is one day, its six cells separated by tabs. The Tab key sent after every cell
    // also carries the cursor from the comment to the next day's date.
    for (const char* cells : {"May 1\t72\t50\t0.25\t29.8\tsunny", "May 2\t74\t52\t0\t30.2\train"}) {
        for (const QString& cell : QString::fromLatin1(cells).split(QLatin1Char('\t'))) {
            type(cell);
            key(Qt::Key_Tab);
        }
    }
    find<QTabBar>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    // The two pressures are written differently on this page: the highest gets two decimals,
    // 30.20, and the lowest stays 29.8. The printed table and the CSV text write 29.80.
    EXPECT_EQ(text(QStringLiteral("lblPresH")), QStringLiteral("30.20"));
    EXPECT_EQ(text(QStringLiteral("lblPressL")), QStringLiteral("29.8"));
    EXPECT_EQ(text(QStringLiteral("lblHT")), QStringLiteral("> 60"));
    EXPECT_EQ(text(QStringLiteral("lblPT")), QStringLiteral("0.25"));

    click(QStringLiteral("cmdPrintPlots"));
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const auto& plots = *env.print.jobs[0].surface;
    EXPECT_EQ(env.print.jobs[0].orientation, PageOrientation::Portrait);
    EXPECT_EQ(plots.ops(DrawOp::Picture).size(), 3u);
    const auto texts = plots.texts();
    // The whole line is compared, spaces included, because the columns on paper are set by
    // padding. It holds the highest high, 74, and beside it the highest low, 52.
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        QString(15, QLatin1Char(' ')) + QStringLiteral("  High  = 74") +
                            QString(12, QLatin1Char(' ')) + QStringLiteral("  High  = 52")),
              texts.end());

    find<QTabBar>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    click(QStringLiteral("cmdPrint"));
    ASSERT_EQ(env.print.jobs.size(), 2u);
    const auto& table = *env.print.jobs[1].surface;
    EXPECT_EQ(env.print.jobs[1].orientation, PageOrientation::Landscape);
    // A new page is started only between pages, so two of these operations make three pages, which
    // the heading "Page 3" confirms.
    EXPECT_EQ(table.ops(DrawOp::NewPage).size(), 2u);
    const auto rows = table.texts();
    EXPECT_NE(std::find(rows.begin(), rows.end(), QStringLiteral("File: NEW, Page 3")), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), QStringLiteral("29.80")), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), QStringLiteral("60")), rows.end());
}

// A new table with one high and no low at all: nothing to summarise, on the page and on
// paper.
TEST_F(WeatherWindowTest, OneHighWithoutALowShowsNoDataAndPrintsNoNaN) {
    // The column constant doubles as the grid's column index. With no low anywhere, even the
    // figures for highs must show dashes.
    grid()->setCurrentCell(0, kHigh);
    type(QStringLiteral("5000"));
    find<QTabBar>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    for (const char* label : {"lblTHH", "lblTAH", "lblTLH", "lblTHL", "lblTAL", "lblTLL"})
        EXPECT_EQ(text(QLatin1String(label)), QStringLiteral("---")) << label;
    // This label stays at 70 and does not take up the 5000.
    EXPECT_EQ(text(QStringLiteral("lblTempH")), QStringLiteral("70"));
    click(QStringLiteral("cmdPrintPlots"));
    ASSERT_EQ(env.print.jobs.size(), 1u);
    bool averages = false;
    for (const QString& line : env.print.jobs[0].surface->texts()) {
        EXPECT_FALSE(line.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
            << line.toStdString();
        averages |= line.contains(QStringLiteral("  Ave   = ---"));
    }
    // The loop alone would also pass on an empty print, so at least one average line with dashes
    // has to be found.
    EXPECT_TRUE(averages);
}

TEST_F(WeatherWindowTest, CsvHoldsTheDaysAsTypedAndTheStatistics) {
    // The fourth cell of May 2 is empty: typing an empty text sends no keys and Tab passes over
    // the cell. It must stay empty in the output and not turn into 0.
    for (const char* cells :
         {"May 1\t72\t50\t0.25\t29.8\tsunny, warm", "May 2\t74\t52\t\t30.2\train"}) {
        for (const QString& cell : QString::fromLatin1(cells).split(QLatin1Char('\t'))) {
            type(cell);
            key(Qt::Key_Tab);
        }
    }
    for (const char* name : {"grdData", "picTemp", "picPrec", "picPress"})
        EXPECT_EQ(find<QWidget>(QLatin1String(name))->contextMenuPolicy(), Qt::CustomContextMenu)
            << name;
    // The plot page was never opened: the statistics come from the table as it stands.
    const QString path = saveCsvTable(env.services(), window.get(), base.path(), "Weather Watch",
                                      window->dataTable());
    ASSERT_FALSE(path.isEmpty());
    const QList<QByteArray> lines = fileText(QFileInfo(path).fileName()).split('\n');
    // That is one heading line, 60 days, five statistics and an empty last piece, 67 in all.
    // Splitting at the line feed leaves the carriage return at the end of each line, which is why
    // the expected texts have it.
    ASSERT_EQ(lines.size(), 1 + 60 + 5 + 1); // the text ends with a line end
    EXPECT_EQ(lines[0], "day,date,high temperature,low temperature,precipitation,barometric "
                        "pressure,comment\r");
    // Only the comment is put in quotes, because it contains a comma that would otherwise start
    // another column.
    EXPECT_EQ(lines[1], "1,May 1,72,50,0.25,29.8,\"sunny, warm\"\r");
    EXPECT_EQ(lines[2], "2,May 2,74,52,,30.2,rain\r");
    EXPECT_EQ(lines[60], "60,,,,,,\r");
    EXPECT_EQ(lines[61], "highest,,74,52,0.25,30.20,\r");
    // The averages are (72 + 74) / 2 = 73 and (50 + 52) / 2 = 51. Statistics that don't apply to a
    // column leave it empty, so every line keeps its seven columns.
    EXPECT_EQ(lines[62], "average,,73,51,,,\r");
    EXPECT_EQ(lines[63], "lowest,,72,50,,29.80,\r");
    EXPECT_EQ(lines[64], "trend,,> 60,> 60,,,\r");
    EXPECT_EQ(lines[65], "total,,,,0.25,,\r");
}

} // namespace
} // namespace qx
