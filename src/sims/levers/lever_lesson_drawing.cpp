// Lesson pictures and texts.
#include "sims/levers/lever_lesson_drawing.h"

#include "palette.h"
#include "sims/levers/lever_drawing.h"
#include "sims/levers/lever_lesson.h"

#include <QCoreApplication>

namespace qx {

namespace {

// Paints one lesson screen in layers and can also return its words as plain text. drawLessonScreen
// clears, draws the lever, adds labels or distances, then prints the text last; the helpers share
// the surface's current point and fore colour. The lever's shape comes from the state passed in,
// while the screen entry supplies flags and texts, so the state has to hold that screen's lever
// first.
QString lessonText(const char* text) {
    return QCoreApplication::translate("LeverLesson", text);
}

// Prints `text` from the current point, a line a row, every line starting at `x`.
void printLines(Surface& s, double x, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Steps down from the line just printed, so a text continued on the same line keeps its
        // row; `x` does not affect the first line.
        if (i > 0) s.setCurrent(x, s.currentY() + 8);
        s.printInline(lines[i]);
    }
}

void printText(Surface& s, int column, int row, int colour, const char* text, int raise = 0) {
    s.setCurrent(textX(column), textY(row) - raise);
    s.setForeColor(qbColor(colour));
    printLines(s, textX(column), lessonText(text));
}

// Clears the cell a word of the pictures stands in, as wide as the word.
void clearWord(Surface& s, int column, int row, const char* word) {
    // Measured on the translated word at 8 units a character, to match what was printed: "Effort"
    // takes 48.
    const double width = 8.0 * static_cast<double>(lessonText(word).size());
    s.box(textX(column), textY(row), textX(column) + width, textY(row) + 8, s.backColor(),
          BoxMode::Filled);
}

void pictureWithLever(Surface& s, const LeverState& state) {
    drawLeverScene(s, false);
    drawLever(s, state);
    // Cuts the hatched ground short and moves the ground line up to y 98, which makes room for
    // text starting on row 14, y 104.
    s.box(1, 98, 318, 105, s.backColor(), BoxMode::Filled);
    s.line(0, 98, 319, 98, qbColor(12));
}

void labelledPicture(Surface& s) {
    printText(s, 3, 4, 14, QT_TRANSLATE_NOOP("LeverLesson", "Effort"));
    printText(s, 34, 3, 14, QT_TRANSLATE_NOOP("LeverLesson", "Load"));
    printText(s, 23, 10, 14, QT_TRANSLATE_NOOP("LeverLesson", "Fulcrum"));
    printText(s, 18, 7, 14, QT_TRANSLATE_NOOP("LeverLesson", "Lever"));
}

void distancePicture(const FigureTarget& t) {
    Surface& s = t.surface;
    // These cells must match those in labelledPicture, whose words stand where the new lines and
    // labels go.
    clearWord(s, 3, 4, "Effort");
    clearWord(s, 34, 3, "Load");
    clearWord(s, 18, 7, "Lever");
    printText(s, 8, 7, 14, "Effort");
    printText(s, 28, 7, 14, "Load");
    const QColor white = qbColor(15);
    s.setForeColor(white);
    // Fixed coordinates for fulcrum 5, effort -5 and load 5, that is x 160, 40 and 280; another
    // lever would not line up.
    s.line(160, 3, 160, 56);
    s.line(280, 3, 280, 33);
    s.line(40, 3, 40, 36);
    s.line(280, 11, 160, 11);
    s.line(40, 11, 160, 11);
    for (double x : {159.0, 279.0}) {
        s.pset(x, 11);
        drawCommands(t, "h3f3g3");
    }
    for (double x : {41.0, 161.0}) {
        s.pset(x, 11);
        drawCommands(t, "e3g3f3");
    }
    // Cleared after the lines are drawn, so the line at y 11 breaks for the captions on row 2, y 8
    // to 16.
    clearWord(s, 9, 2, QT_TRANSLATE_NOOP("LeverLesson", "D Effort"));
    clearWord(s, 25, 2, QT_TRANSLATE_NOOP("LeverLesson", "D Load"));
    printText(s, 9, 2, 15, "D Effort");
    printText(s, 25, 2, 15, "D Load");
}

} // namespace

QString lessonScreenText(int screen) {
    QString words;
    for (const LessonText& line : lessonScreen(screen).texts) {
        // Line breaks and padding collapse to single spaces, so the wrapped lines read as running
        // text.
        const QString text = lessonText(line.text).simplified();
        if (!words.isEmpty() && !text.isEmpty()) words += QLatin1Char(' ');
        words += text;
    }
    return words;
}

void drawLessonScreen(const FigureTarget& t, const LeverState& state, int screen, bool clearText) {
    Surface& s = t.surface;
    const QColor fore = s.foreColor();
    if (clearText) s.box(1, 100, 318, 196, s.backColor(), BoxMode::Filled);
    const LessonScreen& page = lessonScreen(screen);
    if (page.classScreen) s.box(1, 1, 318, 97, s.backColor(), BoxMode::Filled);
    if (page.picture) pictureWithLever(s, state);
    // Has to come before the distances, which on screen 4 erase some of these words again.
    if (page.labelled) labelledPicture(s);
    if (page.distances) distancePicture(t);
    if (page.classScreen) drawLeverDimensions(t, state);
    for (const LessonText& line : page.texts) {
        if (line.sameLine) {
            s.setForeColor(qbColor(line.colour));
            // Relies on the entry before it having just been printed, since no current point is
            // set here.
            printLines(s, textX(line.column), lessonText(line.text));
        } else {
            printText(s, line.column, line.row, line.colour, line.text, line.raise);
        }
    }
    s.setForeColor(fore);
}

} // namespace qx
