// The Trajectories window in German and Spanish: the model's cheers and the miss message
// (one sentence with the closest point in it) and the printed report come out translated;
// the grid's table stays English in any language; the access keys stay unique.
#include "access_keys.h"
#include "built_translation.h"
#include "recorder_surface.h"
#include "sims/trajectories/trajectories_window.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <algorithm>
#include <map>
#include <set>

namespace qx {
namespace {

// What one language must show. The strings are UTF-8, so the tests convert them with fromUtf8
// before comparing.
struct LanguageRow {
    const char* name;
    const char* code;
    const char* miss;                // 45 degrees, 100 ft/s at (500, 250)
    std::vector<const char*> cheers; // the five hit messages
    const char* printTitle;          // the printer question's title
    const char* reportName;          // the report's first word
    // In the order they are printed, right after the line that starts with reportName.
    std::vector<const char*> reportLines;
};

const LanguageRow kLanguages[] = {
    {"German",
     "de",
     "Daneben ...  Am nächsten bei X = 291, Y = 19",
     {"Treffer!  Gut gemacht!", "Treffer!  Weiter so!", "Treffer!  Guter Winkel!",
      "Treffer!  Gutes Tempo!", "Treffer!  Setz die Zielscheibe um!"},
     "Flugbahnen drucken",
     "Flugbahnen",
     {"Einstellungen:", "Winkel = 45.0 Grad", "Geschwindigkeit = 100", "Ziel X = 500",
      "Ziel Y = 250"}},
    {"Spanish",
     "es",
     "Fallaste ...  Lo más cerca fue X = 291, Y = 19",
     {"¡Le diste!  ¡Buen trabajo!", "¡Le diste!  ¡Así se hace!", "¡Le diste!  ¡Buen ángulo!",
      "¡Le diste!  ¡Buena velocidad!", "¡Le diste!  ¡Ahora mueve la diana!"},
     "Imprimir las trayectorias",
     "Trayectorias",
     {"Ajustes:", "Ángulo = 45.0 grados", "Velocidad = 100", "Diana X = 500", "Diana Y = 250"}},
};

class TrajectoriesLanguage : public test::WindowTest<TrajectoriesWindow> {
  protected:
    // These go into the settings before open() makes the window. A test that needs another marker
    // changes it before calling open().
    TrajectoriesLanguage() {
        auto& st = env.settings["trajectories"];
        st["arrowAngle"] = 45;
        st["arrowSpeed"] = 100;
        st["arrowTargetX"] = 500;
        st["arrowTargetY"] = 250;
    }
    QString message() { return text(QStringLiteral("lblMessage")); }
};

// The parameter is added here and not in the base, so that the table test, which needs no language
// row, can use the base with TEST_F.
class TrajectoriesInLanguage : public TrajectoriesLanguage,
                               public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(TrajectoriesInLanguage, TheMissIsOneTranslatedSentence) {
    // Loaded before open(), so that the window is built with the translation in place.
    const test::BuiltTranslation language(QLatin1String(GetParam().code));
    ASSERT_TRUE(language.loaded());
    open();
    click(QStringLiteral("cmdShoot"));
    EXPECT_EQ(message(), QString::fromUtf8(GetParam().miss));
}

TEST_P(TrajectoriesInLanguage, EveryCheerIsTranslated) {
    // At 45 degrees and 100 ft/s a shot lands about 10000 / 32.2 = 311 ft away, so a marker at
    // (310, 0) is hit.
    env.settings["trajectories"]["arrowTargetX"] = 310;
    env.settings["trajectories"]["arrowTargetY"] = 0;
    const test::BuiltTranslation language(QLatin1String(GetParam().code));
    ASSERT_TRUE(language.loaded());
    open();
    std::set<QString> cheers;
    for (const char* c : GetParam().cheers)
        cheers.insert(QString::fromUtf8(c));
    // Each of the twelve messages must be one of the row's five cheers, in whatever order they
    // come. A cheer left in English is not in the set and fails.
    for (int shot = 0; shot < 12; ++shot) {
        click(QStringLiteral("cmdShoot"));
        EXPECT_TRUE(cheers.count(message())) << message().toStdString();
    }
}

TEST_P(TrajectoriesInLanguage, TheReportPrintsTheParametersTranslated) {
    const test::BuiltTranslation language(QLatin1String(GetParam().code));
    ASSERT_TRUE(language.loaded());
    open();
    click(QStringLiteral("cmdPrint"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QString::fromUtf8(GetParam().printTitle));
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const std::vector<QString> texts = env.print.jobs[0].surface->texts();
    // One title line and five parameter lines; the checks below index up to texts[5].
    ASSERT_GE(texts.size(), 6u);
    EXPECT_TRUE(texts[0].startsWith(QString::fromUtf8(GetParam().reportName)))
        << texts[0].toStdString();
    // texts[0] is the title line, so reportLines[0] is compared with texts[1] and reportLines[4]
    // with texts[5].
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(texts[i + 1], QString::fromUtf8(GetParam().reportLines[i]));
}

TEST_P(TrajectoriesInLanguage, EveryAccessKeyIsKeptAndUnique) {
    open();
    // The English keys are taken first, while no translation is loaded. The window is then
    // destroyed so that the second open() builds a new one in the language.
    const std::map<QString, QChar> english = test::accessKeysByButton(window.get());
    window.reset();
    const test::BuiltTranslation language(QLatin1String(GetParam().code));
    ASSERT_TRUE(language.loaded());
    open();
    // An empty list means that no button lost its key and no two share one.
    EXPECT_EQ(test::keysNotKeptOrShared(english, test::accessKeysByButton(window.get())),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, TrajectoriesInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// The grid's table is a file: its header and its kinds of row read the same whatever the
// language.
TEST_F(TrajectoriesLanguage, TheGridsTableStaysEnglishInAnyLanguage) {
    env.settings["trajectories"]["arrowTargetX"] = 310;
    env.settings["trajectories"]["arrowTargetY"] = 0;
    // Marks each text that goes through translation, as the "<" before "A Hit!" shows. A table
    // text that was translated would carry the mark and fail the comparisons below.
    const test::MarkingTranslator everyText;
    open();
    click(QStringLiteral("cmdShoot")); // a hit
    EXPECT_TRUE(message().startsWith(QStringLiteral("<A Hit!  "))) << message().toStdString();
    // With no speed the shot cannot reach the marker at 310 ft, so the second shot is a miss.
    find<QScrollBar>(QStringLiteral("hsbSpeed"))->setValue(0);
    click(QStringLiteral("cmdShoot")); // a miss
    const CsvTable table = window->csvTable();
    EXPECT_EQ(table.header, (std::vector<std::string>{"shot", "point", "time (s)", "x (ft)",
                                                      "y (ft)", "distance to marker (ft)"}));
    // Column 1 is "point". The set drops the many repeated path rows, and it takes both the hit
    // and the miss to give all three kinds.
    std::set<std::string> kinds;
    for (const auto& row : table.rows)
        kinds.insert(row.at(1));
    EXPECT_EQ(kinds, (std::set<std::string>{"path", "hit", "closest"}));
}

} // namespace
} // namespace qx
