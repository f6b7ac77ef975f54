// The three printed reports as the recorder sees them: the question asked, the opening
// lines, the table centred under its titles, and the framed picture below it.
#include "probability_window_fixture.h"

#include <QStringList>
#include <algorithm>
#include <map>

namespace qx::test {
namespace {

// Opens the window, clicks a print button and checks what the fake dialogs and printer recorded. A
// printed report is read as a flat list of its non-blank texts: three opening lines, then the
// column titles, then the values, which are grouped into rows by their height on the page. The
// index where the rows begin is therefore 3 plus the number of titles. The picture is placed
// relative to the lowest row, so the table has to be read before the picture can be checked.
class ProbabilityReportTest : public ProbabilityWindowTest {
  protected:
    // There must be a job already, so the tests assert that exactly one was printed before they
    // look at the page.
    const RecorderSurface& page() const { return *env.print.jobs.at(0).surface; }
    // The texts drawn, without the blank separators between column titles.
    std::vector<DrawOp> texts() const {
        std::vector<DrawOp> out;
        for (const auto& op : page().ops(DrawOp::Text))
            if (!op.text.trimmed().isEmpty()) out.push_back(op);
        return out;
    }
    // Where a value is centred under the column whose title ends at `prefix`.
    double centredX(double x0, const QString& prefix, const QString& value) const {
        // The prefix stops in the middle of a title, so its end marks the column's centre. With x0
        // 100, a prefix 40 wide and a value 10 wide, the value starts at 135 and its middle is at
        // 140.
        return x0 + page().textWidth(prefix) - 0.5 * page().textWidth(value);
    }
    // The table rows: the texts from `firstRowText` on, grouped by line, left to right.
    std::vector<std::vector<DrawOp>> rows(size_t firstRowText) const {
        // The key is the exact y, so values share a row only if they were drawn at an identical
        // height. The map also sorts by y, which puts the rows top to bottom and makes back() the
        // lowest one.
        std::map<double, std::vector<DrawOp>> lines;
        const auto all = texts();
        for (size_t i = firstRowText; i < all.size(); ++i)
            lines[all[i].a.y()].push_back(all[i]);
        std::vector<std::vector<DrawOp>> out;
        for (auto& [y, line] : lines) {
            // Columns are picked by index afterwards, so their order must come from x and not from
            // the order of drawing.
            std::sort(line.begin(), line.end(),
                      [](const DrawOp& a, const DrawOp& b) { return a.a.x() < b.a.x(); });
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(ProbabilityReportTest, CoinReportRightAfterOpeningHasZeroTimesAndARowPerHeadCount) {
    open();
    showPage(0);
    click("cmdPrintCoin");
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, DialogRecord::ConfirmPrint);
    EXPECT_EQ(env.dialogs.shown[0].title, "Print Coins Results");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    EXPECT_TRUE(env.print.jobs[0].finished);
    EXPECT_EQ(env.print.jobs[0].orientation, PageOrientation::Portrait);

    const auto t = texts();
    ASSERT_GE(t.size(), 6u);
    EXPECT_TRUE(t[0].text.startsWith("Probability")) << t[0].text.toStdString();
    EXPECT_EQ(t[0].a, QPointF(100, 100));
    EXPECT_EQ(t[1].text, "COINS:");
    EXPECT_TRUE(t[1].font.underline());
    EXPECT_EQ(t[1].a.x(), 100);
    // The coin count is the stored 3, while the times are the flips made so far, not the stored
    // 100.
    EXPECT_EQ(t[2].text, "Flipped 3 Coins, 0 Times");
    EXPECT_FALSE(t[2].font.underline());
    EXPECT_EQ(t[3].text, "Number of Heads");
    EXPECT_EQ(t[3].a.x(), 225);
    EXPECT_TRUE(t[3].font.underline());
    EXPECT_EQ(t[4].text, "Actual");
    EXPECT_EQ(t[5].text, "Theory");
    EXPECT_DOUBLE_EQ(t[5].a.x(), 225 + page().textWidth("Number of Heads   Actual   "));

    const auto table = rows(6);
    ASSERT_EQ(table.size(), 4u);
    const QStringList prefixes = {"Number o", "Number of Heads   Act",
                                  "Number of Heads   Actual   The"};
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(table[k].size(), 3u);
        // The leading blank is part of the value and counts in the width that centredX halves.
        const QStringList values = {QStringLiteral(" %1").arg(k), " 0", " 0"};
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(table[k][c].text, values[c]);
            EXPECT_DOUBLE_EQ(table[k][c].a.x(), centredX(225, prefixes[c], values[c]));
        }
    }

    const double lineHeight = page().textHeight();
    const double pictureTop = table.back().front().a.y() + lineHeight + 25;
    const auto pictures = page().ops(DrawOp::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].a, QPointF(150, pictureTop));
    EXPECT_EQ(pictures[0].b, QPointF(700, pictureTop + 550));
    // The second picture starts where the first ends and is 40 high; the frame checked below goes
    // round the first one only.
    EXPECT_EQ(pictures[1].a, QPointF(150, pictureTop + 550));
    EXPECT_EQ(pictures[1].b, QPointF(700, pictureTop + 590));
    const auto boxes = page().ops(DrawOp::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].a, QPointF(150, pictureTop));
    EXPECT_EQ(boxes[0].b, QPointF(700, pictureTop + 550));
    EXPECT_EQ(boxes[0].pen.width, 2);
}

TEST_F(ProbabilityReportTest, CancelPrintsNothing) {
    open();
    // Queued before the click, because the dialog is answered while the click is handled. The coin
    // report queues nothing and still prints.
    env.dialogs.answers.push_back(false);
    click("cmdPrintDice");
    EXPECT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, "Print Dice Results");
    EXPECT_TRUE(env.print.jobs.empty());
}

TEST_F(ProbabilityReportTest, FiveDiceListFiveToSeventeenThenEighteenToThirty) {
    env.settings["probability"]["probDice"] = 5;
    open();
    showPage(2);
    // Three rolls and three ticks use up the run, so it is over when the report is printed.
    bar("hsbRolls")->setValue(3);
    click("cmdRollDice");
    for (int i = 0; i < 3; ++i)
        window->dicePage()->diceTick();
    click("cmdPrintDice");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const auto t = texts();
    EXPECT_EQ(t[1].text, "DICE:");
    EXPECT_EQ(t[2].text, "Rolled 5 Dice, 3 Times");
    const QStringList titles = {"Dice Total", "Actual", "Theory", "Dice Total", "Actual", "Theory"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t[3 + i].text, titles[i]);

    const double x1 = 100 + page().textWidth("Dice Total   Actual   Theory   ");
    EXPECT_DOUBLE_EQ(t[6].a.x(), x1);
    const auto table = rows(9);
    ASSERT_EQ(table.size(), 13u); // both blocks share their lines
    int rolled = 0;
    // Five dice give 26 totals, 5 to 30, split into 13 and 13: row 0 holds 5 and 18, row 12 holds
    // 17 and 30.
    for (int r = 0; r < 13; ++r) {
        ASSERT_EQ(table[r].size(), 6u) << r;
        const QString left = QStringLiteral(" %1").arg(5 + r);
        const QString right = QStringLiteral(" %1").arg(18 + r);
        EXPECT_EQ(table[r][0].text, left);
        EXPECT_DOUBLE_EQ(table[r][0].a.x(), centredX(100, "Dice T", left));
        EXPECT_EQ(table[r][3].text, right);
        EXPECT_DOUBLE_EQ(table[r][3].a.x(), centredX(x1, "Dice T", right));
        // Cells 1 and 4 are the Actual columns of the two blocks. A roll falls under one total, so
        // together they must add up to the 3 rolls.
        rolled += table[r][1].text.toInt() + table[r][4].text.toInt();
    }
    EXPECT_EQ(rolled, 3);
    const double pictureTop = table.back().front().a.y() + page().textHeight() + 25;
    const auto pictures = page().ops(DrawOp::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].a, QPointF(150, pictureTop));
    EXPECT_EQ(pictures[0].b, QPointF(700, pictureTop + 450));
    EXPECT_EQ(pictures[1].a, QPointF(150, pictureTop + 450));
}

TEST_F(ProbabilityReportTest, MarbleReportCopiesTheTableAndFramesTheBoard) {
    open();
    showPage(1);
    click("cmdDropBall");
    for (int i = 0; i < 6; ++i)
        window->marblePage()->timDropBallTick();
    // The same button pauses the run, so no further marble falls while the report is made.
    click("cmdDropBall");
    click("cmdPrintBall");
    ASSERT_EQ(env.dialogs.shown.back().title, "Print Marbles Results");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const auto t = texts();
    EXPECT_EQ(t[1].text, "MARBLES:");
    EXPECT_EQ(t[2].text, "Dropped 1 Marbles");
    EXPECT_EQ(t[3].text, "Bin Number");
    EXPECT_EQ(t[3].a.x(), 250);
    const auto table = rows(6);
    ASSERT_EQ(table.size(), 6u);
    int landed = 0;
    for (int b = 0; b < 6; ++b) {
        const QString number = QStringLiteral(" %1").arg(b + 1);
        EXPECT_EQ(table[b][0].text, number);
        EXPECT_DOUBLE_EQ(table[b][0].a.x(), centredX(250, "Bin N", number));
        EXPECT_EQ(table[b][2].text, " 0");
        EXPECT_DOUBLE_EQ(table[b][2].a.x(), centredX(250, "Bin Number   Actual   Theo", " 0"));
        // The test does not fix the bin the marble lands in, so only the sum over the six is
        // checked.
        landed += table[b][1].text.toInt();
    }
    EXPECT_EQ(landed, 1);
    const double pictureTop = table.back().front().a.y() + page().textHeight() + 25;
    const auto pictures = page().ops(DrawOp::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].a, QPointF(200, pictureTop));
    EXPECT_EQ(pictures[0].b, QPointF(650, pictureTop + 550));
    ASSERT_EQ(page().ops(DrawOp::Box).size(), 1u);
    EXPECT_EQ(page().ops(DrawOp::Box)[0].b, QPointF(650, pictureTop + 550));
}

} // namespace
} // namespace qx::test
