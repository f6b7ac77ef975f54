// What a keyboard and a screen-reader user meet on the Weather Watch window: the cell
// editor named by its day and field as it moves, Escape out of the file panel, Tab on
// the plot page and in the panel, the plot's axis values read with what they mark, and
// plot and legend colours that stand out on white.
#include "contrast.h"
#include "recorder_surface.h"
#include "sims/weather/weather_drawing.h"
#include "weather_window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QTabBar>
#include <QTableWidgetItem>
#include <set>

namespace qx {
namespace {

// Walks the weather window as a keyboard or screen-reader user would, and compares accessible
// names, focus and colours with what is expected. Typed cells go through the moving editor into
// the grid, and from there into the summary that the plot page draws and labels, so the plot tests
// type two days before they change page. tabStops gathers what Tab can reach at that moment and
// has to be called again whenever a panel opens or the page changes. Colours are judged by
// contrast ratio, with no fixed values for the text and line colours.
class WeatherAccess : public WeatherWindowTest {
  protected:
    static QString readerName(QWidget* w) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        // A widget without an accessible interface gives a text that no expected name matches, so
        // the comparison fails and no null pointer is followed.
        return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    void typeDays() {
        // Needs the editor on the date of day 1, where a new window has it. Each string holds six
        // cells split at tabs, and the second ends in a tab because split keeps the empty comment.
        // Both days thus take six Tab presses, and the last one moves on to the next day's date.
        for (const char* cells : {"May 1\t72\t50\t0.25\t29.8\tsunny", "May 2\t74\t52\t0\t30.2\t"}) {
            for (const QString& cell : QString::fromLatin1(cells).split(QLatin1Char('\t'))) {
                type(cell);
                key(Qt::Key_Tab);
            }
        }
    }
    QTabBar* pages() const { return find<QTabBar>(QStringLiteral("SSTab1")); }
    // The names of the controls Tab reaches from the window, once round.
    std::set<QString> tabStops() const {
        std::set<QString> reached;
        // The focus chain is a ring, so the walk ends when it comes back to the window. It also
        // passes hidden and disabled widgets, such as those of the page not shown, and these have
        // to be filtered out.
        for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                reached.insert(w->objectName());
        return reached;
    }
};

TEST_F(WeatherAccess, TheCellEditorIsNamedByItsDayAndFieldAsItMoves) {
    EXPECT_EQ(readerName(editor()), QStringLiteral("Day 1 Date"));
    key(Qt::Key_Tab);
    EXPECT_EQ(readerName(editor()), QStringLiteral("Day 1 High"));
    // Down keeps the field and changes the day, so two presses lead from day 1 to day 3, still on
    // High.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(readerName(editor()), QStringLiteral("Day 3 High"));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(readerName(editor()), QStringLiteral("Day 3 Precipitation"));
    key(Qt::Key_Tab);
    EXPECT_EQ(readerName(editor()), QStringLiteral("Day 3 Pressure"));
    // Shift and Tab go back through the fields: from Pressure over Precipitation to Low.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(readerName(editor()), QStringLiteral("Day 3 Low"));
    // Day 48 has to be scrolled into view, so the name must count from the first day of the table
    // and not from the first row on screen.
    goTo(48, kComment); // the scroll bar, then a click
    EXPECT_EQ(readerName(editor()), QStringLiteral("Day 48 Comment"));
    EXPECT_EQ(readerName(rowBar()), QStringLiteral("First day shown"));
}

// Each cell of the grid reads its day, field and text, an empty one its day and field.
TEST_F(WeatherAccess, GridCellsAreReadByDayFieldAndText) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    const auto cell = [&](int day, int field) {
        // Days count from 1 and table rows from 0, while the field constants are used as column
        // numbers unchanged.
        QAccessibleInterface* c = table->tableInterface()->cellAt(day - 1, field);
        return c ? c->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    EXPECT_EQ(cell(3, kHigh), QStringLiteral("Day 3 High"));
    goTo(3, kHigh);
    type(QStringLiteral("72"));
    // Read while the editor is still on the cell, so the grid has to follow the typing without
    // waiting for the cell to be left.
    EXPECT_EQ(cell(3, kHigh), QStringLiteral("Day 3 High 72"));
    EXPECT_EQ(cell(60, kComment), QStringLiteral("Day 60 Comment"));
    click(QStringLiteral("cmdNew"));
    // New empties the cell, and its spoken text has to go with it.
    EXPECT_EQ(cell(3, kHigh), QStringLiteral("Day 3 High"));
}

TEST_F(WeatherAccess, EscapeLeavesTheFilePanelAsCancelDoes) {
    QApplication::setActiveWindow(window.get());
    // Escape is tried from the file box, from its list and from a button, since each of them could
    // handle the key itself. Every round opens the panel again, so it also relies on the previous
    // one having closed it properly.
    for (const char* from : {"cboFiles", "cboFiles_list", "cmdOK"}) {
        click(QStringLiteral("cmdSave"));
        auto* panel = find<QWidget>(QStringLiteral("fraFiles"));
        ASSERT_TRUE(panel->isVisible());
        QWidget* w = find<QWidget>(QString::fromLatin1(from));
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible()) << from;
        EXPECT_TRUE(button(QStringLiteral("cmdSave"))->isEnabled()) << from;
        EXPECT_TRUE(editor()->isEnabled()) << from;
        // The focus must return to the cell editor, or the next key typed would not reach the
        // grid.
        EXPECT_EQ(QApplication::focusWidget(), editor()) << from;
    }
    // Leaving by Escape saves nothing and asks nothing, so the table keeps the name it had.
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_EQ(state().currentFileName, "NEW");
}

// Tab reaches the panel's controls while it shows, and every control of the plot page.
TEST_F(WeatherAccess, TabReachesThePanelAndThePlotPage) {
    click(QStringLiteral("cmdOpen"));
    std::set<QString> reached = tabStops();
    for (const char* name : {"cboFiles", "cboFiles_list", "cmdOK", "cmdCancel", "SSTab1"})
        EXPECT_TRUE(reached.count(QLatin1String(name))) << name;
    EXPECT_FALSE(reached.count(QStringLiteral("cmdNew"))); // the panel is a step of its own
    click(QStringLiteral("cmdCancel"));

    pages()->setCurrentIndex(1);
    // Collected afresh, because the earlier set describes the window while the file panel was
    // open.
    reached = tabStops();
    for (const char* name : {"SSTab1", "cmdPrintPlots", "cmdHelp_1", "cmdExit_1"})
        EXPECT_TRUE(reached.count(QLatin1String(name))) << name;
    for (const char* name : {"txtEdit", "cmdNew", "cmdExit_0"})
        EXPECT_FALSE(reached.count(QLatin1String(name))) << name;
    // Gathers the access keys of the buttons visible on the plot page. Buttons on the other page
    // are skipped, as the two pages are never shown together and may share letters.
    std::set<QChar> keys;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
        if (amp < 0 || !b->isVisible()) continue;
        // insert reports false in second when the letter is already there. Letters are lowered
        // first, since an access key works in either case.
        EXPECT_TRUE(keys.insert(b->text().at(amp + 1).toLower()).second)
            << "access key of " << b->text().toStdString();
    }
}

TEST_F(WeatherAccess, AxisValuesAreReadWithThePlotsEndTheyMark) {
    // The plots take their axis values from the typed days, so the days come before the change of
    // page.
    typeDays();
    pages()->setCurrentIndex(1);
    // Just the start of each name is fixed, and the end is compared with the label's own text, so
    // the test does not depend on how the axis limits are rounded. The bottom of the precipitation
    // plot is the exception: it is always 0.
    const std::pair<const char*, QString> axes[] = {
        {"lblTempH", QStringLiteral("Temperature plot top ")},
        {"lblTempL", QStringLiteral("Temperature plot bottom ")},
        {"lblPrecL", QStringLiteral("Precipitation plot bottom 0")},
        {"lblPressH", QStringLiteral("Pressure plot top ")},
    };
    for (const auto& [name, start] : axes) {
        auto* label = find<QLabel>(QString::fromLatin1(name));
        EXPECT_FALSE(label->text().isEmpty()) << name;
        EXPECT_TRUE(readerName(label).startsWith(start)) << readerName(label).toStdString();
        EXPECT_TRUE(readerName(label).endsWith(label->text())) << name;
    }
    // This is the summary's label and not the axis label lblPressH above. The higher of 29.8 and
    // 30.2 is shown with two decimals.
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblPresH"))),
              QStringLiteral("Highest pressure 30.20"));
}

// Every line the plots draw stands out 3:1 on their white, and the legend's lines lie
// on white too, whatever the window's colour.
TEST_F(WeatherAccess, PlotAndLegendColoursStandOutOnWhite) {
    typeDays();
    pages()->setCurrentIndex(1);
    const WeatherSummary& summary = state().summary;
    // A surface that records each drawing call lets the colours be read from the calls, with no
    // need to search pixels.
    RecorderSurface plot({400, 200});
    plot.setBackColor(Qt::white);
    drawTemperaturePlot(plot, summary);
    drawPrecipitationPlot(plot, summary);
    drawPressurePlot(plot, summary);
    int drawn = 0;
    for (const DrawOp& op : plot.ops()) {
        // The ratio of 3 applies to lines and points, so other kinds of drawing are passed over.
        if (op.kind != DrawOp::Line && op.kind != DrawOp::Point) continue;
        ++drawn;
        EXPECT_GE(test::contrastRatio(op.color, Qt::white), 3.0) << op.color.name().toStdString();
    }
    // Keeps the loop above from passing because little or nothing was drawn.
    EXPECT_GT(drawn, 4);
    for (const auto& [name, backing] : {std::pair{"linHigh", "shpHigh"}, {"linLow", "shpLow"}}) {
        QWidget* line = find<QWidget>(QString::fromLatin1(name));
        QWidget* under = find<QWidget>(QString::fromLatin1(backing));
        ASSERT_NE(under, nullptr) << name << " has nothing white under it";
        EXPECT_TRUE(under->geometry().contains(line->geometry())) << name;
        // Among sibling widgets created in order, the later one is painted on top, so the white
        // backing has to come before the line in the parent's children.
        EXPECT_LT(line->parentWidget()->children().indexOf(under),
                  line->parentWidget()->children().indexOf(line))
            << name << " lies under its backing";
        const QColor back = under->palette().color(QPalette::Window);
        EXPECT_EQ(back, QColor(Qt::white)) << name;
        EXPECT_GE(test::contrastRatio(line->palette().color(QPalette::Window), back), 3.0) << name;
    }
}

// The colours the window fixes for its texts read 4.5:1 on a dark desktop theme too.
TEST_F(WeatherAccess, TextColoursTheWindowChoosesReadOnADarkTheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(40, 40, 40));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    // The palette has to be in place before the window is opened again, because this test is about
    // the colours a window chooses under a dark theme.
    QApplication::setPalette(dark);
    window->close();
    open();
    // The palettes are copied here, so the checks can run after the usual palette has been put
    // back.
    const QPalette cells = grid()->palette(), edit = editor()->palette();
    const QTableWidgetItem* day = grid()->item(0, 0);
    // Restored ahead of the checks, so the dark theme does not reach later tests whatever the
    // checks find.
    QApplication::setPalette(saved);
    // Each pair is a text and the background it lies on: grid cells, headers, selected cells, the
    // editor and the first day's date cell, which has brushes of its own.
    const std::pair<QColor, QColor> pairs[] = {
        {cells.color(QPalette::Text), cells.color(QPalette::Base)},
        {cells.color(QPalette::ButtonText), cells.color(QPalette::Button)},
        {cells.color(QPalette::HighlightedText), cells.color(QPalette::Highlight)},
        {edit.color(QPalette::Text), edit.color(QPalette::Base)},
        {day->foreground().color(), day->background().color()},
    };
    for (const auto& [text, back] : pairs)
        EXPECT_GE(test::contrastRatio(text, back), 4.5)
            << text.name().toStdString() << " on " << back.name().toStdString();
}

} // namespace
} // namespace qx
