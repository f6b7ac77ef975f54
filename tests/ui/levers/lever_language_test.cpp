// The Levers window in German and Spanish: the lesson's words on its character grid,
// the class names, the tool tips and the printed class line.
#include "built_translation.h"
#include "drawing_commands.h"
#include "recorder_surface.h"
#include "sims/levers/lever_lesson.h"
#include "sims/levers/lever_lesson_drawing.h"
#include "sims/levers/lever_window.h"
#include "sims/levers/levers_model.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace qx {
namespace {

// Steps a model to the given lesson screen and returns the texts drawn for it, in drawing order.
// The words are looked up while drawing, so a caller that wants another language must have its
// translation in place before the call.
std::vector<DrawOp> lessonTexts(int screen) {
    LeverModel m({2, 3, 6, 77});
    m.chooseTopic(1);
    // Choosing the topic already stands on screen 1, so screen 4 takes three steps.
    for (int i = 1; i < screen; ++i)
        m.nextScreen();
    RecorderSurface s({640, 400}, 96);
    s.scale(0, 0, 319, 199);
    s.setBackColor(Qt::black);
    drawLessonScreen(FigureTarget(s), m.state(), screen, false);
    return s.ops(DrawOp::Text);
}

TEST(LeverLessonLanguage, TheFirstScreenSpeaksGerman) {
    test::BuiltTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    std::vector<QString> texts;
    for (const DrawOp& op : lessonTexts(1))
        texts.push_back(op.text);
    ASSERT_GE(texts.size(), 5u);
    // The checks go by drawing order: the picture's four labels come first, then the lines of the
    // lesson's text.
    EXPECT_EQ(texts[0], QStringLiteral("Kraft"));
    EXPECT_EQ(texts[1], QStringLiteral("Last"));
    EXPECT_EQ(texts[2], QStringLiteral("Drehpunkt"));
    EXPECT_EQ(texts[3], QStringLiteral("Hebel"));
    EXPECT_EQ(texts[4], QStringLiteral("Hebel sind einfache Werkzeuge. Sie"));
    // The lines of a translated run go down the rows from where the run starts.
    EXPECT_EQ(lessonTexts(1)[5].a, QPointF(textX(3), textY(15)));
}

class LessonScreenFit : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

// The text is a screen of 40 x 25 characters: every line ends by column 38, the last row
// above the tool buttons is 22, and no two texts share a cell. A text that follows another
// on its row (a heading's first line) starts in the cell after it.
TEST_P(LessonScreenFit, EveryLineStaysInItsCells) {
    const auto [code, screen] = GetParam();
    test::BuiltTranslation language(QString::fromLatin1(code));
    ASSERT_TRUE(language.loaded());
    // Texts share a row only when their y is exactly equal, which holds because a row's texts are
    // placed from the same coordinate.
    std::map<double, std::vector<std::pair<int, int>>> rows; // y -> columns taken, from 1
    for (const DrawOp& op : lessonTexts(screen)) {
        // A column is 8 units wide: x = 0 is column 1 and x = 16 is column 3.
        const double column = op.a.x() / 8.0 + 1;
        std::vector<std::pair<int, int>>& row = rows[op.a.y()];
        // An x off the 8-unit grid marks a text that was started where the one before it ended;
        // the small tolerance absorbs rounding in the division.
        const bool follows = std::fabs(column - std::round(column)) > 1e-6;
        // Such a text needs an earlier one on its row. The assertion leaves the test here, so
        // back() below is not called on an empty row.
        ASSERT_TRUE(!follows || !row.empty()) << op.text.toStdString();
        const int first = follows ? row.back().second + 1 : static_cast<int>(std::round(column));
        // One character takes one cell: 34 characters from column 3 end in column 36.
        const int last = first + static_cast<int>(op.text.size()) - 1;
        EXPECT_LE(last, 38) << op.text.toStdString();
        EXPECT_LE(op.a.y(), textY(22)) << op.text.toStdString();
        // Two spans are apart when one ends before the other starts: 3 to 10 and 11 to 20 touch
        // and still pass.
        for (const auto& [from, to] : row)
            EXPECT_TRUE(last < from || first > to) << "shares a cell: " << op.text.toStdString();
        // Added only after the comparison, or the text would clash with itself.
        row.emplace_back(first, last);
    }
}

// Range leaves out its end, hence the + 1 to take in the last screen. The cases get names such as
// deScreen1.
INSTANTIATE_TEST_SUITE_P(Screens, LessonScreenFit,
                         ::testing::Combine(::testing::Values("de", "es"),
                                            ::testing::Range(1, kLessonScreens + 1)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "Screen" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Unlike a fixture that opens its window in SetUp, this one leaves open() to each test, so that
// the translation is installed before the window builds its texts.
class LeverWindowLanguage : public test::WindowTest<LeverWindow> {
  protected:
    // The effort lies 5 left of the fulcrum and the load 5 right of it, which makes a first class
    // lever; the load of 10 comes back in the printed line.
    void SetUp() override {
        env.settings["levers"]["leverFulcrum"] = 5;
        env.settings["levers"]["leverEffortPos"] = -5;
        env.settings["levers"]["leverLoadPos"] = 5;
        env.settings["levers"]["leverLoad"] = 10;
    }
    // Sends the move straight to the widget, with no button held, so no real pointer is needed.
    // The tip is read only after a tick of Timer1.
    void hover(const QString& name) {
        QWidget* w = find<QWidget>(name);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
};

// The class name comes from the model in English, the tip names from a table.
TEST_F(LeverWindowLanguage, TheBenchNamesTheClassAndTheToolsInGerman) {
    test::BuiltTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    open();
    click(QStringLiteral("cmdChoice_2"));
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraValues"))->title(),
              QStringLiteral("Hebel 1. Klasse"));
    hover(QStringLiteral("cmdTool_0"));
    tick(QStringLiteral("Timer1"));
    EXPECT_EQ(text(QStringLiteral("lblTip")), QStringLiteral(" Hebel drucken "));

    // The answer to the print question has to be waiting before the click that asks it.
    env.dialogs.answers = {true};
    click(QStringLiteral("cmdTool_0"));
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const auto texts = env.print.jobs[0].surface->texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Hebel   "))) << texts[0].toStdString();
    EXPECT_EQ(texts[1], QStringLiteral("Hebel 1. Klasse - Last = 10"));
}

TEST_F(LeverWindowLanguage, TheLessonToolsAreNamedInSpanish) {
    test::BuiltTranslation spanish(QStringLiteral("es"));
    ASSERT_TRUE(spanish.loaded());
    open();
    click(QStringLiteral("cmdChoice_1"));
    EXPECT_EQ(find<QWidget>(QStringLiteral("cmdTool_1"))->accessibleName(),
              QStringLiteral("Pantalla siguiente"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("picScreen"))
                    ->accessibleDescription()
                    .startsWith(QStringLiteral("Pantalla 1 de 7: Las palancas son")));
}

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LeverAccessKeys : public LeverWindowLanguage,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(LeverAccessKeys, StayUniqueOnTheMenu) {
    test::BuiltTranslation language(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(language.loaded());
    open();
    // Groups button texts by the letter after the ampersand, in lower case because access keys
    // ignore case.
    std::map<QChar, QStringList> keys;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QString t = b->text();
        const qsizetype amp = t.indexOf(QLatin1Char('&'));
        // Hidden buttons don't count, and an ampersand at the very end has no letter to read.
        if (b->isVisible() && amp >= 0 && amp + 1 < t.size())
            keys[t.at(amp + 1).toLower()].append(t);
    }
    // If both buttons took the same letter there would be one key here, and the loop below would
    // name the two texts that clash.
    EXPECT_EQ(keys.size(), 2u); // Help and Exit
    for (const auto& [key, buttons] : keys)
        EXPECT_EQ(buttons.size(), 1) << buttons.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LeverAccessKeys, ::testing::Values("de", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qx
