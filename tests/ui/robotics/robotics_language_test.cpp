// The Robotics window in German and Spanish: the report's lines as whole sentences, the
// captions built from pieces, the model's refusal, the grid's prompt, access keys that
// stay unique, and the path table that keeps its file format.
#include "built_translation.h"
#include "picture_box.h"
#include "recorder_surface.h"
#include "sims/robotics/robotics_drawing.h"
#include "sims/robotics/robotics_window.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <map>

namespace qx {
namespace {

class RoboticsLanguage : public test::WindowTest<RoboticsWindow> {
  protected:
    RoboticsLanguage() {
        auto& st = env.settings["robotics"];
        st["robotMode"] = kPath;
        st["robotAngle1"] = -90;
        st["robotAngle2"] = 0;
        st["robotResolution1"] = 15; // 90 degrees a step
        st["robotResolution2"] = 15;
        st["robotL1"] = 5;
        st["robotL2"] = 5;
        st["robotMoveOrder"] = kA2First;
        st["robotDirection1"] = kCounterClockwise;
        st["robotDirection2"] = kClockwise;
        st["robotElbow"] = kElbowDown;
        st["robotEndX"] = 5;
        st["robotEndY"] = 5;
        st["robotPathSteps"] = 3;
    }
    std::vector<QString> printedTexts() {
        click(QStringLiteral("cmdPrint"));
        EXPECT_EQ(env.print.jobs.size(), 1u);
        return env.print.jobs.empty() ? std::vector<QString>{}
                                      : env.print.jobs.back().surface->texts();
    }
    // The access keys of the buttons on the screen, each with the buttons that use it.
    std::map<QChar, QStringList> accessKeys() const {
        std::map<QChar, QStringList> keys;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            const QString t = b->text();
            const qsizetype amp = t.indexOf(QLatin1Char('&'));
            if (b->isVisible() && amp >= 0 && amp + 1 < t.size())
                keys[t.at(amp + 1).toLower()].append(t);
        }
        return keys;
    }
};

struct ReportCase {
    const char* name;
    const char* language;
    int mode;
    std::vector<const char*> lines; // the report's text lines after the header, in order
};

class RoboticsReportLanguage : public RoboticsLanguage,
                               public ::testing::WithParamInterface<ReportCase> {};

// Each line is one sentence of the language, its numbers in the suite's own formats.
TEST_P(RoboticsReportLanguage, PrintsEachLineAsOneSentence) {
    const ReportCase& c = GetParam();
    env.settings["robotics"]["robotMode"] = c.mode;
    test::BuiltTranslation language(QString::fromLatin1(c.language));
    ASSERT_TRUE(language.loaded());
    open();
    std::vector<QString> texts = printedTexts();
    ASSERT_FALSE(texts.empty());
    texts.erase(texts.begin()); // the header, with the date
    std::vector<QString> expected;
    for (const char* line : c.lines)
        expected.push_back(QString::fromUtf8(line));
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, RoboticsReportLanguage,
    ::testing::Values(ReportCase{"GermanPath",
                                 "de",
                                 kPath,
                                 {"Modus Pfad:", "A1 =-90 Grad, 90 Grad Schrittweite",
                                  "A2 = 0 Grad, 90 Grad Schrittweite", "L1 = 5, L2 = 5",
                                  "Armposition: X =0.00, Y =-10.00",
                                  "Startpunkt: X = 0.00, Y = -10.00", "Zielpunkt: X = 5.0, Y = 5.0",
                                  "Anzahl der Schritte auf dem Pfad = 3",
                                  "A2 zuerst bewegen - A2 < 0 halten",
                                  "A1 linksherum drehen - A2 rechtsherum drehen"}},
                      ReportCase{"SpanishForward",
                                 "es",
                                 kForward,
                                 {"Modo directo:", "A1 =-90 grados, 90 grados de resolución",
                                  "A2 = 0 grados, 90 grados de resolución", "L1 = 5, L2 = 5",
                                  "Posición del brazo: X =0.00, Y =-10.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Captions made of a joint's name and a rule, and the frame that follows the mode.
TEST_F(RoboticsLanguage, GermanCaptionsAreTranslatedWhole) {
    test::BuiltTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    open();
    EXPECT_EQ(find<QGroupBox>(QStringLiteral("fraInverse"))->title(), QStringLiteral("Pfad"));
    EXPECT_EQ(find<QRadioButton>(QStringLiteral("optA1Dir_0"))->text(), QStringLiteral("A1 links"));
    EXPECT_EQ(find<QRadioButton>(QStringLiteral("optA2Dir_1"))->text(),
              QStringLiteral("A2 rechts"));
    EXPECT_EQ(button(QStringLiteral("cmdMove"))->text(), QStringLiteral("Be&wegen"));
}

// The model hands the window its message in English; the window shows it translated.
TEST_F(RoboticsLanguage, AnUnreachablePointIsRefusedInGerman) {
    env.settings["robotics"]["robotL1"] = 3;
    env.settings["robotics"]["robotL2"] = 7;
    test::BuiltTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    open();
    emit find<PictureBox>(QStringLiteral("picGrid"))->mouseDown(Qt::LeftButton, 0, 0);
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Ungültige Werte"));
    EXPECT_EQ(env.dialogs.shown[0].text,
              QStringLiteral("Der Roboterarm kann den gewünschten Punkt nicht erreichen"));
}

TEST_F(RoboticsLanguage, TheGridsPromptIsPaintedInGerman) {
    test::BuiltTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    RecorderSurface grid({401, 401}, 96);
    RoboticsDrawing drawing;
    drawing.attach(grid, ArmPose{});
    ArmScene scene;
    scene.mode = kInverse;
    drawing.redrawGrid(grid, scene);
    const std::vector<QString> texts = grid.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        QStringLiteral("Klicke ins Gitter für den Zielpunkt")),
              texts.end());
}

// The table is a file: its header reads the same in every language.
TEST_F(RoboticsLanguage, ThePathTableKeepsItsEnglishHeader) {
    test::BuiltTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    open();
    const std::vector<std::string> header = {"point", "A1 (deg)", "A2 (deg)", "X (grid units)",
                                             "Y (grid units)"};
    EXPECT_EQ(window->csvTable().header, header);
}

class RoboticsAccessKeys : public RoboticsLanguage,
                           public ::testing::WithParamInterface<const char*> {};

// Idle and during a move (Move becomes Stop), no two buttons share an access key.
TEST_P(RoboticsAccessKeys, StayUnique) {
    test::BuiltTranslation language(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(language.loaded());
    env.settings["robotics"]["robotResolution1"] = 0; // one degree a step: a long move
    open();
    for (const bool moving : {false, true}) {
        if (moving) click(QStringLiteral("cmdMove"));
        const auto keys = accessKeys();
        EXPECT_GE(keys.size(), 6u); // Help, Exit, Print, Clear Path, Move or Stop, Return
        for (const auto& [key, buttons] : keys)
            EXPECT_EQ(buttons.size(), 1) << buttons.join(QStringLiteral(", ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RoboticsAccessKeys, ::testing::Values("de", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qx
