// The Pendulum window in German and Spanish: the captions the model hands out, the run's
// time, the axis words and the printed report in the language spoken, and access keys
// that stay unique in every run state.
#include "access_keys.h"
#include "built_translation.h"
#include "pendulum_window_fixture.h"
#include "recorder_surface.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <map>
#include <memory>

namespace qx::test {
namespace {

using PendulumLanguage = PendulumWindowTest;

TEST_F(PendulumLanguage, GermanShowsTheModelsCaptionsAndTheTimeTranslated) {
    BuiltTranslation german("de");
    ASSERT_TRUE(german.loaded());
    open();
    // The model hands out "Mass (oz)" and "Length (in)" in US units, "Mass (g)" in metric.
    EXPECT_EQ(text("lblAngle"), "Winkel (Grad)");
    EXPECT_EQ(text("lblMass"), "Masse (oz)");
    EXPECT_EQ(text("lblLength"), "Länge (Zoll)");
    EXPECT_EQ(text("lblFriction"), "Reibung");
    find<QAbstractButton>(QStringLiteral("optUnits_1"))->click();
    EXPECT_EQ(text("lblMass"), "Masse (g)");
    EXPECT_EQ(text("lblLength"), "Länge (cm)");
    // The time is one text with its number in it.
    EXPECT_EQ(text("lblTime"), "0.00 Sekunden");
    click("cmdStart");
    ticks(57);
    EXPECT_EQ(text("lblTime"), "5.70 Sekunden");
}

TEST_F(PendulumLanguage, AnAxisWordLongerThanFiveLettersIsSpeltOutWhole) {
    BuiltTranslation german("de");
    ASSERT_TRUE(german.loaded());
    open();
    QString angle;
    for (const char* name :
         {"Label1_0", "Label1_1", "Label1_2", "Label1_3", "Label1_4", "Label1_0_5"})
        if (const auto* letter = window->findChild<QLabel*>(QLatin1String(name)))
            angle += letter->text();
    EXPECT_EQ(angle, "WINKEL");
    EXPECT_EQ(text("Label3"), "WINKEL");
}

TEST_F(PendulumLanguage, SpanishReportPrintsItsWordsTranslated) {
    BuiltTranslation spanish("es");
    ASSERT_TRUE(spanish.loaded());
    open();
    click("cmdStart");
    ticks(201);
    env.dialogs.answers.push_back(true);
    click("cmdPrint");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    QStringList printed;
    for (const QString& t : env.print.jobs[0].surface->texts())
        printed << t;
    EXPECT_TRUE(printed.contains("Ajustes:")) << printed.join(" | ").toStdString();
    EXPECT_TRUE(printed.contains("Fricción = 0.10")) << printed.join(" | ").toStdString();
    EXPECT_TRUE(printed.contains("20.00 segundos")) << printed.join(" | ").toStdString();
}

// Start and Reset share a button, as Exit and Stop do: every state is checked.
TEST_F(PendulumLanguage, AccessKeysStayUniqueInEveryStateInBothLanguages) {
    for (const char* language : {"de", "es"}) {
        SCOPED_TRACE(language);
        BuiltTranslation speaking(language);
        ASSERT_TRUE(speaking.loaded());
        open();
        EXPECT_EQ(sharedKeys(window.get()), QStringList()) << "ready";
        click("cmdStart");
        EXPECT_EQ(sharedKeys(window.get()), QStringList()) << "running";
        ticks(200);
        EXPECT_EQ(sharedKeys(window.get()), QStringList()) << "stopped";
        window.reset();
    }
}

} // namespace
} // namespace qx::test
