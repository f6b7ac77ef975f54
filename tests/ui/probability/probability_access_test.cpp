// The Probability pages as a keyboard and screen-reader user meets them, and as they
// are laid out: every control at its layout place from the tab control's corner, the
// plots' frames closed above their axis strips, the scroll bars reached by Tab and read
// by their captions, and a whole coin run by keyboard alone.
#include "probability_window_fixture.h"
#include "twips.h"

#include <QAccessible>
#include <QGroupBox>
#include <QTest>
#include <ostream>
#include <string>

namespace qx::test {
namespace {

struct PlaceRow {
    const char* name;
    const char* control;
    int left, top; // twips from the tab control's corner
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const PlaceRow& row, std::ostream* os) { *os << row.name; }
};

class ControlsAtTheirPlaces : public ProbabilityWindowTest,
                              public ::testing::WithParamInterface<PlaceRow> {};

// The page's corner within the tab control is measured, not guessed: every control sits
// exactly where the layout puts it, to the pixel.
TEST_P(ControlsAtTheirPlaces, CountedFromTheTabControlsCorner) {
    const PlaceRow& row = GetParam();
    open();
    auto* control = find<QWidget>(row.control);
    ASSERT_NE(control, nullptr);
    const QPoint at = control->mapTo(window->tabs(), QPoint(0, 0));
    EXPECT_EQ(at, QPoint(tw(row.left), tw(row.top)));
}

INSTANTIATE_TEST_SUITE_P(Pages, ControlsAtTheirPlaces,
                         ::testing::Values(PlaceRow{"coinPlot", "picCoin_1", 240, 2280},
                                           PlaceRow{"coinTable", "fraCoin", 6000, 480},
                                           PlaceRow{"coinControls", "Frame7", 6000, 3240},
                                           PlaceRow{"board", "picTriangle", 600, 600},
                                           PlaceRow{"diceControls", "Frame2", 5880, 2880},
                                           PlaceRow{"toothpicks", "picPick", 480, 735},
                                           PlaceRow{"toothpickPanel", "SSPanel1", 6000, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlotFrame : public ProbabilityWindowTest,
                  public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(PlotFrame, TheAxisStripLeavesTheFramesBottomEdgeShowing) {
    open();
    auto* plot = find<QWidget>(GetParam().first);
    auto* strip = find<QWidget>(GetParam().second);
    EXPECT_GE(strip->geometry().top(), plot->geometry().bottom() + 1);
    EXPECT_EQ(strip->x(), plot->x());
}

INSTANTIATE_TEST_SUITE_P(Pages, PlotFrame,
                         ::testing::Values(std::pair{"picCoin_1", "picCoinLabel"},
                                           std::pair{"picDice_1", "picDiceLabel"}),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "coins" : "dice");
                         });

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

TEST_F(ProbabilityWindowTest, ScrollBarsTakeTheFocusByTabAndAreReadByTheirCaptions) {
    open();
    const std::pair<const char*, const char*> bars[] = {{"hsbCoin", "How Many Coins?"},
                                                        {"hsbFlips", "How Many Flips?"},
                                                        {"hsbDice", "How Many Dice?"},
                                                        {"hsbRolls", "How Many Rolls?"},
                                                        {"hsbGroup", "Drop How Many?"}};
    for (const auto& [name, caption] : bars) {
        QScrollBar* b = bar(name);
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << name;
        EXPECT_EQ(accessibleName(b), caption) << name;
    }
    EXPECT_EQ(accessibleName(find<QWidget>("lblCoin")), "How Many Coins? 3");
    EXPECT_EQ(accessibleName(find<QWidget>("picCoin_1")), "Number of Heads");
}

TEST_F(ProbabilityWindowTest, OnTheCoinsPageTabGoesFromTheCountsToTheButtons) {
    open();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    showPage(0);
    bar("hsbCoin")->setFocus();
    const char* order[] = {"hsbFlips",     "cmdFlip",    "cmdClearCoin",
                           "cmdPrintCoin", "cmdSHelp_0", "cmdExit_0"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
}

TEST_F(ProbabilityWindowTest, AWholeCoinRunByKeyboard) {
    open();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // From the Toothpicks page the next page round is Coins.
    QTest::keyClick(window->tabs(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(window->tabs()->currentIndex(), 0);
    bar("hsbCoin")->setFocus();
    QTest::keyClick(bar("hsbCoin"), Qt::Key_Left); // 3 -> 2 coins
    EXPECT_EQ(window->model().settings().coins, 2);
    // The keys keep stepping the bar that has them; Tab goes on to the next.
    ASSERT_EQ(QApplication::focusWidget(), bar("hsbCoin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar("hsbFlips"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(window->model().settings().flips, 5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("cmdFlip"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(button("cmdFlip")->text(), "P&ause");
    tick(QStringLiteral("timFlip"), 5);
    EXPECT_EQ(button("cmdFlip")->text(), "&Flip Coins");
    EXPECT_EQ(coinCaption(), "Totals For 5 Flips");
    // On to Print past Clear; the printer question is answered OK.
    env.dialogs.answers.push_back(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button("cmdPrintCoin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(env.print.jobs.size(), 1u);
}

} // namespace
} // namespace qx::test
