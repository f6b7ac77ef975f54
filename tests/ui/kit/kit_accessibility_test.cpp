// What a screen reader meets in the kit's controls: a spin button is a spin box named by
// its caption and value, a bar reports the value its window shows, and a picture
// button's name follows its caption.
#include "contrast.h"
#include "controls.h"
#include "picture_box.h"
#include "picture_button.h"
#include "scroll_bar.h"
#include "spin_button.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Qt keeps the interface and owns it, so callers must not delete it. An object Qt has no interface
// for gives null.
QAccessibleInterface* reader(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

TEST(KitAccessibility, ASpinButtonIsASpinBoxReadWithItsValue) {
    QWidget parent;
    SpinButton* spin =
        makeSpinButton(&parent, QStringLiteral("spnValue_3"), QStringLiteral("Length (cm)"),
                       Qt::Vertical, {0, 0, 255, 375}, {}, {});
    // Fetched once and asked again after each change below: the name has to follow the caption and
    // value rather than be fixed when the interface is made.
    QAccessibleInterface* a = reader(spin);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::SpinBox);
    spin->setValueText(QStringLiteral("100"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Length (cm) 100"));
    spin->setValueText(QStringLiteral("103"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Length (cm) 103"));
    spin->setCaption(QStringLiteral("Length (in)"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Length (in) 103"));
    // The arrow's name takes the new caption but not the value, so it stays the same while the
    // value steps.
    EXPECT_EQ(reader(spin->upButton())->text(QAccessible::Name),
              QStringLiteral("Increase Length (in)"));
}

TEST(KitAccessibility, ABarReportsTheValueItsWindowShows) {
    QWidget parent;
    QScrollBar* bar = makeScrollBar(&parent, QStringLiteral("hsbThrust"), QStringLiteral("Thrust"),
                                    Qt::Horizontal, {0, 0, 2000, 255}, 20, 100, 1, 10, {});
    bar->setValue(100);
    // The plain reading is checked before a mapping is set, since setShownValue changes what the
    // bar reports from then on.
    QAccessibleValueInterface* plain = reader(bar)->valueInterface();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->currentValue().toDouble(), 100.0) << "without a mapping, the position";

    // Position 100 is shown as 100 / 10 = 10, and the last argument gives the decimals of the
    // description, "10.0" rather than "10".
    setShownValue(
        bar, [](int position) { return position / 10.0; }, 1);
    QAccessibleInterface* a = reader(bar);
    QAccessibleValueInterface* v = a->valueInterface();
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Thrust"));
    EXPECT_DOUBLE_EQ(v->currentValue().toDouble(), 10.0);
    // The limits go through the same mapping as the value: position 20 reads 2.0 and position 100
    // reads 10.0.
    EXPECT_DOUBLE_EQ(v->minimumValue().toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(v->maximumValue().toDouble(), 10.0);
    // One position is a tenth of a shown unit. 0.1 has no exact binary form, so a step worked out
    // from mapped values may be off by a rounding error.
    EXPECT_NEAR(v->minimumStepSize().toDouble(), 0.1, 1e-12);
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("10.0"));
    // The interface is not fetched again: the one already held must report 55 / 10 = 5.5.
    bar->setValue(55);
    EXPECT_DOUBLE_EQ(v->currentValue().toDouble(), 5.5);
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("5.5"));
}

TEST(KitAccessibility, APictureButtonIsRenamedWithItsCaption) {
    QWidget parent;
    PictureButton* b = makePictureButton(&parent, QStringLiteral("cmdExit"),
                                         QStringLiteral("E&xit"), {0, 0, 1000, 400});
    // The & in front of the shortcut letter belongs to the caption, not to the spoken name.
    EXPECT_EQ(reader(b)->text(QAccessible::Name), QStringLiteral("Exit"));
    b->setText(QStringLiteral("&Stop"));
    EXPECT_EQ(reader(b)->text(QAccessible::Name), QStringLiteral("Stop"));
}

} // namespace
} // namespace qx

namespace qx {
namespace {

TEST(KitKeyboard, AnOptionGroupIsOneTabStopAtItsCheckedOptionAndArrowsChoose) {
    QWidget window;
    // Qt's tab order follows the order of creation, so this button is made before the group and
    // the other after it to give the group a neighbour on each side.
    QPushButton* before = makeButton(&window, QStringLiteral("cmdBefore"), QStringLiteral("Before"),
                                     {0, 0, 1000, 400});
    std::vector<int> chosen;
    OptionGroup g = makeOptionGroup(
        &window, QStringLiteral("fraMode"), QStringLiteral("Mode"), {0, 600, 3000, 1500},
        {{QStringLiteral("optMode_0"), QStringLiteral("One"), {100, 200, 2000, 300}},
         {QStringLiteral("optMode_1"), QStringLiteral("Two"), {100, 600, 2000, 300}},
         {QStringLiteral("optMode_2"), QStringLiteral("Three"), {100, 1000, 2000, 300}}},
        [&chosen](int i) { chosen.push_back(i); });
    QPushButton* after = makeButton(&window, QStringLiteral("cmdAfter"), QStringLiteral("After"),
                                    {0, 2400, 1000, 400});
    // Choosing from code does not call the handler: chosen holds only {2, 0} at the end, the two
    // choices made by arrow key.
    g.select(1);
    window.show();
    // Qt reports a focus widget only for the active window, so the window must be shown and made
    // active before focus is set and keys are sent.
    QApplication::setActiveWindow(&window);
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), g.options[1]) << "Tab lands on the checked option";
    QTest::keyClick(g.options[1], Qt::Key_Down);
    EXPECT_TRUE(g.options[2]->isChecked()) << "an arrow chooses as well as moves";
    EXPECT_EQ(QApplication::focusWidget(), g.options[2]);
    QTest::keyClick(g.options[2], Qt::Key_Down);
    EXPECT_TRUE(g.options[0]->isChecked()) << "round from the last to the first";
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
    // Options 1 and 2 come after option 0 in the order of creation, so reaching the button shows
    // that unchecked options are passed over.
    QTest::keyClick(g.options[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after) << "Tab leaves the group";
}

} // namespace
} // namespace qx

namespace qx {
namespace {

// The strongest contrast between the option's ring (the first 20 pixels of the row) and
// the window behind it.
double ringContrast(QWidget& window, QRadioButton* option, const QColor& back) {
    QImage image(window.size(), QImage::Format_ARGB32);
    // The window's colour lies under everything rendered, so a pixel the widgets leave clear
    // counts as background.
    image.fill(back);
    window.render(&image);
    const QRect ring =
        option->geometry().intersected(QRect(option->x(), option->y(), 20, option->height()));
    // 1 is the ratio of a colour to itself, the lowest there is, so a ring that cannot be seen
    // gives 1. A single strong pixel is enough to raise the result.
    double best = 1;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x)
            best = std::max(best, test::contrastRatio(image.pixelColor(x, y), back));
    return best;
}

TEST(KitColours, AnUncheckedOptionsRingShowsOnALightAndADarkTheme) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    // The light palette is derived by Qt from one button colour, while the dark one sets each role
    // the test relies on by hand.
    for (const QPalette& palette : {QPalette(QColor(239, 239, 239)), dark}) {
        QWidget window;
        // The options inherit the palette from the window, so none is set on them.
        window.setPalette(palette);
        window.resize(300, 120);
        OptionGroup g = makeOptionGroup(
            &window, QStringLiteral("fraUnits"), QStringLiteral("Units"), {0, 0, 4000, 1500},
            {{QStringLiteral("optUnits_0"), QStringLiteral("US"), {100, 300, 1500, 300}},
             {QStringLiteral("optUnits_1"), QStringLiteral("Metric"), {100, 800, 1500, 300}}},
            {});
        // Checking the second option leaves the first unchecked, and it is the first whose ring is
        // measured.
        g.select(1);
        const QColor back = palette.color(QPalette::Window);
        EXPECT_GE(ringContrast(window, g.options[0], back), 3.0) << back.name().toStdString();
    }
}

} // namespace
} // namespace qx

namespace qx {
namespace {

TEST(KitAccessibility, APictureIsAnImageReadByItsName) {
    QWidget window;
    // The spoken name is the last argument, not the object name "picAngle".
    PictureBox* plot = makePicture(&window, QStringLiteral("picAngle"), {0, 0, 3000, 2000},
                                   Qt::white, true, QStringLiteral("Angle against time"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(plot);
    EXPECT_EQ(a->role(), QAccessible::Graphic);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Angle against time"));
}

} // namespace
} // namespace qx
