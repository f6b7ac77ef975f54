// A translated text longer than its place: drawn smaller down to the floor, cut with an
// ellipsis below it (the tool tip then holding the whole text), the place unchanged; a
// text that fits is drawn as it always was.
#include "controls.h"
#include "fitting_text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Showing the widget and running the waiting events first lets its layout and first paint happen,
// so the tests after this can also read what painting left behind.
QImage grab(QWidget& w) {
    w.show();
    QApplication::processEvents();
    return w.grab().toImage();
}

// The leftmost and rightmost columns holding a pixel darker than mid-grey.
std::pair<int, int> inkColumns(const QImage& image) {
    // These starting values lie outside the image, so the first dark pixel replaces both. An image
    // without one gives {width, -1}.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(FittingText, TheFontShrinksUntilTheTextFitsButNotBelowTheFloor) {
    QFont font = arialFont(10);
    const QString text = QStringLiteral("Geschwindigkeit");
    // Room for 85 % of the word's natural width: a 10 pt font has to come down to about 8.5 pt,
    // which is still above the floor of 7.
    const QRect room(0, 0, static_cast<int>(QFontMetricsF(font).horizontalAdvance(text) * 0.85),
                     20);
    bool fits = false;
    const QFont smaller = fittedFont(font, text, room, Qt::AlignLeft, &fits);
    EXPECT_TRUE(fits);
    EXPECT_LT(smaller.pointSizeF(), 10);
    EXPECT_GE(smaller.pointSizeF(), 7);
    // The advance is fractional and the room whole pixels, hence the half pixel of slack.
    EXPECT_LE(QFontMetricsF(smaller).horizontalAdvance(text), room.width() + 0.5);

    // Fifteen letters in 20 pixels leave less than 1.4 pixels a letter, too few even at 7 pt, so
    // the flag must turn from true to false.
    const QRect tiny(0, 0, 20, 20);
    fittedFont(font, text, tiny, Qt::AlignLeft, &fits);
    EXPECT_FALSE(fits) << "70 % is the floor";
    EXPECT_EQ(fittedFont(font, QStringLiteral("Ok"), tiny, Qt::AlignLeft).pointSizeF(), 10)
        << "a text that fits keeps its size";
}

TEST(FittingText, ALabelTooLongForItsPlaceStaysInsideItAndTellsTheWholeText) {
    QWidget window;
    window.resize(400, 100);
    const QString longText = QStringLiteral("Anfangsgeschwindigkeit (m/s)");
    QLabel* label =
        makeLabel(&window, QStringLiteral("lblSpeed"), longText, {0, 0, 1500, 375}, arialFont(10));
    // Taken before the first paint, so a label that resized itself while drawing would be caught.
    const QRect place = label->geometry();
    const QImage shown = grab(window);
    EXPECT_EQ(label->geometry(), place) << "the place never moves";
    const auto [left, right] = inkColumns(shown.copy(place));
    EXPECT_GE(left, 0);
    EXPECT_LT(right, place.width()) << "nothing drawn past its place";
    EXPECT_EQ(label->toolTip(), longText) << "cut to fit: the tool tip has it whole";
    EXPECT_EQ(label->text(), longText) << "and a screen reader reads it whole";

    // The tool tip is read after another grab, once the label has been painted with the short
    // text.
    label->setText(QStringLiteral("Speed"));
    grab(window);
    EXPECT_TRUE(label->toolTip().isEmpty()) << "whole again: no tool tip";
}

TEST(FittingText, AToolTipTheWindowGaveStaysWhetherTheTextFitsOrNot) {
    QWidget window;
    window.resize(300, 100);
    auto* fits = new FittingPushButton(QStringLiteral("Left"), &window);
    fits->setGeometry(0, 0, 200, 30);
    fits->setToolTip(QStringLiteral("Left thruster"));
    // 27 characters in a button 30 pixels wide cannot fit on a line. Both buttons get their tool
    // tip before the first paint, so the fitting meets one that is not its own.
    auto* cut = new FittingPushButton(QStringLiteral("Linkes Triebwerk, ganz lang"), &window);
    cut->setGeometry(0, 40, 30, 30);
    cut->setToolTip(QStringLiteral("Left thruster"));
    grab(window);
    EXPECT_EQ(fits->toolTip(), QStringLiteral("Left thruster"));
    EXPECT_EQ(cut->toolTip(), QStringLiteral("Left thruster"));
}

TEST(FittingText, ABoxOfWordsShrinksForALongLineAndGrowsBackForAShortOne) {
    QPlainTextEdit box;
    box.setReadOnly(true);
    // Without wrapping or a scroll bar a long line can neither break nor scroll into view, which
    // leaves the font size to give way.
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setFont(arialFont(10));
    box.resize(160, 60); // not shown yet: the box's own place counts
    setFittingPlainText(&box, QStringLiteral("Click a place"));
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 10);
    const QString longer = QStringLiteral("Klicke auf einen Platz, wähle");
    setFittingPlainText(&box, longer);
    EXPECT_LT(box.font().pointSizeF(), 10);
    EXPECT_GE(box.font().pointSizeF(), 7);
    EXPECT_LE(QFontMetricsF(box.font()).horizontalAdvance(longer), box.contentsRect().width());
    // The shrink has overwritten the box's font, so coming back to exactly 10 needs the first size
    // to be remembered apart from font().
    setFittingPlainText(&box, QStringLiteral("Click a place"));
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 10);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("Click a place"));
}

TEST(FittingText, ATallButtonWrapsACaptionTooLongForOneLineInsteadOfCuttingIt) {
    QWidget window;
    window.resize(300, 100);
    const QString caption = QStringLiteral("&Simulieren Stromkreis");
    auto* tall = new FittingPushButton(caption, &window);
    tall->setFont(arialFont(9));
    // The two buttons share caption, font and width. Only the height differs: 34 pixels take two
    // lines at 9 pt, 16 pixels take one.
    tall->setGeometry(0, 0, 80, 34);
    auto* flat = new FittingPushButton(caption, &window);
    flat->setFont(arialFont(9));
    flat->setGeometry(0, 50, 80, 16);
    grab(window);
    EXPECT_TRUE(shownTextFit(tall).whole) << "two lines";
    EXPECT_TRUE(tall->toolTip().isEmpty());
    EXPECT_FALSE(shownTextFit(flat).whole) << "no room for a second line: cut";
    // The tool tip is plain text, so the & that marks the shortcut letter is gone from it.
    EXPECT_EQ(flat->toolTip(), QStringLiteral("Simulieren Stromkreis"));
}

TEST(FittingText, AButtonCaptionShrinksInsideTheButton) {
    QWidget window;
    window.resize(400, 100);
    QPushButton* b = makeButton(&window, QStringLiteral("cmdStart"),
                                QStringLiteral("&Geschwindigkeit messen"), {0, 0, 1200, 495});
    const QImage shown = grab(window).copy(b->geometry());
    const auto [left, right] = inkColumns(shown);
    // The first and last columns must hold nothing darker than mid-grey, so a caption running into
    // either edge fails.
    EXPECT_GT(left, 0);
    EXPECT_LT(right, b->width() - 1) << "the caption stays inside the button's frame";
}

} // namespace
} // namespace qx
