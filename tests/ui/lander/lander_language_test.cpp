// The Moon Lander window in German and Spanish: the texts the model hands out (level
// names, unit headings, the word for right over the pad), the composed panel caption and
// the window's own captions show translated, and the access keys stay distinct in every
// state of a flight.
#include "built_translation.h"
#include "fake_services.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace qx {
namespace {

// Opens the lander window under a German or Spanish translation and compares the texts it shows
// with literals. Each test loads the translation first, then opens the window through the shared
// helper, which stores level and units before construction because the window takes them from the
// settings. Widgets are found by object name, so renaming one breaks these tests. The
// parameterised tests read single texts, the unnamed captions of the control panel, and the access
// keys while Start is clicked from state to state.
std::unique_ptr<LanderWindow> openLander(test::FakeEnvironment& env, int level, int units) {
    env.settings["lander"]["landerLevel"] = static_cast<std::int16_t>(level);
    env.settings["lander"]["landerUnits"] = static_cast<std::int16_t>(units);
    auto window = std::make_unique<LanderWindow>(env.context());
    window->show();
    QApplication::processEvents();
    return window;
}

// A missing widget is reported with its name, but the null pointer is still returned, since the
// fatal ASSERT macros cannot be used in a function that returns a value. Callers here use the
// result directly, so each name passed in must exist with type T or a type derived from it.
template <class T> T* child(QWidget* window, const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void click(QWidget* window, const char* name) {
    QTest::mouseClick(child<QWidget>(window, name), Qt::LeftButton);
}

// The texts of the control panel's caption labels, in the order they were made.
QStringList panelCaptions(QWidget* window) {
    QStringList texts;
    // Captions are recognised by having no object name, while labels that tests look up, such as
    // lblVUnits, have one. Giving a caption a name would drop it from this list and fail the
    // comparison.
    for (QLabel* l : child<QGroupBox>(window, "fraControl")->findChildren<QLabel*>())
        if (l->objectName().isEmpty()) texts << l->text();
    return texts;
}

// One text to look up. The reader is a function because the texts sit in different properties: a
// button's text, a group box's title, a label's text or an accessible name.
struct ShownCase {
    const char* name;
    const char* language;
    int level, units;
    bool flying;
    std::function<QString(QWidget*)> read;
    const char* expected;
};

class LanderSpeaks : public ::testing::TestWithParam<ShownCase> {};

TEST_P(LanderSpeaks, TheTextShowsTranslated) {
    const ShownCase& c = GetParam();
    // The translation has to be in place before the window is built, so that captions set during
    // construction come out translated. Being declared first, it also outlives the window, as
    // locals are destroyed in reverse order.
    test::BuiltTranslation speaking(QString::fromLatin1(c.language));
    ASSERT_TRUE(speaking.loaded());
    test::FakeEnvironment env;
    auto window = openLander(env, c.level, c.units);
    // The text is read straight after the click with no step flown, so a flying case sees the
    // state at the start of the flight.
    if (c.flying) click(window.get(), "btnStart");
    EXPECT_EQ(c.read(window.get()).toStdString(), c.expected);
}

QString radio(QWidget* w, const char* name) {
    return child<QAbstractButton>(w, name)->text();
}
QString frame(QWidget* w, const char* name) {
    return child<QGroupBox>(w, name)->title();
}
QString label(QWidget* w, const char* name) {
    return child<QLabel>(w, name)->text();
}

// Units 1 gives headings in metres and units 0 in feet, as "Wert (m)" and "Velocidad (ft/s)" show.
// The composed captions join a translated word and a translated level name, so both parts must be
// right.
INSTANTIATE_TEST_SUITE_P(
    Texts, LanderSpeaks,
    ::testing::Values(
        ShownCase{"LevelNameFromTheModel", "de", LevelJunior, 1, false,
                  [](QWidget* w) { return radio(w, "optMode_0"); }, "Autopilot"},
        ShownCase{"LevelNameFromTheModelEs", "es", LevelJunior, 1, false,
                  [](QWidget* w) { return radio(w, "optMode_5"); }, "Avanzado"},
        ShownCase{"PanelCaptionComposed", "de", LevelBeginner, 1, false,
                  [](QWidget* w) { return frame(w, "fraControl"); }, "Stufe: Anfänger"},
        ShownCase{"PanelCaptionComposedEs", "es", LevelNovice, 1, false,
                  [](QWidget* w) { return frame(w, "fraControl"); }, "Nivel: Novato"},
        ShownCase{"ValueHeadingFromTheModel", "de", LevelJunior, 1, false,
                  [](QWidget* w) { return label(w, "lblVUnits"); }, "Wert (m)"},
        ShownCase{"SpeedHeadingFromTheModelEs", "es", LevelJunior, 0, false,
                  [](QWidget* w) { return label(w, "lblSUnits"); }, "Velocidad (ft/s)"},
        ShownCase{"RightOverThePad", "de", LevelNovice, 1, true,
                  [](QWidget* w) { return label(w, "lblTargetLoc"); }, "Darüber"},
        ShownCase{"RightOverThePadEs", "es", LevelNovice, 1, true,
                  [](QWidget* w) { return label(w, "lblTargetLoc"); }, "Encima"},
        ShownCase{"LevelFrame", "de", LevelJunior, 1, false,
                  [](QWidget* w) { return frame(w, "fraMode"); }, "Stufe"},
        ShownCase{"UnitsFrameEs", "es", LevelJunior, 1, false,
                  [](QWidget* w) { return frame(w, "fraUnits"); }, "Unidades"},
        ShownCase{"UnitsOption", "de", LevelJunior, 1, false,
                  [](QWidget* w) { return radio(w, "optUnits_0"); }, "US (englisch)"},
        ShownCase{"ThrusterCaptionEs", "es", LevelJunior, 1, false,
                  [](QWidget* w) { return label(w, "lblThrust"); }, "Propulsores:"},
        ShownCase{"ThrusterName", "de", LevelJunior, 1, false,
                  [](QWidget* w) { return child<QWidget>(w, "btnUp")->accessibleName(); },
                  "Düse nach oben"},
        ShownCase{"ThrusterNameEs", "es", LevelJunior, 1, false,
                  [](QWidget* w) { return child<QWidget>(w, "btnLeft")->accessibleName(); },
                  "Propulsor izquierdo"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CaptionsCase {
    const char* language;
    QStringList captions;
};

class LanderPanelCaptions : public ::testing::TestWithParam<CaptionsCase> {};

TEST_P(LanderPanelCaptions, ReadInTheLanguage) {
    test::BuiltTranslation speaking(QString::fromLatin1(GetParam().language));
    ASSERT_TRUE(speaking.loaded());
    test::FakeEnvironment env;
    auto window = openLander(env, LevelJunior, 1);
    EXPECT_EQ(panelCaptions(window.get()), GetParam().captions);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanderPanelCaptions,
    ::testing::Values(CaptionsCase{"de",
                                   {QStringLiteral("Zeit:"), QStringLiteral("Höhe"),
                                    QStringLiteral("Position"), QStringLiteral("Treibstoff:")}},
                      CaptionsCase{"es",
                                   {QStringLiteral("Tiempo:"), QStringLiteral("Altura"),
                                    QStringLiteral("Posición"), QStringLiteral("Combustible:")}}),
    [](const auto& info) { return std::string(info.param.language); });

class LanderAccessKeys : public ::testing::TestWithParam<const char*> {};

// Each click on Start moves the flight on: idle, flying, paused, flying again.
TEST_P(LanderAccessKeys, DistinctInEveryStateOfAFlight) {
    test::BuiltTranslation speaking(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(speaking.loaded());
    test::FakeEnvironment env;
    auto window = openLander(env, LevelJunior, 1);
    for (const char* state : {"between flights", "in a flight", "paused"}) {
        // The set starts empty in each state because the visible buttons and their captions
        // change; two buttons may share a key if they are never shown together.
        std::set<QChar> keys;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisible()) continue;
            const QString text = b->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            // A text without an ampersand, or with one as its last character, has no access key
            // and is skipped. For "E&xit" the ampersand is at 1 and the key is the x at 2.
            if (amp < 0 || amp + 1 >= text.size()) continue;
            // Access keys ignore case, so they are compared in lower case. Inserting a key already
            // present returns false, which is how a clash such as "&Start" beside "&Stop" would be
            // reported.
            EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second)
                << text.toStdString() << " " << state;
        }
        EXPECT_GE(keys.size(), 3u) << state; // Start, Help and Exit have theirs
        // Clicking comes after the checks, so the first round sees the window before any flight.
        // The click in the last round resumes the flight, and nothing is checked after it.
        click(window.get(), "btnStart");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanderAccessKeys, ::testing::Values("de", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace qx
