// The Probability window: its pages and opening page, Help per page, Exit, settings
// pulled into range, the run states of the pages, and experiments running together.
#include "palette.h"
#include "picture_surface.h"
#include "probability_window_fixture.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QTabBar>
#include <QTest>

namespace qx::test {
namespace {

// Drives the Probability window through its buttons, scroll bars and ticks, and reads the outcome
// from labels, captions, drawn images and the pages' models. Stored settings have to be in place
// before open(), which takes them over; closing the window writes the choices back. One test lets
// the event loop fire the timers, while the other runs are stepped by hand, a start followed by
// single ticks, so that the number of tosses is known. Pages go by their tab index, 0 coins, 1
// marbles, 2 dice and 3 toothpicks, both in showPage and in the parameter rows.
TEST_F(ProbabilityWindowTest, OpensOnToothpicksWithTheFourPagesInOrder) {
    open();
    EXPECT_EQ(window->windowTitle(), "Probability");
    EXPECT_EQ(window->size(), QSize(632, 456));
    QTabWidget* tabs = window->tabs();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Coins");
    EXPECT_EQ(tabs->tabText(1), "Marbles");
    EXPECT_EQ(tabs->tabText(2), "Dice");
    EXPECT_EQ(tabs->tabText(3), "Toothpicks");
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_EQ(text("lblDrops"), "0");
    EXPECT_EQ(text("lblHits"), "0");
    EXPECT_EQ(text("lblPI"), "");
    EXPECT_EQ(find<QGroupBox>("fraMarbles")->title(), "Totals for 0 Marbles");
    EXPECT_EQ(coinCaption(), "Totals For 0 Flips");
    // The board units follow the laid-out picture sizes.
    EXPECT_EQ(window->toothpickPage()->model().spacing(), 52);
    EXPECT_EQ(window->marblePage()->geometry().hu(), 315);
    EXPECT_EQ(window->marblePage()->geometry().vu(), 199);
}

TEST_F(ProbabilityWindowTest, PlotsShowTheTheoryAtOnceAndTheObservedCurveAfterAToss) {
    open();
    // Counts exact matches only, so a pixel blended at the edge of a curve does not count.
    const auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    };
    // This reference must stay bound to the live image: the last count reads it again after the
    // toss, and a copy taken here would still show no black.
    const QImage& coins = find<PictureBox>("picCoin_1")->image();
    const QImage& dice = find<PictureBox>("picDice_1")->image();
    EXPECT_GT(count(coins, qRgb(255, 0, 0)), 100);
    EXPECT_GT(count(dice, qRgb(255, 0, 0)), 100);
    EXPECT_EQ(count(coins, qRgb(0, 0, 0)), 0);
    window->coinPage()->toggleCoinRun();
    window->coinPage()->coinTick();
    EXPECT_GT(count(coins, qRgb(0, 0, 0)), 100);
}

class HelpPerPage : public ProbabilityWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(HelpPerPage, AsksForThirteenPlusTheShownPageWhicheverHelpIsUsed) {
    open();
    showPage(GetParam());
    // The Help buttons of all four pages are clicked while one page is shown, so the topic has to
    // follow the shown page and not the button.
    for (int i = 0; i < 4; ++i)
        click(QStringLiteral("cmdSHelp_%1").arg(i));
    // Parentheses make four equal topics, such as 15, 15, 15, 15 for page 2; braces would make a
    // list of two numbers.
    const std::vector<int> expected(4, 13 + GetParam());
    EXPECT_EQ(env.help.topics, expected);
}

// The parameter is the index into the names, so a new page number needs a new entry here. The
// names become part of the test names and may hold only letters, digits and underscores.
std::string pageName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {"coins", "marbles", "dice", "toothpicks"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpPerPage, ::testing::Values(0, 1, 2, 3), pageName);

TEST_F(ProbabilityWindowTest, ExitClosesTheWindowEvenDuringARun) {
    open();
    click("cmdDrop");
    // Makes sure the run is under way, or the exit would prove nothing about closing during one.
    ASSERT_EQ(button("cmdDrop")->text(), "P&ause");
    click("cmdExit_3");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(launcher.isVisible());
}

struct ClampRow {
    const char* name;
    std::int16_t stored;
    std::int16_t expected;
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const ClampRow& row, std::ostream* os) { *os << row.name; }
};

class StoredValuesPulledIntoRange : public ProbabilityWindowTest,
                                    public ::testing::WithParamInterface<ClampRow> {};

TEST_P(StoredValuesPulledIntoRange, ForEveryScrollBar) {
    const auto [name, stored, expected] = GetParam();
    env.settings["probability"]["probCoins"] = stored;
    env.settings["probability"]["probFlips"] = stored;
    env.settings["probability"]["probDice"] = stored;
    env.settings["probability"]["probRolls"] = stored;
    env.settings["probability"]["probToothpicks"] = stored;
    open();
    // Coins and dice stop at 5 and the others at 500, so one stored value can have two outcomes:
    // 4000 gives 5 and 500, while 0 and -7 give 1 for both.
    const std::int16_t fiveCap = std::min<std::int16_t>(expected, 5);
    const ProbabilitySettings& taken = window->model().settings();
    EXPECT_EQ(taken.coins, fiveCap);
    EXPECT_EQ(taken.dice, fiveCap);
    EXPECT_EQ(taken.flips, expected);
    EXPECT_EQ(taken.rolls, expected);
    EXPECT_EQ(taken.toothpicks, expected);
    EXPECT_EQ(bar("hsbCoin")->value(), fiveCap);
    EXPECT_EQ(bar("hsbDice")->value(), fiveCap);
    EXPECT_EQ(bar("hsbFlips")->value(), expected);
    EXPECT_EQ(bar("hsbRolls")->value(), expected);
    EXPECT_EQ(bar("hsbGroup")->value(), expected);
    EXPECT_EQ(text("lblGroup"), QString::number(expected));
}

INSTANTIATE_TEST_SUITE_P(Settings, StoredValuesPulledIntoRange,
                         ::testing::Values(ClampRow{"zero", 0, 1}, ClampRow{"negative", -7, 1},
                                           ClampRow{"tooLarge", 4000, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProbabilityWindowTest, ScrollBarsChangeTheirChoicesAtOnceWhichExitStores) {
    open();
    bar("hsbFlips")->setValue(250);
    bar("hsbGroup")->setValue(17);
    bar("hsbDice")->setValue(4);
    bar("hsbRolls")->setValue(9);
    bar("hsbCoin")->setValue(1);
    const ProbabilitySettings& choices = window->model().settings();
    EXPECT_EQ(choices.flips, 250);
    EXPECT_EQ(choices.toothpicks, 17);
    EXPECT_EQ(choices.dice, 4);
    EXPECT_EQ(choices.rolls, 9);
    EXPECT_EQ(choices.coins, 1);
    EXPECT_EQ(text("lblFlips"), "250");
    // The store is written when the window closes, by whichever page's Exit.
    EXPECT_EQ(env.settings["probability"]["probFlips"], 100);
    click("cmdExit_1");
    // Closing hides the window but does not destroy it, so it can still be asked.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(env.settings["probability"]["probFlips"], 250);
    EXPECT_EQ(env.settings["probability"]["probToothpicks"], 17);
    EXPECT_EQ(env.settings["probability"]["probDice"], 4);
    EXPECT_EQ(env.settings["probability"]["probRolls"], 9);
    EXPECT_EQ(env.settings["probability"]["probCoins"], 1);
}

TEST_F(ProbabilityWindowTest, CoinRunLocksItsControlsAndEndsAfterItsFlips) {
    // Two flips, so that the second tick ends the run.
    env.settings["probability"]["probFlips"] = 2;
    open();
    showPage(0);
    click("cmdFlip");
    EXPECT_EQ(button("cmdFlip")->text(), "P&ause");
    EXPECT_FALSE(bar("hsbCoin")->isEnabled());
    EXPECT_FALSE(bar("hsbFlips")->isEnabled());
    EXPECT_FALSE(button("cmdClearCoin")->isEnabled());
    EXPECT_FALSE(button("cmdPrintCoin")->isEnabled());
    window->coinPage()->coinTick();
    window->coinPage()->coinTick();
    EXPECT_EQ(button("cmdFlip")->text(), "&Flip Coins");
    EXPECT_TRUE(button("cmdPrintCoin")->isEnabled());
    EXPECT_EQ(coinCaption(), "Totals For 2 Flips");
    int actual = 0;
    // The labels are numbered by heads, 0 to 3 for three coins. How the two tosses fall is not
    // fixed by the test, so only their sum is checked.
    for (int k = 0; k <= 3; ++k)
        actual += text(QStringLiteral("lblHA_%1").arg(k)).toInt();
    EXPECT_EQ(actual, 2);
    // isVisibleTo can be true here only because the coins page is the current tab; on a hidden
    // page it would be false whatever the widget's own state.
    EXPECT_FALSE(find<QLabel>("lblHA_4")->isVisibleTo(window.get()));
    EXPECT_FALSE(find<QWidget>("shpCoin_1")->isVisibleTo(window.get()));
    EXPECT_TRUE(find<QWidget>("shpCoin_2")->isVisibleTo(window.get()));
}

TEST_F(ProbabilityWindowTest, ChangingDiceShowsTheirPlacesAndClears) {
    open();
    showPage(2);
    click("cmdRollDice");
    window->dicePage()->diceTick();
    // Pauses after one of the 50 stored rolls, so the run is not finished and the zeros below come
    // from the change of dice.
    click("cmdRollDice");
    EXPECT_EQ(text("lblNRolls"), "1");
    bar("hsbDice")->setValue(3);
    EXPECT_EQ(text("lblNRolls"), "0");
    EXPECT_EQ(text("lblTotal"), "0");
    // Three dice take places 0, 2 and 4 of the five.
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(find<QWidget>(QStringLiteral("imgDice_%1").arg(place))->isVisibleTo(window.get()),
                  place % 2 == 0)
            << place;
}

TEST_F(ProbabilityWindowTest, MarblesFallAndLandOnTheirOwnTimer) {
    open();
    showPage(1);
    click("cmdDropBall");
    EXPECT_EQ(button("cmdDropBall")->text(), "P&ause");
    EXPECT_FALSE(button("cmdClearBall")->isEnabled());
    // Six steps down, then the landing pause: the seventh tick counts the marble and
    // the next one sets off.
    tick(QStringLiteral("timDropBall"), 6);
    EXPECT_EQ(find<QGroupBox>("fraMarbles")->title(), "Totals for 0 Marbles");
    tick(QStringLiteral("timDropBall"));
    EXPECT_EQ(find<QGroupBox>("fraMarbles")->title(), "Totals For 1 Marbles");
    int landed = 0;
    for (int b = 0; b < 6; ++b)
        landed += text(QStringLiteral("lblBin_%1").arg(b)).toInt();
    EXPECT_EQ(landed, 1);
    // boing per step, one ding on landing, all asynchronous
    ASSERT_EQ(env.sound.played.size(), 8u);
    for (const auto& s : env.sound.played)
        EXPECT_EQ(s.flags, 1);
    click("cmdDropBall");
    EXPECT_EQ(button("cmdDropBall")->text(), "&Drop");
}

TEST_F(ProbabilityWindowTest, TwoExperimentsRunAtOnceWhileAnotherPageIsShown) {
    // High counts leave both runs room to be still going at the end, which is checked below.
    env.settings["probability"]["probFlips"] = 500;
    env.settings["probability"]["probToothpicks"] = 500;
    env.clock.runsTimers = true; // both run on the event loop's own ticks
    open();
    click("cmdDrop");
    showPage(0);
    click("cmdFlip");
    showPage(2);
    QElapsedTimer clock;
    clock.start();
    // Leaves as soon as both targets are met and gives up after two seconds, so a stalled run
    // fails the checks below instead of hanging. qWait lets the event loop run, without which no
    // timer would fire.
    while (clock.elapsed() < 2000 && (window->coinPage()->model().totalFlips() < 3 ||
                                      window->toothpickPage()->model().drops() < 30))
        QTest::qWait(20);
    EXPECT_GE(window->coinPage()->model().totalFlips(), 3);
    EXPECT_GE(window->toothpickPage()->model().drops(), 30);
    EXPECT_TRUE(window->coinPage()->model().running());
    EXPECT_TRUE(window->toothpickPage()->model().running());
    // No events are handled between the two reads, so the label and the model must match exactly.
    EXPECT_EQ(text("lblDrops").toInt(), window->toothpickPage()->model().drops());
}

TEST_F(ProbabilityWindowTest, ToothpicksAreDrawnOntoTheBoardAndClearRestoresTheLines) {
    open();
    click("cmdDrop");
    for (int i = 0; i < 20; ++i)
        window->toothpickPage()->timDropTick();
    click("cmdDrop");
    const QImage& board = find<PictureBox>("picPick")->image();
    const int d = window->toothpickPage()->model().spacing();
    int coloured = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) {
            // The bare board is black and white, so a pixel of another colour belongs to a
            // toothpick.
            const QRgb c = board.pixel(x, y);
            coloured += c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255);
        }
    EXPECT_GT(coloured, 20);
    click("cmdClear");
    EXPECT_EQ(text("lblDrops"), "0");
    EXPECT_EQ(text("lblPI"), "");
    // With a spacing of 52, row 52 is a line and must be white again all along, sampled every 37
    // pixels; row 78 lies between two lines and must be black.
    for (int x = 0; x < board.width(); x += 37)
        EXPECT_EQ(board.pixel(x, d), qRgb(255, 255, 255)) << x;
    EXPECT_EQ(board.pixel(board.width() / 2, d + d / 2), qRgb(0, 0, 0));
}

// The board drawn as the drops say, every redrawn line across the whole board.
QImage wholeLinesBoard(const ToothpickDrop& model, const PictureSurface& board) {
    // Size, background and pixel ratio are taken from the real board, since the two images are
    // compared as a whole.
    PictureSurface whole(board.logicalSize(), board.backColor());
    whole.resize(board.logicalSize(), board.pixelRatio());
    const auto line = [&](int i) {
        whole.line(0, model.lineY(i), model.width(), model.lineY(i), QColor(255, 255, 255));
    };
    for (int i = 0; i < ToothpickDrop::kLines; ++i)
        line(i);
    // Replayed in the order of the record, because later toothpicks and lines paint over earlier
    // ones.
    for (const Toothpick& t : model.record()) {
        whole.setDrawWidth(2);
        whole.line(t.x1, t.y1, t.x2, t.y2, qbColor(t.colour));
        whole.setDrawWidth(1);
        for (int i = 0; i < t.linesRedrawn; ++i)
            line(i);
    }
    return whole.pixels();
}

// Lines are drawn again only where toothpicks covered them; the board must still be the
// picture that drawing every redrawn line across the whole board makes.
TEST_F(ProbabilityWindowTest, RedrawnLinesGiveTheWholeLinesPictureAfterAFullRun) {
    env.settings["probability"]["probToothpicks"] = 500;
    open();
    click("cmdDrop");
    for (int i = 0; i < 500; ++i)
        window->toothpickPage()->timDropTick();
    const ToothpickDrop& model = window->toothpickPage()->model();
    ASSERT_EQ(model.record().size(), 500u);
    PictureBox* board = find<PictureBox>("picPick");
    EXPECT_TRUE(board->image() == wholeLinesBoard(model, board->surface()));
}

struct HiddenEndRow {
    const char* name;
    int page;              // the page whose run ends while another page is shown
    const char* startStop; // its start / pause button
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const HiddenEndRow& row, std::ostream* os) { *os << row.name; }
};

class RunEndingOnAHiddenPage : public ProbabilityWindowTest,
                               public ::testing::WithParamInterface<HiddenEndRow> {
  protected:
    // Hides the tick(name, count) of the other tests within this class. Page 1 does nothing here,
    // and no row uses it.
    void tick(int page) {
        if (page == 0) window->coinPage()->coinTick();
        if (page == 2) window->dicePage()->diceTick();
        if (page == 3) window->toothpickPage()->timDropTick();
    }
};

TEST_P(RunEndingOnAHiddenPage, LeavesTheKeyboardWithTheShownPage) {
    const HiddenEndRow& row = GetParam();
    // One toss each, so that the single tick below ends the run.
    env.settings["probability"]["probFlips"] = 1;
    env.settings["probability"]["probRolls"] = 1;
    env.settings["probability"]["probToothpicks"] = 1;
    open();
    // hasFocus is false for the widgets of an inactive window, so the window must be active before
    // the focus can be checked.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    showPage(row.page);
    click(row.startStop);
    // The shown page must differ from the one that runs: dice for the coin run, coins for the
    // other two.
    const int shown = row.page == 0 ? 2 : 0;
    showPage(shown);
    QPushButton* here = button(shown == 0 ? "cmdFlip" : "cmdRollDice");
    here->setFocus();
    ASSERT_TRUE(here->hasFocus());
    tick(row.page);
    // The idle caption differs between pages, so the test asks only that it no longer offers a
    // pause.
    EXPECT_NE(button(row.startStop)->text(), "P&ause");
    EXPECT_FALSE(button(row.startStop)->hasFocus());
    EXPECT_TRUE(here->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Pages, RunEndingOnAHiddenPage,
                         ::testing::Values(HiddenEndRow{"coins", 0, "cmdFlip"},
                                           HiddenEndRow{"dice", 2, "cmdRollDice"},
                                           HiddenEndRow{"toothpicks", 3, "cmdDrop"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProbabilityWindowTest, RunEndingOnTheShownPageGivesItsButtonTheKeyboard) {
    env.settings["probability"]["probToothpicks"] = 1;
    open();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click("cmdDrop");
    // The click may have left the focus on the button; moving it away first means that only the
    // end of the run can bring it back.
    window->tabs()->tabBar()->setFocus();
    ASSERT_FALSE(button("cmdDrop")->hasFocus());
    window->toothpickPage()->timDropTick();
    EXPECT_EQ(button("cmdDrop")->text(), "&Drop");
    EXPECT_TRUE(button("cmdDrop")->hasFocus());
}

} // namespace
} // namespace qx::test
