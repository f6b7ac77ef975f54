// What a keyboard and a screen-reader user meet on the Circuits window: the branch
// voltages read with their values, the position numbers the keys choose shown while the
// board has the keyboard, the hint that names the keys, Tab's way through both modes,
// Escape on the palette, distinct access keys, the board read place by place, and the
// colours it chooses against a dark theme.
#include "circuits_window_fixture.h"
#include "contrast.h"
#include "palette.h"
#include "picture_button.h"
#include "sims/circuits/circuits_drawing.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

namespace qx::test {
namespace {

using namespace qx::circuit;

// Drives the Circuits window with key presses, clicks and focus changes, then checks what it shows
// and what the accessibility interface reports. The fixture adds helpers that need an active
// window: key sends to whichever widget has the focus, and tabStops walks the focus round from the
// board. Tests open a circuit through openWith, set the focus, act, and look controls up by object
// name. Several go through building mode first and then click cmdSim to repeat the check while
// simulating.
QString readerName(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Hides the base class's openWith with one that also waits for the window to become active,
// because keyboard focus, and what depends on it, is not dependable before then.
class CircuitsAccess : public CircuitsWindowFixture {
  protected:
    // With the keyboard: the window active.
    void openWith(std::initializer_list<std::pair<int, int>> elements) {
        CircuitsWindowFixture::openWith(elements);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Positions count from 1, unlike the voltage labels, whose object names count from 0.
    QWidget* number(int k) const { return find<QWidget>(QStringLiteral("lblPosition_%1").arg(k)); }
    // The numbers must appear and vanish together. A partial set is reported as a failure here and
    // then counts as not shown.
    bool numbersShown() const {
        int shown = 0;
        for (int k = 1; k <= kPositions; ++k)
            shown += number(k)->isVisible();
        EXPECT_TRUE(shown == 0 || shown == kPositions) << shown << " of the numbers shown";
        return shown == kPositions;
    }
    // The key goes to the focused widget, so a test must give something the focus before the first
    // call.
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    // The names of the controls Tab stops at, from the board round to the board again.
    std::vector<QString> tabStops() {
        // Starting from the board gives every walk the same origin. An open palette stays open
        // through this, and its controls then come first in the list.
        board()->setFocus(Qt::TabFocusReason);
        std::vector<QString> stops;
        // The limit ends the walk if Tab gets stuck or never comes back to the board; the overlong
        // list then fails the caller's comparison.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            if (w == nullptr || w == board()) break;
            stops.push_back(w->objectName());
        }
        return stops;
    }
};

TEST_F(CircuitsAccess, BranchVoltagesAreReadWithTheirValuesAndFollowThem) {
    // The open switch breaks the loop, so branch 1 reads 0.00 V until key 2 closes it. Branch 5
    // has no part in the loop and stays at zero throughout.
    openWith({{1, kBatteryUp}, {2, kOpenSwitch}, {3, kLamp}});
    click(QStringLiteral("cmdSim"));
    // Labels are numbered from 0 and branches from 1, so lblVolt_0 is read out as branch 1.
    QWidget* branch1 = find<QWidget>(QStringLiteral("lblVolt_0"));
    EXPECT_EQ(readerName(branch1), "Branch 1 voltage 0.00 V");
    board()->setFocus();
    key(Qt::Key_2); // closes the switch
    EXPECT_EQ(readerName(branch1), "Branch 1 voltage 1.50 V");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblVolt_1"))), "Branch 2 voltage 1.50 V");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblVolt_4"))), "Branch 5 voltage 0.00 V");
    EXPECT_EQ(text(QStringLiteral("lblVolt_0")), "1.50 V") << "the board shows the value alone";
}

TEST_F(CircuitsAccess, PositionNumbersShowWhileTheBoardHasTheKeyboard) {
    openWith({});
    // Focus is put on a button first, so that the numbers are seen to be hidden before the board
    // gets the keyboard.
    button(QStringLiteral("cmdSim"))->setFocus();
    EXPECT_FALSE(numbersShown());
    board()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(numbersShown());
    for (int k = 1; k <= kPositions; ++k)
        EXPECT_EQ(static_cast<QLabel*>(number(k))->text(), QString::number(k));
    key(Qt::Key_4); // the palette takes the keyboard: still on the board
    ASSERT_TRUE(find<QFrame>(QStringLiteral("fraElement"))->isVisible());
    EXPECT_TRUE(numbersShown());
    // Stepping between the palette's controls still counts as being on the board, so the numbers
    // must not vanish as the focus moves from one to the next.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_TRUE(numbersShown());
    button(QStringLiteral("cmdClear"))->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(numbersShown());
}

// Each number lies over its own place and clear of every other number and of the
// voltage labels, whose places the board shows in simulation mode.
TEST_F(CircuitsAccess, PositionNumbersLieOnTheirPlacesClearOfTheVoltages) {
    openWith({});
    const Surface& s = board()->surface();
    for (int k = 1; k <= kPositions; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // geometry() is relative to the parent widget, so comparing it with the board's own
        // rectangle relies on the labels being direct children of the board.
        const QRect r = number(k)->geometry();
        // The edges of the place are converted to device pixels through the board's surface, so
        // the check holds at whatever scale the window opened.
        const double left = s.toDevice(posX[i], 0).x(),
                     right = s.toDevice(posX[i] + kBoxWidth, 0).x();
        EXPECT_GE(r.left(), left) << k;
        // Two pixels of slack on the right for rounding to whole pixels.
        EXPECT_LE(r.right(), right + 2) << k;
        EXPECT_TRUE(board()->rect().contains(r)) << k;
        // Starting at k + 1 checks each pair once: number 1 against 2 onwards, number 2 against 3
        // onwards.
        for (int other = k + 1; other <= kPositions; ++other)
            EXPECT_FALSE(r.intersects(number(other)->geometry())) << k << " and " << other;
        for (int j = 0; j < kBranches; ++j)
            EXPECT_FALSE(
                r.intersects(find<QWidget>(QStringLiteral("lblVolt_%1").arg(j))->geometry()))
                << k << " and branch " << j + 1;
    }
}

TEST_F(CircuitsAccess, TheHintNamesTheKeysInBothModes) {
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}});
    auto* hint = find<QPlainTextEdit>(QStringLiteral("txtMessage"));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->toPlainText(), "Click a place to choose a part\nOr press the numbers 1 to 9");
    click(QStringLiteral("cmdSim"));
    EXPECT_EQ(hint->toPlainText(), "Click Lamp to Burn Out/Repair\nClick Switch to Open/Close\n"
                                   "Or press the numbers 1 to 9");
    // All three lines fit in the box, across and down.
    const int lines = 3 * hint->fontMetrics().lineSpacing();
    // The frame takes space at the top and the bottom, hence twice its width.
    EXPECT_LE(lines + 2 * hint->frameWidth(), hint->height());
    // Each line is measured alone, with the document margin taken off on both sides, so that none
    // of them wraps and pushes the last one out of the box.
    for (const QString& line : hint->toPlainText().split(QLatin1Char('\n')))
        EXPECT_LT(hint->fontMetrics().horizontalAdvance(line) + 2,
                  hint->viewport()->width() - 2 * hint->document()->documentMargin())
            << line.toStdString();
}

TEST_F(CircuitsAccess, TabReachesEveryControlInBothModes) {
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}});
    EXPECT_EQ(tabStops(),
              (std::vector<QString>{"txtMessage", "cmdSim", "cmdClear", "cmdHelp", "cmdExit"}));
    board()->setFocus();
    // Place 5 is empty, so the key opens the palette without taking a part away. Its six controls
    // must come before those of the window.
    key(Qt::Key_5);
    EXPECT_EQ(tabStops(),
              (std::vector<QString>{"cmdElement_0", "cmdElement_1", "cmdElement_2", "cmdElement_3",
                                    "cmdElement_4", "cmdCancelE", "txtMessage", "cmdSim",
                                    "cmdClear", "cmdHelp", "cmdExit"}));
    // The palette is closed before simulating, so its controls do not belong in the last list.
    // Simulation also puts cmdPrint where cmdSim and cmdClear were.
    click(QStringLiteral("cmdCancelE"));
    click(QStringLiteral("cmdSim"));
    EXPECT_EQ(tabStops(), (std::vector<QString>{"txtMessage", "cmdPrint", "cmdHelp", "cmdExit"}));
}

TEST_F(CircuitsAccess, EveryTabStopHasANameAndTheAccessKeysAreDistinct) {
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}});
    board()->setFocus();
    key(Qt::Key_5); // the palette open too
    // The building pass runs with the palette open, when the most buttons compete for keys. The
    // second pass closes it and simulates.
    for (bool simulating : {false, true}) {
        if (simulating) {
            click(QStringLiteral("cmdCancelE"));
            click(QStringLiteral("cmdSim"));
        }
        // A new set for each mode: the same letter may serve two buttons that are not offered
        // together.
        std::set<QChar> keys;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
            EXPECT_FALSE(readerName(w).isEmpty()) << w->objectName().toStdString();
            auto* b = qobject_cast<QAbstractButton*>(w);
            // A disabled button cannot be pressed by its key, so it may share a letter with an
            // enabled one.
            if (!b || !b->isEnabled()) continue;
            const int amp = b->text().indexOf(QLatin1Char('&'));
            if (amp < 0) continue;
            // The character after the ampersand is the access key, lowered because Alt with the
            // letter ignores case. insert reports false when the letter is already taken.
            EXPECT_TRUE(keys.insert(b->text().at(amp + 1).toLower()).second)
                << b->text().toStdString()
                << (simulating ? " while simulating" : " while building");
        }
    }
    // The name read out follows what the user sees, not the object name.
    EXPECT_EQ(readerName(button(QStringLiteral("cmdExit"))), "Stop");
}

TEST_F(CircuitsAccess, EscapeClosesThePaletteAsDeleteDoes) {
    openWith({{3, kLamp}});
    board()->setFocus();
    key(Qt::Key_3); // takes the lamp away and opens the palette
    ASSERT_TRUE(find<QFrame>(QStringLiteral("fraElement"))->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(find<QFrame>(QStringLiteral("fraElement"))->isVisible());
    // Escape must not bring the lamp back: key 3 removed it when the palette opened, and the place
    // stays empty.
    EXPECT_EQ(window->model().settings().circuitGrid[3], kEmpty);
    // The keyboard has to return to the board, or the next number key would go to a hidden
    // control.
    EXPECT_EQ(QApplication::focusWidget(), board());
}

TEST_F(CircuitsAccess, TheBoardIsReadPlaceByPlace) {
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}, {5, kLamp}});
    // The same interface is asked again after cmdSim, so the description must be worked out from
    // the current state of the board.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(board());
    EXPECT_EQ(a->text(QAccessible::Name), "Circuit board");
    EXPECT_EQ(a->text(QAccessible::Description),
              "1 battery, positive end up; 2 wire; 3 lamp; 4 empty; 5 lamp; 6 empty; 7 empty; "
              "8 empty; 9 empty");
    click(QStringLiteral("cmdSim"));
    // While simulating, lamps also say whether they are lit. The lamp at 3 is in the loop with the
    // battery; the one at 5 is not connected and stays dark.
    EXPECT_TRUE(
        a->text(QAccessible::Description)
            .startsWith("1 battery, positive end up; 2 wire; 3 lamp, lit; 4 empty; 5 lamp, dark;"))
        << a->text(QAccessible::Description).toStdString();
}

// The colours the window sets itself, against the board and against a dark theme.
TEST_F(CircuitsAccess, TextsAndDrawingsStandOutFromWhatIsBehindThem) {
    const QPalette before = QApplication::palette();
    // Set before openWith so that the window opens under the dark theme, with light default text
    // that would be lost on any light background the window sets for itself.
    QApplication::setPalette(QPalette(QColor(40, 40, 40))); // a dark theme, light text
    // Wires in place of a lamp leave the battery with no load, which is what brings up the
    // short-circuit notice.
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kWire}});
    click(QStringLiteral("cmdSim")); // a short circuit: the notice too
    std::vector<QString> texts{"lblVolt_0", "lblShort", "lblRefused", "txtMessage",
                               "lblPosition_1"};
    for (const QString& name : texts) {
        QWidget* w = find<QWidget>(name);
        const QPalette p = w->palette();
        // A text edit paints with the Text and Base roles, the labels with WindowText and Window.
        // Reading the wrong pair would measure colours that are not on screen.
        const bool edit = qobject_cast<QPlainTextEdit*>(w) != nullptr;
        const QColor text = p.color(edit ? QPalette::Text : QPalette::WindowText);
        const QColor back = p.color(edit ? QPalette::Base : QPalette::Window);
        EXPECT_GE(contrastRatio(text, back), 4.5) << name.toStdString();
    }
    // The palette belongs to the whole application, so it is put back for the tests that follow.
    // The drawing colours below are constants and do not depend on it.
    QApplication::setPalette(before);
    namespace draw = circuits_drawing;
    const QColor board = qbColor(draw::kBoardColour);
    // Lines and shapes are held to a lower ratio than the texts, 3.0 against 4.5.
    for (int colour : {draw::kWireColour, draw::kOutlineColour, draw::kMarkColour, 15})
        EXPECT_GE(contrastRatio(qbColor(colour), board), 3.0) << colour;
}

} // namespace
} // namespace qx::test
