// Weather Watch in German and Spanish: the grid's headings and the window title the
// model hands out, the model's messages, the questions and the printed plot report in
// the language spoken, access keys unique on each page, and data files that stay the
// same in every language.
#include "access_keys.h"
#include "built_translation.h"
#include "weather_window_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <map>

namespace qx {
namespace {

using test::BuiltTranslation;
using test::sharedKeys;

class WeatherLanguage : public WeatherWindowTest {
  protected:
    // The window opened again with `speaking` installed.
    void reopenIn(const BuiltTranslation& speaking) {
        ASSERT_TRUE(speaking.loaded());
        window.reset();
        open();
    }
    QString heading(int column) const { return grid()->horizontalHeaderItem(column)->text(); }
};

TEST_F(WeatherLanguage, GermanHeadingsAndTitleComeFromTheModelTranslated) {
    BuiltTranslation german("de");
    reopenIn(german);
    const QStringList headings{"Tag", "Datum", "Max.", "Min.", "Nied.", "Druck", "Notiz"};
    for (int c = 0; c < headings.size(); ++c)
        EXPECT_EQ(heading(c), headings[c]) << c;
    EXPECT_EQ(window->windowTitle(), "Wetterbeobachtung, aktuelle Datei: NEU");
    type(QStringLiteral("1. Mai"));
    saveFile(QStringLiteral("mai"));
    EXPECT_EQ(window->windowTitle(), "Wetterbeobachtung, aktuelle Datei: MAI");
}

// The headings are the grid's own, not kit labels: one too wide for its column is drawn
// smaller, and the English ones keep the grid's font.
TEST_F(WeatherLanguage, AHeadingTooWideForItsColumnIsDrawnSmaller) {
    for (int c = 0; c <= kWeatherFields; ++c)
        EXPECT_FALSE(grid()->horizontalHeaderItem(c)->data(Qt::FontRole).isValid()) << c;
    BuiltTranslation german("de");
    reopenIn(german);
    const QFont pressure = grid()->horizontalHeaderItem(kPress)->font();
    EXPECT_LT(pressure.pointSizeF(), grid()->font().pointSizeF());
    EXPECT_GE(pressure.pointSizeF(), 0.7 * grid()->font().pointSizeF());
    EXPECT_FALSE(grid()->horizontalHeaderItem(kDate)->data(Qt::FontRole).isValid());
}

TEST_F(WeatherLanguage, GermanShowsTheModelsMessagesAndTheQuestionsTranslated) {
    BuiltTranslation german("de");
    reopenIn(german);
    QByteArray text;
    for (int d = 1; d <= 59; ++d)
        text += "\"" + QByteArray::number(d) + "\",\"\",\"\",\"\",\"\",\"\"\r\n";
    writeFile(QStringLiteral("KURZ.wwd"), text);
    openFile(QStringLiteral("KURZ"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, "Fehler beim Öffnen");
    EXPECT_EQ(env.dialogs.shown[0].text, "Die Datei endet vor den Daten von Tag 60.");

    // A name no file can have is refused with the name in the sentence.
    saveFile(QStringLiteral("a/b"));
    ASSERT_EQ(env.dialogs.shown.size(), 2u);
    EXPECT_EQ(env.dialogs.shown[1].title, "Fehler beim Speichern");
    EXPECT_EQ(env.dialogs.shown[1].text, "In diesem Ordner kann keine Datei „A/B“ heißen.");

    type(QStringLiteral("x"));
    env.dialogs.answers.push_back(false);
    click(QStringLiteral("cmdNew"));
    ASSERT_EQ(env.dialogs.shown.size(), 3u);
    EXPECT_EQ(env.dialogs.shown[2].title, "Neue Datei");
    EXPECT_EQ(env.dialogs.shown[2].text, "Die Daten in der Datei sind nicht gespeichert und gehen "
                                         "verloren.  Willst du trotzdem eine neue Datei anfangen?");
}

// In English the window says what the model would have said.
TEST_F(WeatherLanguage, ANameNoFileCanHaveIsRefusedInTheModelsWords) {
    openFile(QStringLiteral("../x"));
    saveFile(QStringLiteral("a:b"));
    ASSERT_EQ(env.dialogs.shown.size(), 2u);
    EXPECT_EQ(env.dialogs.shown[0].title, "Error Opening File");
    EXPECT_EQ(env.dialogs.shown[0].text, "The name \"../x\" cannot name a file in this folder.");
    EXPECT_EQ(env.dialogs.shown[1].title, "Error Saving File");
    EXPECT_EQ(env.dialogs.shown[1].text, "The name \"A:B\" cannot name a file in this folder.");
    EXPECT_EQ(state().currentFileName, "A:B");
    EXPECT_EQ(window->windowTitle(), "Weather Watch, Current File: NEW");
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(WeatherLanguage, SpanishPlotReportPrintsItsWordsTranslated) {
    BuiltTranslation spanish("es");
    reopenIn(spanish);
    for (const QString& cell : QStringLiteral("1 mayo\t72\t50\t0.25\t29.8\tsol").split('\t')) {
        type(cell);
        key(Qt::Key_Tab);
    }
    find<QTabBar>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    click(QStringLiteral("cmdPrintPlots"));
    ASSERT_EQ(env.print.jobs.size(), 1u);
    QStringList printed;
    for (const QString& t : env.print.jobs[0].surface->texts())
        printed << t;
    const std::string all = printed.join(" | ").toStdString();
    EXPECT_TRUE(printed.contains("Archivo: NUEVO")) << all; // a table not saved yet
    EXPECT_TRUE(printed.contains("Temperaturas:")) << all;
    EXPECT_TRUE(
        printed.contains(QString(15, ' ') + "  Máx.  = 72" + QString(12, ' ') + "  Máx.  = 50"))
        << all;
}

TEST_F(WeatherLanguage, AccessKeysAreUniqueOnEachPageInBothLanguages) {
    for (const char* language : {"de", "es"}) {
        SCOPED_TRACE(language);
        BuiltTranslation speaking(language);
        reopenIn(speaking);
        for (const char* page : {"pageRecord", "pagePlot"})
            EXPECT_EQ(sharedKeys(find<QWidget>(QLatin1String(page))), QStringList()) << page;
    }
}

// The words of a data file are the file's own, whatever the language.
TEST_F(WeatherLanguage, ASavedFileIsTheSameInEveryLanguage) {
    type(QStringLiteral("May 1"));
    saveFile(QStringLiteral("english"));
    BuiltTranslation german("de");
    reopenIn(german);
    type(QStringLiteral("May 1"));
    saveFile(QStringLiteral("german"));
    EXPECT_FALSE(fileText(QStringLiteral("ENGLISH.wwd")).isEmpty());
    EXPECT_EQ(fileText(QStringLiteral("GERMAN.wwd")), fileText(QStringLiteral("ENGLISH.wwd")));
    EXPECT_EQ(window->dataTable().header,
              std::vector<std::string>({"day", "date", "high temperature", "low temperature",
                                        "precipitation", "barometric pressure", "comment"}));
}

} // namespace
} // namespace qx
