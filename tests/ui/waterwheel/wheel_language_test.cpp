// The Water Wheel window and its parameter dialog in German and Spanish: the row captions
// and what a screen reader says of them, the chart words spelt down beside their charts,
// and access keys that stay distinct in every language.
#include "access_keys.h"
#include "built_translation.h"
#include "wheel_window_fixture.h"

#include "picture_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QSet>
#include <QTranslator>

namespace qx::test {
namespace {

// Opens the window under a translation and compares what it shows with what its accessible
// interface says. Each test loads its language first and asserts that it loaded, then opens the
// window or the dialog, so the widgets are created with the translation in place. readerName
// supplies the spoken side, and gives a visible placeholder for a widget without an interface, so
// that a comparison fails with a readable text and no null pointer is followed. Expected words are
// held as UTF-8 and decoded before they are compared.
QString readerName(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
}

struct RowCase {
    const char* name;
    const char* language;
    int units;
    int row;
    const char* caption;
    const char* spoken;
};

class WheelRowsTranslated : public WheelWindowTest,
                            public ::testing::WithParamInterface<RowCase> {};

TEST_P(WheelRowsTranslated, ShowAndSayTheirCaptionsInTheLanguage) {
    const RowCase& c = GetParam();
    BuiltTranslation speaking(QString::fromLatin1(c.language));
    ASSERT_TRUE(speaking.loaded());
    env.settings["waterwheel"]["wheelUnits"] = static_cast<std::int16_t>(c.units);
    auto* d = openDialog();
    // Captions and boxes share the row number: lblParameter_3 stands beside txtValue_3.
    auto* caption = d->findChild<QLabel*>(QStringLiteral("lblParameter_%1").arg(c.row));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QString::fromUtf8(c.caption));
    // The spoken name is asked of the edit box, since that is what takes the focus. It spells out
    // in full what the caption shortens, unit included.
    EXPECT_EQ(readerName(box(d, c.row)), QString::fromUtf8(c.spoken));
}

// Rows without a unit, the count and the friction, read the same in either system. The other cases
// cover lengths and masses in both systems, and a time.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelRowsTranslated,
    ::testing::Values(
        RowCase{"GermanCount", "de", 1, 0, "N Dosen", "Anzahl der Dosen"},
        RowCase{"GermanMetricLength", "de", 1, 1, "L Stab (cm)", "Länge des Stabs (Zentimeter)"},
        RowCase{"GermanUsMass", "de", 0, 5, "M Dose (oz)", "Masse der leeren Dose (Unzen)"},
        RowCase{"GermanFriction", "de", 1, 8, "Reibung", "Reibung"},
        RowCase{"SpanishUsLength", "es", 0, 3, "D lata (in)", "Diámetro de la lata (pulgadas)"},
        RowCase{"SpanishMetricMass", "es", 1, 2, "M varilla (g)", "Masa de la varilla (gramos)"},
        RowCase{"SpanishFillTime", "es", 1, 7, "T llenar (s)",
                "Tiempo que tarda el chorro completo en llenar una lata (segundos)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WordsCase {
    const char* language;
    const char* speed;
    const char* height;
    const char* level;
};

class WheelChartWords : public WheelWindowTest, public ::testing::WithParamInterface<WordsCase> {};

// Each word spelt downwards, one letter a label, read once and kept beside its own chart
// however long it is in the language.
TEST_P(WheelChartWords, AreSpeltDownBesideTheirCharts) {
    const WordsCase& c = GetParam();
    BuiltTranslation speaking(QString::fromLatin1(c.language));
    ASSERT_TRUE(speaking.loaded());
    open();
    // One numbering runs through all three words and is not reset between charts. In German TEMPO
    // takes labels 0 to 4, HÖHE 5 to 8 and PEGEL 9 to 13.
    int index = 0;
    const std::pair<const char*, const char*> words[] = {
        {c.speed, "picSpeed"}, {c.height, "picHeight"}, {c.level, "picLevel"}};
    for (const auto& [utf8, chartName] : words) {
        // Decoding comes before counting: HÖHE is five bytes in UTF-8 but four letters here, and
        // each letter must match one label.
        const QString word = QString::fromUtf8(utf8);
        const QRect chart = picture(chartName)->geometry();
        // The label of the first letter carries the whole word as its name, so Label1_0 shows T
        // and is read as TEMPO. This is checked before the inner loop moves index on.
        EXPECT_EQ(readerName(find<QWidget>(QStringLiteral("Label1_%1").arg(index))), word);
        for (qsizetype k = 0; k < word.size(); ++k, ++index) {
            auto* letter = find<QLabel>(QStringLiteral("Label1_%1").arg(index));
            ASSERT_NE(letter, nullptr);
            EXPECT_EQ(letter->text(), word.mid(k, 1));
            EXPECT_GE(letter->geometry().top(), chart.top()) << utf8 << " letter " << k;
            EXPECT_LE(letter->geometry().bottom(), chart.bottom()) << utf8 << " letter " << k;
        }
    }
    // The number after the last letter must be free: 14 in German, 18 in Spanish. A label left
    // over from a longer word would be found here.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(index)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, WheelChartWords,
                         ::testing::Values(WordsCase{"de", "TEMPO", "HÖHE", "PEGEL"},
                                           WordsCase{"es", "RAPIDEZ", "ALTURA", "NIVEL"}),
                         [](const auto& info) { return std::string(info.param.language); });

struct KeysCase {
    const char* language;
    const char* dialogKeys; // OK, Help
};

class WheelAccessKeys : public WheelWindowTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(WheelAccessKeys, AreDistinctInTheWindowAndTheDialog) {
    BuiltTranslation speaking(QString::fromLatin1(GetParam().language));
    ASSERT_TRUE(speaking.loaded());
    auto* d = openDialog();
    const auto keysOf = test::accessKeysShownIn;
    // The first pass sees the idle window with four keys. The click that ends it starts a run,
    // which hides the Parameters button, so the second pass sees three. The second click restarts
    // the run.
    for (int run = 0; run < 2; ++run) {
        const QStringList keys = keysOf(window.get());
        // A set drops duplicates, so it is smaller than the list as soon as two controls share a
        // key.
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size())
            << keys.join(',').toStdString();
        EXPECT_EQ(keys.size(), run == 0 ? 4 : 3) << keys.join(',').toStdString();
        click("cmdStart");
    }
    // Joining the keys keeps their order, so this checks which button has which letter as well as
    // that they differ.
    EXPECT_EQ(keysOf(d).join(QString()), QString::fromLatin1(GetParam().dialogKeys));
    // The run is still on after the loop, so the button has its restart caption. The English text
    // here would mean that the caption set at run time was not translated.
    EXPECT_NE(button("cmdStart")->text(), QStringLiteral("&Restart"));
}

INSTANTIATE_TEST_SUITE_P(Languages, WheelAccessKeys,
                         ::testing::Values(KeysCase{"de", "oh"}, KeysCase{"es", "ay"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
} // namespace qx::test
