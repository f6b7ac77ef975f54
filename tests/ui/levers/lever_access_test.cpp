// What a keyboard and a screen-reader user meet on the Levers window: bars read as the
// values the screen shows, the lesson's words read from the picture, the focus kept on a
// tool button pressed again and again, Tab reaching the tool row in every mode, tool
// pictures that stand out on light and dark buttons, and a printed ground hatched as
// coarsely as the screen's.
#include "contrast.h"
#include "picture_box.h"
#include "sims/levers/lever_lesson_drawing.h"
#include "sims/levers/lever_report.h"
#include "sims/levers/lever_tool_icons.h"
#include "sims/levers/lever_window.h"
#include "window_test.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace qx::test {
namespace {

QAccessibleInterface* reader(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

class LeverAccess : public WindowTest<LeverWindow> {
  protected:
    // Fulcrum at 5.0, the effort 2.5 to its left (bar 25), the load 3.5 to its right (85).
    void SetUp() override {
        env.settings["levers"]["leverFulcrum"] = 5;
        env.settings["levers"]["leverEffortPos"] = -2.5;
        env.settings["levers"]["leverLoadPos"] = 3.5;
        env.settings["levers"]["leverLoad"] = 50;
        open();
        window->activateWindow();
    }
    QString barValue(const char* name) {
        return reader(find<QScrollBar>(QLatin1String(name)))->text(QAccessible::Value);
    }
    QString described(const char* name) {
        return find<QWidget>(QLatin1String(name))->accessibleDescription();
    }
    // The controls Tab reaches from the picture, in order, once round.
    std::vector<QString> tabStops() {
        std::vector<QString> out;
        QWidget* start = window->screen();
        QWidget* w = start;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                out.push_back(w->objectName());
            w = w->nextInFocusChain();
        } while (w != start);
        return out;
    }
    bool reaches(const std::vector<QString>& stops, const char* name) {
        return std::find(stops.begin(), stops.end(), QLatin1String(name)) != stops.end();
    }
};

TEST_F(LeverAccess, BarsReadThePlaceAndTheDistancesTheScreenShows) {
    click("cmdChoice_2");
    EXPECT_EQ(barValue("hsbMFulcrum"), "5.0");
    EXPECT_EQ(barValue("hsbMEffort"), "2.5"); // D Effort, not the bar's 25
    EXPECT_EQ(barValue("hsbMLoad"), "3.5");   // D Load, not 85
    EXPECT_EQ(barValue("hsbCLoad"), "50");
    EXPECT_DOUBLE_EQ(
        reader(find<QScrollBar>("hsbMEffort"))->valueInterface()->currentValue().toDouble(), 2.5);
    // The fulcrum moves: both distances change, though their bars stood still.
    find<QScrollBar>("hsbMFulcrum")->setValue(60);
    EXPECT_EQ(barValue("hsbMEffort"), "3.5");
    EXPECT_EQ(barValue("hsbMLoad"), "2.5");
    EXPECT_EQ(described("hsbMEffort"), text("lblDEffort"));
    EXPECT_EQ(described("hsbMLoad"), text("lblDLoad"));
    EXPECT_EQ(described("hsbMFulcrum"), "6.0");
}

TEST_F(LeverAccess, TheLessonsWordsAreReadFromThePicture) {
    EXPECT_TRUE(window->screen()->accessibleDescription().isEmpty()); // the menu is words
    // A piece of each screen's words: its lines run on as sentences, without the spaces
    // that pad them on the screen.
    const char* const pieces[7] = {"help you do work. By applying an effort, the lever rotates",
                                   "the distance from the load to the fulcrum D Load, we find",
                                   "defined as: D Effort / D Load If this is equal to 1",
                                   "There are three classes of levers (first, second, third)",
                                   "1st Class Lever: fulcrum between the effort and the load.",
                                   "2nd Class Lever: load between the effort and fulcrum.",
                                   "tongs are all third class levers."};
    click("cmdChoice_1");
    for (int screen = 1; screen <= 7; ++screen) {
        const QString words = window->screen()->accessibleDescription();
        EXPECT_TRUE(words.startsWith(QStringLiteral("Screen %1 of 7: ").arg(screen)))
            << words.toStdString();
        EXPECT_TRUE(words.contains(QLatin1String(pieces[screen - 1]))) << words.toStdString();
        click("cmdTool_1");
    }
    EXPECT_TRUE(window->screen()->accessibleDescription().isEmpty()); // back on the menu
    EXPECT_TRUE(lessonScreenText(1).contains("a \"mechanical advantage.\" The farther"));
}

TEST_F(LeverAccess, SpaceOnNextScreenPagesOnAndKeepsTheFocus) {
    click("cmdChoice_1");
    QWidget* next = find<QWidget>("cmdTool_1");
    EXPECT_TRUE(next->hasFocus()); // the lesson starts on its paging button
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(window->model().state().lessonScreen, 4);
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(LeverAccess, TabReachesTheToolRowInEveryModeAndTheMotionLeavesTheFocusThere) {
    click("cmdChoice_1");
    std::vector<QString> stops = tabStops();
    for (const char* name : {"picScreen", "cmdTool_4", "cmdTool_1", "cmdTool_2", "cmdTool_3"})
        EXPECT_TRUE(reaches(stops, name)) << name;
    click("cmdTool_3");
    click("cmdChoice_2");
    stops = tabStops();
    const std::vector<QString> change = {"picScreen",  "hsbCLoad",    "hsbMLoad",
                                         "hsbMEffort", "hsbMFulcrum", "cmdOptions",
                                         "cmdTool_0",  "cmdTool_2",   "cmdTool_3"};
    EXPECT_EQ(stops, change);
    click("cmdOptions");
    stops = tabStops();
    const std::vector<QString> apply = {"picScreen", "hsbAEffort", "cmdOptions",
                                        "cmdTool_0", "cmdTool_2",  "cmdTool_3"};
    EXPECT_EQ(stops, apply);
    for (const char* name : {"cmdTool_0", "cmdTool_2", "cmdTool_3"}) {
        QWidget* tool = find<QWidget>(QLatin1String(name));
        tool->setFocus(Qt::TabFocusReason);
        tick("Timer2", 5); // the lever's motion refreshes the window every step
        EXPECT_TRUE(tool->hasFocus()) << name;
    }
}

TEST_F(LeverAccess, ToolPicturesStandOutOnLightAndDarkButtons) {
    const QColor faces[] = {QApplication::palette().color(QPalette::Button),
                            QColor(239, 239, 239),
                            Qt::white,
                            QColor(53, 53, 53),
                            QColor(30, 30, 30),
                            Qt::black};
    for (int tool = 0; tool < 5; ++tool) {
        const ToolIconColours c = leverToolIconColours(tool);
        for (const QColor& face : faces) {
            double best = 0;
            for (const QColor& edge : c.edge)
                best = std::max(best, contrastRatio(edge, face));
            EXPECT_GE(best, 3.0) << "tool " << tool << " on " << face.name().toStdString();
        }
        for (const auto& [mark, on] : c.marks)
            EXPECT_GE(contrastRatio(mark, on), 3.0) << "tool " << tool;
    }
    // The question mark is one of those marks.
    ASSERT_EQ(leverToolIconColours(LeverWindow::kHelp).marks.size(), 1u);
}

TEST_F(LeverAccess, ThePrintedGroundIsHatchedInTheScreensCells) {
    click("cmdChoice_2");
    env.dialogs.answers = {true};
    click("cmdTool_0");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const RecorderSurface& page = *env.print.jobs[0].surface;
    // The hatch's lines running down to the right, by where they cross y = x on the page.
    std::vector<double> offsets;
    for (const DrawOp& op : page.ops(DrawOp::Line)) {
        const QPointF a = page.toDevice(op.a.x(), op.a.y()), b = page.toDevice(op.b.x(), op.b.y());
        if (op.a.y() < 81 || op.b.y() < 81 || a.x() == b.x() || a.y() == b.y()) continue;
        if ((b.x() - a.x()) * (b.y() - a.y()) > 0) offsets.push_back(a.x() - a.y());
    }
    ASSERT_GE(offsets.size(), 3u) << "no cross hatch on the ground";
    std::sort(offsets.begin(), offsets.end());
    const double cell = offsets[1] - offsets[0];
    const double pageGround = page.toDevice(1, 104).y() - page.toDevice(1, 81).y();
    const Surface& screen = window->screen()->surface();
    const double screenGround = screen.toDevice(1, 104).y() - screen.toDevice(1, 81).y();
    // As many cells up the ground as on the screen (8 pixels each there).
    EXPECT_NEAR(pageGround / cell, screenGround / kHatchCellPixels, 0.01);
}

} // namespace
} // namespace qx::test
