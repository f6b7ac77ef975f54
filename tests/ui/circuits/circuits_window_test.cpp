// The Circuits window on fake services: clicks on the board in build and simulation
// mode, the palette's limits, Stop's repairs, Clear's question, the notice, the printed
// circuit and the board pixels of a lit lamp.
#include "circuits_window_fixture.h"
#include "data_export.h"
#include "picture_box.h"
#include "picture_button.h"
#include "recorder_surface.h"
#include "sound_buffer.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using namespace qx;
using namespace qx::circuit;

class CircuitsWindowTest : public test::CircuitsWindowFixture {
  protected:
    // A mouse press in the middle of position k's box.
    void clickPosition(int k, Qt::MouseButton button = Qt::LeftButton) {
        // The box is located in board units and converted by the board's own surface, so the click
        // follows the board's scale. posX and posY are indexed by the position number itself,
        // which starts at 1.
        const QPointF p = board()->surface().toDevice(posX[static_cast<std::size_t>(k)] + 24.5,
                                                      posY[static_cast<std::size_t>(k)] + 20.5);
        // A press without a release is enough, because the board acts on the press.
        QTest::mousePress(board(), button, {}, (p + QPointF(2, 2)).toPoint());
    }
    bool paletteShown() const { return find<QFrame>("fraElement")->isVisible(); }
    bool elementEnabled(int i) const {
        return find<PictureButton>(QStringLiteral("cmdElement_%1").arg(i))->isEnabled();
    }
    QString volt(int i) const { return text(QStringLiteral("lblVolt_%1").arg(i)); }
    // Matches by sound content: the named file is loaded again and compared with what was played,
    // counting plays with flags equal to 1. The count runs over everything recorded so far in the
    // test, so later checks expect a running total.
    int timesPlayed(const char* file) const {
        const SoundBuffer wanted = LoadSoundBuffer(QString::fromLatin1(file));
        int n = 0;
        for (const auto& p : env.sound.played)
            if (p.sound == wanted && p.flags == 1) ++n;
        return n;
    }
    // The board the window keeps, as it stands now.
    std::int16_t stored(int k) const {
        // This is the live model, not env.settings: the two differ after an edit until the window
        // closes.
        return window->model().settings().circuitGrid[static_cast<std::size_t>(k)];
    }
};

TEST_F(CircuitsWindowTest, OpensInBuildModeWithTheStoredBoard) {
    openWith({{1, kBatteryUp}, {3, kLamp}});
    EXPECT_EQ(window->objectName(), "frmCircuit");
    EXPECT_EQ(window->windowTitle(), "Circuits");
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_TRUE(button("cmdSim")->isEnabled());
    EXPECT_EQ(button("cmdExit")->text(), "E&xit");
    EXPECT_FALSE(find<QLabel>("lblVolt_0")->isVisible());
    EXPECT_TRUE(find<QWidget>("txtMessage")->isVisible()) << "the hint tells how to build";
    EXPECT_FALSE(paletteShown());
    click("cmdHelp");
    EXPECT_EQ(env.help.topics, std::vector<int>{6});
}

TEST_F(CircuitsWindowTest, AClickOnAnOccupiedPositionRemovesItsElementAtOnce) {
    openWith({{1, kBatteryUp}, {3, kLamp}});
    clickPosition(3);
    EXPECT_EQ(stored(3), kEmpty);
    EXPECT_TRUE(paletteShown());
    EXPECT_EQ(timesPlayed("ding.wav"), 1);
    // Cancel does not bring the lamp back: the element went when the position was clicked, before
    // anything was chosen from the palette.
    click("cmdCancelE");
    EXPECT_FALSE(paletteShown());
    EXPECT_EQ(stored(3), kEmpty);
    // The position is empty by now, so this click has nothing to remove and just opens the palette
    // for the wire.
    clickPosition(3);
    click("cmdElement_4");
    EXPECT_EQ(stored(3), kWire);
    EXPECT_FALSE(paletteShown());
}

TEST_F(CircuitsWindowTest, TheBoardIsStoredWhenTheWindowCloses) {
    openWith({{1, kBatteryUp}, {3, kLamp}});
    clickPosition(3);
    click("cmdElement_4");
    EXPECT_EQ(stored(3), kWire);
    // The store is written once, when the window closes, not on every edit.
    EXPECT_EQ(env.settings["circuits"]["circuitGrid3"], kLamp);
    click("cmdExit");
    // The settings are checked after the window has closed, since that is when the board is
    // written; if it were still open, the checks below would mean nothing.
    ASSERT_FALSE(window->isVisible());
    EXPECT_EQ(env.settings["circuits"]["circuitGrid1"], kBatteryUp);
    EXPECT_EQ(env.settings["circuits"]["circuitGrid3"], kWire);
}

TEST_F(CircuitsWindowTest, WithTwoBatteriesBothBatteryButtonsAreDisabled) {
    openWith({{1, kBatteryUp}, {2, kBatteryDown}});
    clickPosition(5);
    // Buttons 0 and 1 are the two battery directions and share one limit of two batteries on the
    // board; the other three elements are not affected by it.
    EXPECT_FALSE(elementEnabled(0));
    EXPECT_FALSE(elementEnabled(1));
    EXPECT_TRUE(elementEnabled(2));
    EXPECT_TRUE(elementEnabled(3));
    EXPECT_TRUE(elementEnabled(4));
    click("cmdCancelE");
    // The battery is removed before the palette's limits are worked out, so the count has dropped
    // from two to one and both directions are offered again.
    clickPosition(2); // removes one battery
    EXPECT_TRUE(elementEnabled(0));
    EXPECT_TRUE(elementEnabled(1));
}

TEST_F(CircuitsWindowTest, SimulatingShowsVoltagesAndStopRepairsLampsAndReopensSwitches) {
    openWith({{1, kBatteryUp}, {2, kOpenSwitch}, {3, kLamp}});
    click("cmdSim");
    // The labels count the uprights from 0: volt(0) belongs to the battery at position 1, volt(1)
    // to the lamp at position 3 and volt(2) to the empty position 5. With the switch open no
    // current flows, and even the battery's label reads 0.
    EXPECT_EQ(volt(0), "0.00 V");
    EXPECT_TRUE(find<QLabel>("lblVolt_0")->isVisible());
    EXPECT_TRUE(find<QWidget>("txtMessage")->isVisible());
    EXPECT_TRUE(button("cmdPrint")->isEnabled());
    EXPECT_FALSE(button("cmdSim")->isEnabled());
    EXPECT_FALSE(button("cmdClear")->isEnabled());
    EXPECT_EQ(button("cmdExit")->text(), "&Stop");
    clickPosition(2); // closes the switch
    EXPECT_EQ(volt(0), "1.50 V");
    EXPECT_EQ(volt(1), "1.50 V");
    EXPECT_EQ(volt(2), "0.00 V");
    // The burnt lamp breaks the loop again, so its own label falls from 1.50 V to 0.
    clickPosition(3); // burns the lamp out
    EXPECT_EQ(stored(3), kBurntLamp);
    EXPECT_EQ(volt(1), "0.00 V");
    // One button has two jobs: while simulating, cmdExit is Stop, which undoes the switch and lamp
    // changes and returns to building; a second click on it closes the window.
    click("cmdExit");
    EXPECT_EQ(stored(2), kOpenSwitch);
    EXPECT_EQ(stored(3), kLamp);
    EXPECT_EQ(button("cmdExit")->text(), "E&xit");
    EXPECT_FALSE(find<QLabel>("lblVolt_0")->isVisible());
    EXPECT_TRUE(window->isVisible()) << "Stop leaves the window open";
    click("cmdExit");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CircuitsWindowTest, ALitLampIsFilledWithItsShadeOnTheBoard) {
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}});
    click("cmdSim");
    const QImage& image = board()->image();
    // Inside the glass of position 3, left of the filament.
    const QPoint glass = board()->surface().toDevice(72 + 11, 52 + 12).toPoint();
    EXPECT_EQ(image.pixelColor(glass), QColor(222, 222, 222));
    click("cmdExit");
    // The image is fetched again after Stop, so the check sees the repainted board. The same pixel
    // that held the lamp's shade must be black once the lamp is out.
    EXPECT_EQ(board()->image().pixelColor(glass), QColor(Qt::black)) << "a dark bulb";
}

TEST_F(CircuitsWindowTest, AShortCircuitShowsItsNoticeUntilTheNextClick) {
    // A battery closed through two wires: nothing in the loop limits the current, which is what
    // raises the notice.
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kWire}});
    click("cmdSim");
    EXPECT_TRUE(find<QLabel>("lblShort")->isVisible());
    EXPECT_EQ(text("lblShort"), "Short Circuit!");
    EXPECT_EQ(timesPlayed("uhoh.wav"), 1);
    // The click first takes the short circuit notice away and then reports its own refusal, so the
    // uh-oh total rises from 1 to 2.
    clickPosition(1); // a battery: uh-oh, nothing toggles
    EXPECT_FALSE(find<QLabel>("lblShort")->isVisible());
    EXPECT_EQ(timesPlayed("uhoh.wav"), 2);
    // That uh-oh is seen too, where the notice was.
    EXPECT_TRUE(find<QLabel>("lblRefused")->isVisible());
    EXPECT_EQ(text("lblRefused"), "Click a lamp or a switch");
    // The two labels occupy the same rectangle, so they must not be visible together; one would
    // cover the other.
    EXPECT_EQ(find<QLabel>("lblRefused")->geometry(), find<QLabel>("lblShort")->geometry());
    clickPosition(2); // a wire: still nothing to toggle
    EXPECT_TRUE(find<QLabel>("lblRefused")->isVisible());
    click("cmdExit"); // Stop
    EXPECT_FALSE(find<QLabel>("lblRefused")->isVisible());
}

TEST_F(CircuitsWindowTest, ClearAsksAndEmptiesTheBoardOnlyOnYes) {
    openWith({{1, kBatteryUp}, {3, kLamp}});
    // The answers are used in order: the first click on Clear gets a No and must leave the board
    // alone, the second gets a Yes.
    env.dialogs.answers = {false, true};
    click("cmdClear");
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, "Clear Circuit");
    EXPECT_EQ(env.dialogs.shown[0].text, "Are you sure you want to clear the entire circuit?");
    EXPECT_EQ(stored(1), kBatteryUp);
    click("cmdClear");
    for (int k = 1; k <= kPositions; ++k)
        EXPECT_EQ(stored(k), kEmpty);
}

TEST_F(CircuitsWindowTest, PrintDrawsTheBoardInBlackWithoutVoltagesOrMarks) {
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}});
    click("cmdSim");
    // Printing asks first as well, so the fake dialog needs a Yes or there would be no job to look
    // at.
    env.dialogs.answers = {true};
    click("cmdPrint");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    EXPECT_EQ(env.dialogs.shown.at(0).title, "Print Circuit");
    const auto& job = env.print.jobs[0];
    EXPECT_EQ(job.orientation, PageOrientation::Landscape);
    EXPECT_TRUE(job.finished);
    const auto texts = job.surface->texts();
    // The title is the single text on the page, which shows that the voltage labels visible during
    // the simulation are not printed.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith("Circuits")) << texts[0].toStdString();
    // The page runs from -60 to 380 in board units, so the drawing keeps its screen coordinates
    // and is moved in by the scale alone.
    EXPECT_DOUBLE_EQ(job.surface->scaleLeft(), -60);
    EXPECT_DOUBLE_EQ(job.surface->scaleWidth(), 440);
    // Black lines are counted because the colour check in the loop would also pass on a page with
    // no lines at all.
    int black = 0;
    for (const auto& op : job.surface->ops(DrawOp::Line)) {
        EXPECT_NE(op.pen.color, QColor(255, 0, 0)) << "no current marks on paper";
        if (op.pen.color == QColor(Qt::black)) ++black;
    }
    EXPECT_GT(black, 20);
    EXPECT_TRUE(job.surface->ops(DrawOp::Polygon).empty()) << "the bulb is an outline only";
}

TEST_F(CircuitsWindowTest, ThePositionNumberKeysClickTheBoard) {
    openWith({});
    // The key goes to the board, so it needs the focus first. Opening the palette then moves the
    // focus to its first button, which lets Space choose an element without the mouse.
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_4);
    EXPECT_TRUE(paletteShown());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), "cmdElement_0");
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(stored(4), kBatteryDown) << "the first battery button on a top position";
}

TEST_F(CircuitsWindowTest, TheRightButtonOpensTheBoardsMenuAndLeavesTheElement) {
    openWith({{1, kBatteryUp}, {3, kLamp}});
    EXPECT_EQ(board()->contextMenuPolicy(), Qt::CustomContextMenu);
    clickPosition(3, Qt::RightButton);
    // A left click here would have removed the lamp, opened the palette and played the ding; the
    // right button must do none of these.
    EXPECT_EQ(stored(3), kLamp);
    EXPECT_FALSE(paletteShown());
    EXPECT_EQ(timesPlayed("ding.wav"), 0);
}

// The board's table for the first worked circuit: battery, wire and lamp in one loop.
TEST_F(CircuitsWindowTest, TheBoardsCsvHoldsEachPositionsVoltageAndCurrent) {
    openWith({{1, kBatteryUp}, {2, kWire}, {3, kLamp}});
    click(QStringLiteral("cmdSim"));
    QTemporaryDir dir;
    const QString path =
        saveCsvTable(env.services(), window.get(), dir.path(), "Circuits", window->csvTable());
    ASSERT_FALSE(path.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // expected lines end in \r. The element name with a comma in it has to be quoted.
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 11); // header, nine positions, the empty end after the last CRLF
    EXPECT_EQ(lines[0], QByteArray("position,branch,element,voltage (V),current (A),"
                                   "shown voltage (V)\r"));
    // The battery drives 1.5 A up through itself: against the downward sign.
    EXPECT_EQ(lines[1], QByteArray("1,upright 1,\"battery, positive end up\",1.50,-1.50,1.50\r"));
    // A top position has no voltage label, so its last field is blank rather than 0.00.
    EXPECT_EQ(lines[2], QByteArray("2,top 1,wire,0.00,1.50,\r"));
    EXPECT_EQ(lines[3], QByteArray("3,upright 2,lamp,1.50,1.50,1.50\r"));
    // A gap holds the little voltage the open network leaks, but its label reads 0.
    EXPECT_EQ(lines[9], QByteArray("9,upright 5,empty,0.12,0.00,0.00\r"));
}

} // namespace
