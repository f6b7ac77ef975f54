// What a keyboard and a screen-reader user meet on the Water Wheel window: the names and
// values read out, where Tab goes, the sound and what is seen with it, and colours that
// stand out from the dark pictures.
#include "access_keys.h"
#include "wheel_window_fixture.h"

#include "sims/waterwheel/wheel_parameters_dialog.h"

#include "contrast.h"
#include "controls.h"
#include "gauge_panel.h"
#include "palette.h"
#include "units.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace qx::test {
namespace {

// Checks the Water Wheel window and its parameters dialog through Qt's accessibility interface and
// real key presses rather than through their internals alone. The free functions ask for a
// widget's reader interface and name and list a window's tab stops; WheelAccess adds activating
// the window, finding dialog widgets and walking with Tab from wherever the focus is. Tests about
// focus need an active window, as the walk starts at the application's focus widget. Parameterized
// suites repeat one check for the parameter rows, for Escape from several places, and for a light
// and a dark palette, the last comparing drawn pixels with their background.
QAccessibleInterface* reader(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    EXPECT_NE(i, nullptr) << w->objectName().toStdString();
    return i;
}

QString readerName(QWidget* w) {
    QAccessibleInterface* i = reader(w);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The widgets of `top` the Tab key can reach as they stand.
std::vector<QWidget*> tabStops(QWidget* top) {
    std::vector<QWidget*> stops;
    // findChildren() goes down through the whole tree, including separate windows parented to
    // `top`. Comparing window() keeps those out, so a dialog's controls are listed only when the
    // dialog itself is asked.
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->window() == top && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled())
            stops.push_back(w);
    return stops;
}

class WheelAccess : public WheelWindowTest {
  protected:
    // Showing a window doesn't by itself make it the active one. Activating it and handling the
    // events lets focusWidget() return its controls, which tabFromFocus() relies on.
    void openActive() {
        open();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }
    // Looks in the dialog only, by type and object name. A miss is recorded with the name, and
    // null is returned.
    template <class T> T* inDialog(WheelParametersDialog* d, const QString& name) const {
        T* w = d->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Presses Tab (Shift+Tab backwards) where the focus is; the name of where it went.
    static QString tabFromFocus(bool backwards = false) {
        // The key goes to the widget that holds the focus, so each call continues from where the
        // previous one ended. The caller must make sure something has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        return now ? now->objectName() : QStringLiteral("<nothing>");
    }
};

TEST_F(WheelAccess, TheFlowArrowsAreASpinBoxReadWithTheFlowTheyStep) {
    open();
    auto* spin = find<SpinButton>(QStringLiteral("spnFlow"));
    EXPECT_EQ(reader(spin)->role(), QAccessible::SpinBox);
    EXPECT_EQ(readerName(spin), "Flow 0");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblFlow"))), "Flow (g/s) 0");
    EXPECT_EQ(readerName(spin->upButton()), "Increase Flow");
    EXPECT_EQ(readerName(spin->downButton()), "Decrease Flow");
    click("cmdStart");
    // That makes 7.854 g/s, read out as 8. One step down leaves 3.927, read as 4, so the name
    // follows the rounded figure shown on screen.
    flowUp(2); // 2 x 3.927 g/s
    EXPECT_EQ(readerName(spin), "Flow 8");
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblFlow"))), "Flow (g/s) 8");
    spin->downButton()->click();
    EXPECT_EQ(readerName(spin), "Flow 4");
}

TEST_F(WheelAccess, UsUnitsReadTheFlowInOuncesPerSecond) {
    // Units are read from the settings when the window opens, so they are set first; 0 chooses US
    // units.
    env.settings["waterwheel"]["wheelUnits"] = 0;
    open();
    click("cmdStart");
    // At 28.35 g to the ounce this is 1.385 oz/s, read with one decimal as 1.4.
    flowUp(10); // 39.27 g/s
    EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("lblFlow"))), "Flow (oz/s) 1.4");
    EXPECT_EQ(readerName(find<SpinButton>(QStringLiteral("spnFlow"))), "Flow 1.4");
}

// The picture buttons are read by the caption they show, Exit turned into Stop included.
TEST_F(WheelAccess, TheRunButtonsAreReadAsTheyReadOnScreen) {
    open();
    EXPECT_EQ(readerName(button("cmdStart")), "Start");
    EXPECT_EQ(readerName(button("cmdExit")), "Exit");
    click("cmdStart");
    EXPECT_EQ(readerName(button("cmdStart")), "Restart");
    EXPECT_EQ(readerName(button("cmdExit")), "Stop");
    click("cmdExit");
    EXPECT_EQ(readerName(button("cmdExit")), "Exit");
    EXPECT_EQ(readerName(button("cmdStart")), "Start");
}

// Each word stands on screen as a column of one-letter labels, numbered in sequence. A reader
// would spell it out, so the first letter's label carries the whole word as its name and the
// others are hidden from the reader.
TEST_F(WheelAccess, TheAxisWordsAreReadOnceAsWords) {
    open();
    const struct {
        int first;
        // SPEED takes labels 0 to 4, HEIGHT 5 to 10 and LEVEL 11 to 15, which makes the 16 letters
        // counted at the end.
        const char* word;
    } words[] = {{0, "SPEED"}, {5, "HEIGHT"}, {11, "LEVEL"}};
    int letters = 0;
    for (const auto& w : words) {
        const int size = static_cast<int>(qstrlen(w.word));
        EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("Label1_%1").arg(w.first))), w.word);
        for (int k = 0; k < size; ++k, ++letters) {
            auto* letter = find<QLabel>(QStringLiteral("Label1_%1").arg(w.first + k));
            EXPECT_EQ(letter->text(), QString(QLatin1Char(w.word[k]))) << "shown as it was";
            // The first letter holds the word's name, already checked above, so only the letters
            // after it must be nameless and invisible to the reader.
            if (k == 0) continue;
            QAccessibleInterface* a = reader(letter);
            EXPECT_TRUE(a->text(QAccessible::Name).isEmpty()) << w.word << " letter " << k;
            EXPECT_TRUE(a->state().invisible) << w.word << " letter " << k;
        }
    }
    EXPECT_EQ(letters, 16);
}

TEST_F(WheelAccess, TabReachesTheFlowControlOnlyWhileRunningAndTheArrowKeysStepIt) {
    openActive();
    // Gives the walk a known start. Seven Tabs then come back to Start, which shows that the
    // stopped window has no other stop and that the flow control is left out.
    button("cmdStart")->setFocus(Qt::TabFocusReason);
    for (const char* next :
         {"cmdParameters", "cmdHelp", "cmdExit", "picSpeed", "picHeight", "picLevel", "cmdStart"})
        EXPECT_EQ(tabFromFocus(), next);

    QTest::keyClick(button("cmdStart"), Qt::Key_Space); // Start, by the keyboard
    ASSERT_EQ(wheel().run, RunState::Running);
    EXPECT_EQ(QApplication::focusWidget(), button("cmdStart")) << "Restart keeps the focus";
    // With the wheel running, Parameters drops out of the order and the flow control comes in
    // after Exit.
    for (const char* next : {"cmdHelp", "cmdExit", "spnFlow"})
        EXPECT_EQ(tabFromFocus(), next);
    auto* spin = find<SpinButton>(QStringLiteral("spnFlow"));
    QTest::keyClick(spin, Qt::Key_Right);
    QTest::keyClick(spin, Qt::Key_Right);
    QTest::keyClick(spin, Qt::Key_Left);
    // Two steps up and one down leave one step, 3.927 g/s, shown and read as 4.
    EXPECT_EQ(wheel().flowSetting, 1);
    EXPECT_EQ(text("lblFlow"), "4");
    EXPECT_EQ(readerName(spin), "Flow 4");
    EXPECT_EQ(tabFromFocus(), "picSpeed");
}

TEST_F(WheelAccess, EveryTabStopHasAName) {
    auto* d = openDialog();
    click("cmdStart"); // the flow control too
    // The window and the dialog are cast to QWidget* because the braced list needs a single
    // element type.
    for (QWidget* top : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(d)})
        for (QWidget* w : tabStops(top))
            EXPECT_FALSE(readerName(w).trimmed().isEmpty()) << w->objectName().toStdString();
}

// Within a window no two controls shown together share an Alt key.
TEST_F(WheelAccess, AccessKeysAreDistinct) {
    auto* d = openDialog();
    const auto keysOf = test::accessKeysShownIn;
    // The first pass sees the stopped window's captions and the second the running one's, Restart
    // and Stop among them, because Start is clicked between the two.
    for (int run = 0; run < 2; ++run) {
        const QStringList keys = keysOf(window.get());
        // A set drops repeats, so it is as large as the list only when no key occurs twice.
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size())
            << keys.join(',').toStdString();
        click("cmdStart");
    }
    const QStringList keys = keysOf(d);
    EXPECT_EQ(keys, QStringList({"o", "h"}));
}

// The rows keep their short captions on screen and are read in words, with their limits.
struct SpokenRowCase {
    // Becomes the test's name suffix, so it must be unique in the suite and made only of letters,
    // digits or underscores.
    const char* name;
    int units;
    int row;
    const char* caption;
    const char* spoken;
    const char* limits;
};

class WheelRowNames : public WheelAccess, public ::testing::WithParamInterface<SpokenRowCase> {};

TEST_P(WheelRowNames, AreReadInWordsBesideTheirCaptions) {
    const auto& c = GetParam();
    // Has to come before openDialog(), as the captions, names and limits all depend on the units
    // in force when the dialog is built.
    env.settings["waterwheel"]["wheelUnits"] = static_cast<std::int16_t>(c.units);
    auto* d = openDialog();
    // The short caption must stay on screen while the spoken name, asked from the edit box itself,
    // spells out the quantity and its unit.
    EXPECT_EQ(inDialog<QLabel>(d, QStringLiteral("lblParameter_%1").arg(c.row))->text(), c.caption);
    QAccessibleInterface* a = reader(box(d, c.row));
    EXPECT_EQ(a->text(QAccessible::Name), c.spoken);
    EXPECT_EQ(a->text(QAccessible::Description), c.limits);
}

// Rows 0 to 8 appear once each, some in metric and some in US units, so this covers the wording
// and limits of each row but not both units for each.
INSTANTIATE_TEST_SUITE_P(
    Rows, WheelRowNames,
    ::testing::Values(
        SpokenRowCase{"cans", UnitsMetric, 0, "N Cans", "Number of cans", "from 2 to 6"},
        SpokenRowCase{"stickLengthCm", UnitsMetric, 1, "L Stick (cm)", "Stick length (centimetres)",
                      "from 10 to 300"},
        SpokenRowCase{"stickMassOz", UnitsUS, 2, "M Stick (oz)", "Stick mass (ounces)",
                      "from 1 to 80"},
        SpokenRowCase{"canDiameterIn", UnitsUS, 3, "D Can (in)", "Can diameter (inches)",
                      "from .5 to 40"},
        SpokenRowCase{"canHeightCm", UnitsMetric, 4, "H Can (cm)", "Can height (centimetres)",
                      "from 1 to 100"},
        SpokenRowCase{"canMassG", UnitsMetric, 5, "M Can (g)", "Empty can mass (grams)",
                      "from 30 to 2300"},
        SpokenRowCase{"emptyTime", UnitsMetric, 6, "T Empty (s)",
                      "Time for a full can to drain (seconds)", "from .1 to 1000"},
        SpokenRowCase{"fillTime", UnitsUS, 7, "T Fill (s)",
                      "Time for the full stream to fill a can (seconds)", "from .1 to 1000"},
        SpokenRowCase{"friction", UnitsMetric, 8, "Friction", "Friction", "from 0 to 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelAccess, ChoosingUnitsRenamesTheRows) {
    auto* d = openDialog();
    auto* us = inDialog<QRadioButton>(d, QStringLiteral("optUnits_0"));
    // Uses the toggle action a screen reader would call, not a mouse click, to show that choosing
    // this way changes the units and the rows too.
    reader(us)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(us->isChecked());
    EXPECT_EQ(d->parameters().units, UnitsUS);
    EXPECT_EQ(readerName(box(d, 1)), "Stick length (inches)");
    // 100 / 2.54 is 39.37, shown with one decimal.
    EXPECT_EQ(box(d, 1)->text(), "39.4"); // 100 cm
}

// Enter cycles the rows; Tab goes on past the last row to the units, OK and Help, and
// round to the first row again.
TEST_F(WheelAccess, TabLeavesTheRowsForTheOtherControls) {
    auto* d = openDialog();
    ASSERT_EQ(QApplication::focusWidget(), box(d, 0));
    // The loop starts at 1 because the dialog opens with the focus on row 0.
    for (int row = 1; row < kWheelRowCount; ++row)
        EXPECT_EQ(tabFromFocus(), QStringLiteral("txtValue_%1").arg(row));
    // Of the two unit options only the chosen one, metric here, takes the Tab, so optUnits_0
    // doesn't appear in the walk.
    for (const char* next : {"optUnits_1", "cmdOK", "cmdHelp", "txtValue_0"})
        EXPECT_EQ(tabFromFocus(), next);
    EXPECT_EQ(tabFromFocus(true), "cmdHelp");
    EXPECT_EQ(tabFromFocus(true), "cmdOK");
    box(d, 8)->setFocus(Qt::TabFocusReason);
    // Enter and Tab part ways on the last row: Enter returns to row 0, while Tab moves on to the
    // units.
    QTest::keyClick(box(d, 8), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(d, 0)) << "Enter still goes round the rows";
}

// Tab from a typed box stores its value as leaving it always did.
TEST_F(WheelAccess, TabOutOfTheLastRowStoresIt) {
    auto* d = openDialog();
    box(d, 8)->setFocus(Qt::TabFocusReason);
    box(d, 8)->selectAll();
    // The selected text is replaced, so the box holds just 7. Friction may run from 0 to 1, so
    // leaving the box brings it down to 1 and shows it as 1.000.
    QTest::keyClicks(box(d, 8), "7");
    EXPECT_EQ(tabFromFocus(), "optUnits_1");
    EXPECT_EQ(box(d, 8)->text(), "1.000");
    EXPECT_FLOAT_EQ(d->parameters().friction, 1);
}

// Choosing an option rewrites the rows, and that must not pull the focus into one of them, or the
// next arrow key would no longer reach the options.
TEST_F(WheelAccess, TheArrowKeysChooseTheUnitsAndTheFocusStaysOnThem) {
    auto* d = openDialog();
    auto* metric = inDialog<QRadioButton>(d, QStringLiteral("optUnits_1"));
    metric->setFocus(Qt::TabFocusReason);
    QTest::keyClick(metric, Qt::Key_Left);
    auto* us = inDialog<QRadioButton>(d, QStringLiteral("optUnits_0"));
    EXPECT_TRUE(us->isChecked());
    EXPECT_EQ(d->parameters().units, UnitsUS);
    EXPECT_EQ(inDialog<QLabel>(d, QStringLiteral("lblParameter_1"))->text(), "L Stick (in)");
    EXPECT_EQ(QApplication::focusWidget(), us) << "the focus was taken from the options";
    QTest::keyClick(us, Qt::Key_Right);
    EXPECT_EQ(d->parameters().units, UnitsMetric);
    EXPECT_EQ(QApplication::focusWidget(), metric);
}

// Escape closes the dialog as its close box does: what it holds goes to the wheel.
struct EscapeCase {
    const char* name;
    const char* from; // where the focus is
};

class WheelDialogEscape : public WheelAccess, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(WheelDialogEscape, ClosesItAsItsCloseBoxDoes) {
    auto* d = openDialog();
    QLineEdit* cans = box(d, 0);
    cans->selectAll();
    QTest::keyClicks(cans, "3");
    auto* from = inDialog<QWidget>(d, QLatin1String(GetParam().from));
    // When the focus is already in the typed box this changes nothing, so Escape itself must store
    // the 3. In the other cases the typed box has been left before Escape is pressed.
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(window->isVisible());
    // The value must reach both the stored settings and the wheel, as it does when the dialog is
    // closed by its box.
    EXPECT_EQ(window->model().settings().cans, 3);
    EXPECT_EQ(wheel().cans, 3);
}

INSTANTIATE_TEST_SUITE_P(Focus, WheelDialogEscape,
                         ::testing::Values(EscapeCase{"inTheTypedBox", "txtValue_0"},
                                           EscapeCase{"inAnotherBox", "txtValue_5"},
                                           EscapeCase{"onTheUnits", "optUnits_1"},
                                           EscapeCase{"onHelp", "cmdHelp"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click of Start is the only sound; when it plays the window already shows the run.
TEST_F(WheelAccess, TheStartClickSoundsOverTheRunControls) {
    struct Watching final : SoundService {
        // Starts as a function that does nothing, because calling an empty std::function throws
        // and a sound could be asked for before the test sets its own.
        std::function<void()> onPlay = [] {};
        void play(const SoundBuffer&, PlayReturn) override { onPlay(); }
        void playAsync(const SoundBuffer&) override { onPlay(); }
        void beep() override { onPlay(); }
    } sound;
    SimContext context = env.context(&launcher);
    context.services.sound = &sound;
    // The window is built here instead of by open(), so that it gets the context holding the
    // watching sound service.
    window = std::make_unique<WheelWindow>(context);
    window->show();
    QApplication::processEvents();
    QStringList seen;
    sound.onPlay = [&] {
        // Runs inside the play call, so it notes the buttons and the flow control as they are at
        // the moment of the sound. If the sound came before the controls were updated, the old
        // captions would be noted.
        seen << button("cmdStart")->text() + " " + button("cmdExit")->text() + " " +
                    (find<SpinButton>(QStringLiteral("spnFlow"))->isEnabled() ? "flow on"
                                                                              : "flow off");
    };
    click("cmdStart");
    flowUp(5);
    ticks(20);
    click("cmdStart"); // Restart
    click("cmdExit");  // Stop
    // Two entries, one for Start and one for Restart; the flow steps, the ticks and Stop add none.
    EXPECT_EQ(seen, QStringList({"&Restart &Stop flow on", "&Restart &Stop flow on"}));
}

// Every colour the window draws its pictures in stands out from their black background,
// and the captions on them are readable, on the light palette and on a dark one.
class WheelColours : public WheelAccess, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        WheelAccess::SetUp();
        // The palette belongs to the whole application, so the old one is kept for TearDown() to
        // put back for the tests that follow.
        before_ = QApplication::palette();
        if (GetParam()) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(40, 40, 40));
            dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
            dark.setColor(QPalette::Base, QColor(30, 30, 30));
            dark.setColor(QPalette::Text, QColor(220, 220, 220));
            dark.setColor(QPalette::Button, QColor(50, 50, 50));
            dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
            QApplication::setPalette(dark);
        }
        // Six is the most the wheel takes, so the colour of each possible can gets drawn.
        env.settings["waterwheel"]["wheelCans"] = 6;
    }
    void TearDown() override {
        // The window goes first, so that restoring the palette doesn't reach a window still open.
        window.reset();
        QApplication::setPalette(before_);
        WheelAccess::TearDown();
    }
    // The colours of a picture's pixels other than its background.
    static QSet<QRgb> drawnColours(PictureBox* picture) {
        const QImage& image = picture->image();
        const QRgb back = picture->surface().backColor().rgb();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != back) colours.insert(image.pixel(x, y) | 0xff000000u);
        return colours;
    }
    // Takes the text colour from the role the label really paints with, and the background from
    // the role passed in. Text must reach 4.5, a stricter limit than the 3.0 asked of the drawn
    // colours.
    static void expectText(QLabel* label, QPalette::ColorRole back) {
        const QPalette& p = label->palette();
        EXPECT_GE(contrastRatio(p.color(label->foregroundRole()), p.color(back)), 4.5)
            << label->objectName().toStdString();
    }

  private:
    QPalette before_;
};

TEST_P(WheelColours, StandOutFromTheirBackground) {
    open();
    click("cmdStart");
    flowUp(20);
    ticks(60); // every can has had water under the stream, each charted in its colour
    int drawn = 0;
    for (const char* name : {"picFlow", "picWheel_1", "picSpeed", "picHeight", "picLevel"}) {
        PictureBox* p = picture(name);
        for (QRgb c : drawnColours(p)) {
            ++drawn;
            EXPECT_GE(contrastRatio(QColor(c), p->surface().backColor()), 3.0)
                << name << " draws " << QColor(c).name().toStdString();
        }
    }
    // Blank pictures would pass the loop above without a single check, so a minimum is set. A
    // colour used in several pictures counts once for each.
    EXPECT_GE(drawn, 6 + 4) << "the six cans' colours and the lines were drawn";
    for (const char* name : {"Label7", "lblUnits"})
        expectText(find<QLabel>(QLatin1String(name)), QPalette::Window);
    expectText(find<QLabel>(QStringLiteral("lblFlow")), QPalette::Window);
    for (int i = 0; i < 16; ++i)
        expectText(find<QLabel>(QStringLiteral("Label1_%1").arg(i)), QPalette::Window);
    // The gauge, half full, as the stream area shows it: its flood against its empty part.
    flowDown(10);
    auto* gauge = find<GaugePanel>(QStringLiteral("pnlFlow"));
    // grab() paints the child widgets too, so the gauge lying over the picture is in it, which the
    // picture's own image wouldn't show.
    const QImage shown = picture("picFlow")->grab().toImage();
    const QRect g = gauge->geometry();
    // Picks a pixel on the gauge's middle row at a fraction of its width. With 10 of the 20 flow
    // steps left the flood ends halfway, so 0.25 lies in the flood and 0.75 in the empty part.
    const auto at = [&](double fraction) {
        return shown.pixelColor(qRound(g.left() + fraction * g.width()), g.center().y());
    };
    EXPECT_EQ(at(0.25), qbColor(11));
    EXPECT_GE(contrastRatio(at(0.25), at(0.75)), 3.0) << at(0.75).name().toStdString();
}

// Bool() supplies false and true, so the suite runs once on the palette in use and once on the
// dark one built in SetUp().
INSTANTIATE_TEST_SUITE_P(Palettes, WheelColours, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace qx::test
