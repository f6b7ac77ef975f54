// The Rocketry window in German and Spanish: the texts the model hands over (the mass
// heading, the flight told to a screen reader) and the printed report come out
// translated, the report's lines as whole sentences; the exported profile stays English in
// any language; the access keys stay unique.
#include "access_keys.h"
#include "built_translation.h"
#include "recorder_surface.h"
#include "sims/rocketry/rocketry_window.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <set>

namespace qx {
namespace {

// One row of expected texts per language. The strings are UTF-8 literals, so the tests pass them
// through QString::fromUtf8 before comparing; otherwise the umlauts and accents would not match.
struct LanguageRow {
    const char* name;
    const char* code;
    const char* metricHeading; // lblWHead
    const char* usHeading;
    const char* onThePad; // the sky's description
    const char* landed;
    const char* printTitle; // the printer question's title
    const char* reportName; // the report's first word
    // Each entry must equal one complete text drawn on the page, so a sentence pieced together
    // from separately drawn parts fails. Their order on the page is not checked.
    std::vector<const char*> reportLines;
    // The three words follow one another in drawing order with nothing between them: HÖHE, TEMPO,
    // GESAMTKRAFT. A blank inside a label counts as a letter, as in FUERZA NETA.
    const char* downLabels; // the plots' words, one letter a line, read down
};

// Numbers keep the decimal point in both languages, so the rows expect 3.5 and not 3,5. The name
// field becomes the test's suffix and must be unique and made of letters, digits or underscores.
const LanguageRow kLanguages[] = {
    {"German",
     "de",
     "Masse (g)",
     "Masse (oz)",
     "Die Rakete steht auf der Startrampe",
     "Die Rakete ist nach 3.5 s gelandet",
     "Flugergebnisse drucken",
     "Raketen",
     {"Schubkraft = 2.0 Newton", "Masse = 100.0 Gramm", "Flugzeit = 3.5 Sekunden",
      "Größte Höhe = 10 Meter - erreicht nach 2.0 Sekunden",
      "Sinkgeschwindigkeit = -14 Meter/s - erreicht nach 3.5 Sekunden"},
     "HÖHETEMPOGESAMTKRAFT"},
    {"Spanish",
     "es",
     "Masa (g)",
     "Masa (oz)",
     "El cohete está en la plataforma de lanzamiento",
     "El cohete aterrizó después de 3.5 s",
     "Imprimir los resultados del vuelo",
     "Cohetes",
     {"Empuje = 2.0 newtons", "Masa = 100.0 gramos", "Tiempo de vuelo = 3.5 segundos",
      "Altura máxima = 10 metros - alcanzada a los 2.0 segundos",
      "Velocidad de caída = -14 metros/s - alcanzada a los 3.5 segundos"},
     "ALTURAVELOCIDADFUERZA NETA"},
};

class RocketryLanguage : public test::WindowTest<RocketryWindow> {
  protected:
    // 2 N for 1 s, 100 g with a parachute, metric: lands at 3.5 s.
    RocketryLanguage() {
        // Stored before open(), because the window takes its starting values from the settings.
        // Units 1 is metric and 0 is US.
        auto& st = env.settings["rocketry"];
        st["rocketThrust"] = 2;
        st["rocketBurnTime"] = 1;
        st["rocketMass"] = 100;
        st["rocketChute"] = static_cast<std::int16_t>(1);
        st["rocketUnits"] = static_cast<std::int16_t>(1);
    }
    QString sky() { return find<QWidget>(QStringLiteral("picSky"))->accessibleDescription(); }
    void flyToTheEnd() {
        click(QStringLiteral("cmdLaunch"));
        // This flight needs about 70 ticks. The cap ends the loop if the model never lands, and
        // the checks that follow then fail instead of the test hanging.
        for (int i = 0; i < 5000 && window->model().flying(); ++i)
            tick(QStringLiteral("Timer1"));
    }
};

// Kept apart from its base so that the export test can use the same flight without a language row.
class RocketryInLanguage : public RocketryLanguage,
                           public ::testing::WithParamInterface<LanguageRow> {};

TEST_P(RocketryInLanguage, TheModelsTextsAreShownTranslated) {
    const test::BuiltTranslation language(QLatin1String(GetParam().code));
    ASSERT_TRUE(language.loaded());
    open();
    EXPECT_EQ(text(QStringLiteral("lblWHead")), QString::fromUtf8(GetParam().metricHeading));
    EXPECT_EQ(sky(), QString::fromUtf8(GetParam().onThePad));
    find<QRadioButton>(QStringLiteral("optUnits_0"))->click();
    EXPECT_EQ(text(QStringLiteral("lblWHead")), QString::fromUtf8(GetParam().usHeading));
    // Back to metric before the launch, since the unit options are disabled during a flight.
    find<QRadioButton>(QStringLiteral("optUnits_1"))->click();
    flyToTheEnd();
    EXPECT_EQ(sky(), QString::fromUtf8(GetParam().landed));
}

TEST_P(RocketryInLanguage, TheReportPrintsWholeTranslatedSentences) {
    const test::BuiltTranslation language(QLatin1String(GetParam().code));
    ASSERT_TRUE(language.loaded());
    open();
    flyToTheEnd();
    click(QStringLiteral("cmdPrint"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QString::fromUtf8(GetParam().printTitle));
    // No answer is queued for the printer question, which lets the print go ahead and leaves
    // exactly one job.
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const RecorderSurface& page = *env.print.jobs[0].surface;
    const std::vector<QString> texts = page.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(texts.front().startsWith(QString::fromUtf8(GetParam().reportName)))
        << texts.front().toStdString();
    for (const char* line : GetParam().reportLines)
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(line)), texts.end())
            << line;
    QString down;
    for (const DrawOp& op : page.ops(DrawOp::Text))
        if (op.a.x() == 120) down += op.text;
    EXPECT_EQ(down, QString::fromUtf8(GetParam().downLabels));
}

TEST_P(RocketryInLanguage, EveryAccessKeyIsKeptAndUnique) {
    open();
    const std::map<QString, QChar> english = test::accessKeysByButton(window.get());
    // The English window goes before the translator is installed, so the second set of keys comes
    // from a window built entirely under the translation.
    window.reset();
    const test::BuiltTranslation language(QLatin1String(GetParam().code));
    ASSERT_TRUE(language.loaded());
    open();
    EXPECT_EQ(test::keysNotKeptOrShared(english, test::accessKeysByButton(window.get())),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, RocketryInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// The profile is a file: its header reads the same whatever the language.
TEST_F(RocketryLanguage, TheExportedProfileStaysEnglishInAnyLanguage) {
    const test::MarkingTranslator everyText;
    open();
    // Proves that the marking is in force; without this check, an English header below could just
    // mean that no translator was active.
    EXPECT_EQ(text(QStringLiteral("lblWHead")), QStringLiteral("<Mass (g)>"));
    flyToTheEnd();
    const CsvTable table = window->profileCsv();
    EXPECT_EQ(table.header, (std::vector<std::string>{"time (s)", "altitude (m)", "speed (m/s)",
                                                      "net force (N)"}));
    // front() on an empty vector is undefined, so the test stops here if the flight left no rows.
    // The first row is the launch itself, at time zero.
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(table.rows.front().front(), "0.000");
}

} // namespace
} // namespace qx
