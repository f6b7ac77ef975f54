// What a screen reader hears of the Probability pages and where Tab and the access keys
// go: every read-out read with its caption and its number, following it; the scroll
// bars read with the value shown, keeping the keyboard while their arrows are pressed;
// the tab control no unnamed stop of its own, and Tab back to the page tabs from every
// page; one control per access key on a page; the colours the window chooses readable on
// a light and on a dark theme.
#include "contrast.h"
#include "probability_window_fixture.h"

#include <QAccessible>
#include <QGroupBox>
#include <QTabBar>
#include <QTest>
#include <ostream>
#include <set>
#include <string>

namespace qx::test {
namespace {

// Opens the real window, works it with clicks, keys and timer ticks, and compares what Qt then
// reports: accessible names, the focus widget, button captions and grabbed pixels. The tests share
// the window fixture, whose open() has to come before a widget is looked up or a page shown.
// Parameter rows name widgets by object name and pages by index, so renaming a control or moving a
// page breaks the rows that mention it. Keyboard tests also need the window active, and the colour
// tests need their palette set before the window is built.
QAccessibleInterface* reader(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}
// Uses the interface without a null check, so `w` must be a live widget that Qt can make an
// accessible interface for.
QString readerName(QWidget* w) {
    return reader(w)->text(QAccessible::Name);
}

// A label and the caption it is read by; the page's timer runs `ticks` to change it.
struct ReadoutRow {
    const char* name;
    const char* label;
    const char* caption;
    // Tab index: 0 coins, 1 marbles, 2 dice, 3 toothpicks, the order kPageNames also keeps.
    int page;
    const char* start;
    const char* timer;
    // Has to be enough for the label's text to differ from its opening text, or the test stops at
    // its ASSERT_NE.
    int ticks;
    friend void PrintTo(const ReadoutRow& row, std::ostream* os) { *os << row.name; }
};

class ReadoutIsReadWithItsNumber : public ProbabilityWindowTest,
                                   public ::testing::WithParamInterface<ReadoutRow> {};

TEST_P(ReadoutIsReadWithItsNumber, AndFollowsIt) {
    const ReadoutRow& row = GetParam();
    open();
    showPage(row.page);
    auto* label = find<QLabel>(row.label);
    // Reads the label each time it is called, so the same lambda gives the expected name before
    // and after the run. An empty label is read as the caption alone, with no trailing space; a
    // label showing 12 under "Dropped (D)" is read as "Dropped (D) 12".
    const auto expected = [&] {
        return label->text().isEmpty() ? QString(row.caption)
                                       : QString(row.caption) + QLatin1Char(' ') + label->text();
    };
    EXPECT_EQ(readerName(label), expected());
    const QString before = label->text();
    button(row.start)->click();
    tick(row.timer, row.ticks);
    // Without this, a label that never changed would pass the second name check merely by
    // repeating the first.
    ASSERT_NE(label->text(), before) << "the run did not change the read-out";
    EXPECT_EQ(readerName(label), expected());
}

// Bins are numbered from 0 in object names but from 1 in captions, so lblBin_0 is read as "Bin 1";
// heads rows really start at 0, so lblHA_1 is "Heads 1". One bin gets only some of the marbles,
// hence the long last run: 7 * 32 = 224 ticks, about 32 marbles at seven ticks each.
INSTANTIATE_TEST_SUITE_P(
    Pages, ReadoutIsReadWithItsNumber,
    ::testing::Values(
        ReadoutRow{"dropped", "lblDrops", "Dropped (D)", 3, "cmdDrop", "timDrop", 40},
        ReadoutRow{"crossed", "lblHits", "Crossed (C)", 3, "cmdDrop", "timDrop", 40},
        ReadoutRow{"estimate", "lblPI", "2D/C =", 3, "cmdDrop", "timDrop", 40},
        ReadoutRow{"headsActual", "lblHA_1", "Heads 1, Actual", 0, "cmdFlip", "timFlip", 20},
        ReadoutRow{"headsTheory", "lblHT_1", "Heads 1, Theory", 0, "cmdFlip", "timFlip", 20},
        ReadoutRow{"rolls", "lblNRolls", "Number of Rolls", 2, "cmdRollDice", "timRoll", 3},
        ReadoutRow{"diceTotal", "lblTotal", "Current Dice Total", 2, "cmdRollDice", "timRoll", 3},
        // Six steps down, a landing, and the next tick counts the marble.
        ReadoutRow{"binTheory", "lblMT_2", "Bin 3, Theory", 1, "cmdDropBall", "timDropBall", 21},
        ReadoutRow{"binActual", "lblBin_0", "Bin 1, Actual", 1, "cmdDropBall", "timDropBall",
                   7 * 32}),
    [](const auto& info) { return std::string(info.param.name); });

// A table's accessible name is a fixed prefix, a comma and the caption currently on its frame. The
// opening captions are spelled out, including "For" on the coin table and "for" on the marble
// table; after a run the caption is read back, once it is known to have changed.
TEST_F(ProbabilityWindowTest, TablesAreReadWithTheirTotals) {
    open();
    showPage(0);
    auto* coins = find<QWidget>("fraCoin");
    EXPECT_EQ(readerName(coins), "Table of heads, Totals For 0 Flips");
    button("cmdFlip")->click();
    tick(QStringLiteral("timFlip"), 7);
    ASSERT_NE(coinCaption(), "Totals For 0 Flips");
    EXPECT_EQ(readerName(coins), "Table of heads, " + coinCaption());
    showPage(1);
    auto* bins = find<QGroupBox>("fraMarbles");
    EXPECT_EQ(readerName(bins), "Table of bins, Totals for 0 Marbles");
    button("cmdDropBall")->click();
    tick(QStringLiteral("timDropBall"), 7); // six steps down, then the landing counts
    ASSERT_NE(bins->title(), "Totals for 0 Marbles");
    EXPECT_EQ(readerName(bins), "Table of bins, " + bins->title());
}

TEST_F(ProbabilityWindowTest, ScrollBarsAreReadWithTheValueShownBesideThem) {
    open();
    const std::pair<const char*, const char*> bars[] = {{"hsbCoin", "lblCoin"},
                                                        {"hsbFlips", "lblFlips"},
                                                        {"hsbDice", "lblDice"},
                                                        {"hsbRolls", "lblRolls"},
                                                        {"hsbGroup", "lblGroup"}};
    for (const auto& [name, value] : bars) {
        QScrollBar* b = bar(name);
        // A scroll bar clamps at its minimum, so the opening value must lie above it for this step
        // to change anything.
        b->setValue(b->value() - 1); // as a child's Left arrow does
        const QString shown = find<QLabel>(value)->text();
        // The expected text comes from the label and not from b->value(), so the bar must be read
        // exactly as the number is shown to the eye.
        EXPECT_EQ(reader(b)->text(QAccessible::Value), shown) << name;
        EXPECT_EQ(reader(b)->text(QAccessible::Description), shown) << name;
        // The label borrows the bar's own name: a bar named "How Many Coins?" beside a 3 makes the
        // label "How Many Coins? 3".
        EXPECT_EQ(readerName(find<QLabel>(value)), readerName(b) + QLatin1Char(' ') + shown)
            << name;
    }
}

TEST_F(ProbabilityWindowTest, TheTabControlIsNoUnnamedStopOfItsOwn) {
    open();
    QAccessibleInterface* tabs = reader(window->tabs());
    // The container must not be announced as a stop, yet it still needs a name for a reader that
    // walks the widget tree.
    EXPECT_FALSE(tabs->state().focusable);
    EXPECT_FALSE(tabs->text(QAccessible::Name).isEmpty());
    // Its row of page tabs is the stop, read by the page shown.
    EXPECT_TRUE(window->tabs()->tabBar()->focusPolicy() & Qt::TabFocus);
    // Leaves the opening page, so a name fixed when the window was built would not pass.
    showPage(2);
    EXPECT_EQ(readerName(window->tabs()->tabBar()), "Dice");
}

// Every control of a page, in tab order from its page tabs, and back to them.
struct TabRow {
    const char* name;
    int page;
    // Object names in the order Tab reaches them, leaving out the page-tab bar. It must not be
    // empty, because the test reads both front() and back().
    std::vector<const char*> order;
    friend void PrintTo(const TabRow& row, std::ostream* os) { *os << row.name; }
};

class TabGoesRoundThePage : public ProbabilityWindowTest,
                            public ::testing::WithParamInterface<TabRow> {
  protected:
    QString pressAndSee(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("<none>");
    }
};

TEST_P(TabGoesRoundThePage, FromThePageTabsAndBackBothWays) {
    const TabRow& row = GetParam();
    open();
    QApplication::setActiveWindow(window.get());
    // In an inactive window QApplication::focusWidget() can be null, and the key presses below
    // would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    showPage(row.page);
    const QString tabBar = window->tabs()->tabBar()->objectName();
    window->tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    // On the marbles page seven Tabs run from picTriangle to cmdExit_1, the eighth returns to the
    // tab bar, and Shift+Tab from there lands on cmdExit_1 again.
    for (const char* next : row.order)
        EXPECT_EQ(pressAndSee(), next);
    EXPECT_EQ(pressAndSee(), tabBar) << "Tab did not come back to the page tabs";
    EXPECT_EQ(pressAndSee(Qt::ShiftModifier), row.order.back());
    // The backward walk above covers only the step from the tab bar to the last control, so the
    // step from the first control to the tab bar is tried separately.
    QWidget* first = find<QWidget>(row.order.front());
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(pressAndSee(Qt::ShiftModifier), tabBar) << "Shift+Tab skipped the page tabs";
}

// A control that newly takes Tab focus fails its page's row until its name is added at the right
// place.
INSTANTIATE_TEST_SUITE_P(
    Pages, TabGoesRoundThePage,
    ::testing::Values(TabRow{"coins",
                             0,
                             {"picCoin_1", "fraCoin", "hsbCoin", "hsbFlips", "cmdFlip",
                              "cmdClearCoin", "cmdPrintCoin", "cmdSHelp_0", "cmdExit_0"}},
                      TabRow{"marbles",
                             1,
                             {"picTriangle", "fraMarbles", "cmdDropBall", "cmdClearBall",
                              "cmdPrintBall", "cmdSHelp_1", "cmdExit_1"}},
                      TabRow{"dice",
                             2,
                             {"picDice_1", "hsbDice", "hsbRolls", "cmdRollDice", "cmdClearDice",
                              "cmdPrintDice", "cmdSHelp_2", "cmdExit_2"}},
                      TabRow{"toothpicks",
                             3,
                             {"picPick", "hsbGroup", "cmdDrop", "cmdClear", "cmdSHelp_3",
                              "cmdExit_3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A scroll bar and the start button of its page.
struct BarRow {
    const char* name;
    int page;
    const char* bar;
    // The button that must receive the focus after a mouse click on the bar.
    const char* start;
    friend void PrintTo(const BarRow& row, std::ostream* os) { *os << row.name; }
};

class BarFocus : public ProbabilityWindowTest, public ::testing::WithParamInterface<BarRow> {
  protected:
    void SetUp() override {
        ProbabilityWindowTest::SetUp();
        open();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        showPage(GetParam().page);
        // A known start for both tests: three key steps give 5 and one click gives 3. Each bar's
        // range must hold 2 to 5, since clamping would swallow a step.
        bar(GetParam().bar)->setValue(2);
    }
};

TEST_P(BarFocus, ArrowKeysStepTheBarAgainAndAgain) {
    QScrollBar* b = bar(GetParam().bar);
    b->setFocus(Qt::TabFocusReason);
    // Each key goes to the current focus widget, not to `b`. If the first press handed the focus
    // away, the bar would stay at 3 instead of reaching 5.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(b->value(), 5);
    EXPECT_TRUE(b->hasFocus()) << "the keyboard went to " << GetParam().start;
}

TEST_P(BarFocus, AClickOnItsArrowHandsTheKeyboardToTheStartButton) {
    QScrollBar* b = bar(GetParam().bar);
    // Three pixels in from the right edge at half height lies on the right-hand arrow of a
    // horizontal bar. The mouse moves the focus on to the start button, where the arrow keys must
    // not.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2));
    EXPECT_EQ(b->value(), 3);
    EXPECT_TRUE(button(GetParam().start)->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Bars, BarFocus,
                         ::testing::Values(BarRow{"coins", 0, "hsbCoin", "cmdFlip"},
                                           BarRow{"flips", 0, "hsbFlips", "cmdFlip"},
                                           BarRow{"dice", 2, "hsbDice", "cmdRollDice"},
                                           BarRow{"rolls", 2, "hsbRolls", "cmdRollDice"},
                                           BarRow{"toothpicks", 3, "hsbGroup", "cmdDrop"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The access keys of the buttons shown on the current page, idle and while it runs.
class AccessKeys : public ProbabilityWindowTest,
                   public ::testing::WithParamInterface<std::pair<int, const char*>> {
  protected:
    // Searches the whole window but keeps only visible buttons, which leaves out the pages not
    // shown; the page must therefore be chosen first. The set is new on each call, so idle and
    // running captions are judged separately.
    void expectDistinct(const char* when) {
        std::set<QChar> keys;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible()) continue;
            const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
            // Skips captions with no ampersand and those ending in one, which have no letter after
            // it to read.
            if (amp < 0 || amp + 1 >= b->text().size()) continue;
            // Access keys ignore case, so "&Print" and "&pause" would both count as p, while
            // "P&ause" counts as a.
            const QChar key = b->text().at(amp + 1).toLower();
            EXPECT_TRUE(keys.insert(key).second)
                << when << ": Alt+" << QString(key).toStdString() << " is taken twice ("
                << b->text().toStdString() << ")";
        }
    }
};

TEST_P(AccessKeys, AreDistinctOnThePageIdleAndRunning) {
    open();
    showPage(GetParam().first);
    expectDistinct("idle");
    // The start button's caption changes once it runs, so its key can clash now even if it did not
    // while idle.
    button(GetParam().second)->click();
    expectDistinct("running");
}

// Indexed by the page number in the parameter, so the order must follow the tabs.
const char* const kPageNames[] = {"coins", "marbles", "dice", "toothpicks"};

INSTANTIATE_TEST_SUITE_P(Pages, AccessKeys,
                         ::testing::Values(std::pair{0, "cmdFlip"}, std::pair{1, "cmdDropBall"},
                                           std::pair{2, "cmdRollDice"}, std::pair{3, "cmdDrop"}),
                         [](const auto& info) {
                             return std::string(kPageNames[info.param.first]);
                         });

// The distinctness test would accept other letters too; this one fixes which button has which.
TEST_F(ProbabilityWindowTest, PauseTakesAltAAndLeavesAltPToPrint) {
    open();
    showPage(0);
    button("cmdFlip")->click();
    EXPECT_EQ(button("cmdFlip")->text(), "P&ause");
    EXPECT_EQ(button("cmdPrintCoin")->text(), "&Print");
}

// The light theme and a dark one, as a child may have either.
struct ThemeRow {
    const char* name;
    QColor window, text;
    friend void PrintTo(const ThemeRow& row, std::ostream* os) { *os << row.name; }
};

class ChosenColours : public ProbabilityWindowTest, public ::testing::WithParamInterface<ThemeRow> {
  protected:
    // The palette is changed before a test calls open(), so the window chooses its colours with
    // the theme already in place. It starts from a copy of the old palette, leaving the roles not
    // set here as they were.
    void SetUp() override {
        ProbabilityWindowTest::SetUp();
        before_ = QApplication::palette();
        QPalette theme = before_;
        theme.setColor(QPalette::Window, GetParam().window);
        theme.setColor(QPalette::WindowText, GetParam().text);
        theme.setColor(QPalette::Base, GetParam().window);
        theme.setColor(QPalette::Text, GetParam().text);
        theme.setColor(QPalette::Button, GetParam().window);
        theme.setColor(QPalette::ButtonText, GetParam().text);
        QApplication::setPalette(theme);
    }
    void TearDown() override {
        // The window goes before the palette is put back, so it never sees the change. The palette
        // belongs to the whole application and would otherwise carry over into later tests.
        window.reset();
        QApplication::setPalette(before_);
    }
    // The colour on the window's screen at the middle of a widget's top edge, just inside
    // it, above its text (a coin's letter is on a disc there too).
    QColor groundOf(QWidget* w) const {
        // Grabs the whole window and not just the widget, so that what its parents paint behind it
        // is in the picture. The widget must be on the page shown.
        const QImage shot = window->grab().toImage();
        // Widget positions are in logical pixels and the image in device pixels: at a ratio of 2,
        // the point (30, 12) is image pixel (60, 24).
        const QPoint at =
            w->mapTo(window.get(), QPoint(w->width() / 2, 2)) * shot.devicePixelRatio();
        return shot.pixelColor(at);
    }

  private:
    QPalette before_;
};

TEST_P(ChosenColours, TheoryNumbersAndCoinLettersRead) {
    open();
    showPage(0);
    button("cmdFlip")->click();
    tick(QStringLiteral("timFlip"), 3);
    // Three coins can give 0 to 3 heads, hence four rows.
    for (int k = 0; k <= 3; ++k) {
        auto* theory = find<QLabel>(QStringLiteral("lblHT_%1").arg(k));
        // The ink is taken from the palette, because smoothed letter edges on the screen are
        // blends of ink and ground.
        const QColor ink = theory->palette().color(QPalette::WindowText);
        EXPECT_GE(contrastRatio(ink, groundOf(theory)), 4.5) << "Theory row " << k;
    }
    for (int place : {0, 2, 4}) { // three coins
        auto* letter = find<QLabel>(QStringLiteral("lblHorT_%1").arg(place));
        const QColor ink = letter->palette().color(QPalette::WindowText);
        EXPECT_GE(contrastRatio(ink, groundOf(letter)), 4.5) << letter->text().toStdString();
    }
}

TEST_P(ChosenColours, TheLegendsStrokesShowAsTheCurvesDo) {
    open();
    for (int page : {0, 2}) {
        showPage(page);
        for (const char* name : {"linActual", "linTheory"}) {
            QWidget* stroke = nullptr;
            // Both pages have strokes with these names, so visibility picks out the one on the
            // page shown. The null check has to stop the test before the stroke is used.
            for (QWidget* w : window->findChildren<QWidget*>(name))
                if (w->isVisible()) stroke = w;
            ASSERT_NE(stroke, nullptr) << name;
            // A stroke is a widget filled with its background colour, so here the background role
            // is the ink.
            const QColor ink = stroke->palette().color(stroke->backgroundRole());
            // The ground just above the stroke: its swatch.
            const QImage shot = window->grab().toImage();
            // The negative y lies outside the stroke, two logical pixels above its top edge, and
            // mapTo() still converts it correctly.
            const QPoint above =
                stroke->mapTo(window.get(), QPoint(1, -2)) * shot.devicePixelRatio();
            EXPECT_GE(contrastRatio(ink, shot.pixelColor(above)), 3.0) << page << " " << name;
        }
    }
}

// Looks at each page as it opens, without starting a run. Labels still blank then are skipped,
// which is why the theory numbers and coin letters have a test of their own.
TEST_P(ChosenColours, EveryTextOnEveryPageReads) {
    open();
    for (int page = 0; page < 4; ++page) {
        showPage(page);
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
            // Asks for the label's own foreground role, so a label that draws with a role other
            // than WindowText is measured by the colour it uses.
            const QColor ink = label->palette().color(label->foregroundRole());
            EXPECT_GE(contrastRatio(ink, groundOf(label)), 4.5)
                << "page " << page << ": " << label->objectName().toStdString();
        }
    }
}

// Labels in plain theme colours get their contrast from the row itself, so a new theme's two
// colours must reach 4.5 against each other.
INSTANTIATE_TEST_SUITE_P(Themes, ChosenColours,
                         ::testing::Values(ThemeRow{"light", QColor(240, 240, 240), Qt::black},
                                           ThemeRow{"dark", QColor(53, 53, 53),
                                                    QColor(230, 230, 230)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qx::test
