// Which language the suite speaks, and what speaking it means: the choice from
// --language, then the system's languages, then English; the suite's translation and
// Qt's own for its boxes; a text without a translation stays in English.
#include "languages.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// An empty `requested` stands for no request, which leaves the choice to `system`, taken in list
// order.
struct ChoiceCase {
    const char* name;
    const char* requested;
    QStringList system;
    const char* chosen;
    bool problem; // the request could not be met
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FollowsTheRequestThenTheSystemThenEnglish) {
    const ChoiceCase& c = GetParam();
    QString problem;
    // Only German and Spanish are handed in as shipped. English is not in that list, yet asking
    // for it counts as met and leaves the problem empty.
    const QString chosen =
        qx::chooseLanguage(QString::fromUtf8(c.requested), c.system,
                           {QStringLiteral("de"), QStringLiteral("es")}, &problem);
    EXPECT_EQ(chosen, QString::fromUtf8(c.chosen));
    // Just the presence of a message is compared, so its wording can change without touching the
    // cases.
    EXPECT_EQ(!problem.isEmpty(), c.problem) << problem.toStdString();
}

// "es_MX.UTF-8" is met by "es", so region and encoding do not stand in the way. A request for "fr"
// ends in English with a problem although the system lists "de": a failed request does not fall
// back to the system's languages. Without a request, "en-GB" ahead of "de" gives English, because
// the earlier entry wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"RequestedShipped", "de", {QStringLiteral("es-ES")}, "de", false},
        ChoiceCase{"RequestedWithRegion", "es_MX.UTF-8", {}, "es", false},
        ChoiceCase{"RequestedEnglish", "en", {QStringLiteral("de-DE")}, "en", false},
        ChoiceCase{"RequestedNotShippedIsEnglishAndSaid", "fr", {QStringLiteral("de")}, "en", true},
        ChoiceCase{"SystemFirstShipped",
                   "",
                   {QStringLiteral("fr-FR"), QStringLiteral("es-ES")},
                   "es",
                   false},
        ChoiceCase{"SystemEnglishBeforeAShippedOne",
                   "",
                   {QStringLiteral("en-GB"), QStringLiteral("de")},
                   "en",
                   false},
        ChoiceCase{"NothingShippedIsEnglish", "", {QStringLiteral("ja-JP")}, "en", false},
        ChoiceCase{"NoSystemLanguage", "", {}, "en", false}),
    [](const auto& info) { return std::string(info.param.name); });

class LanguageInstalled : public ::testing::Test {
  protected:
    // A translator installed on the application acts for the whole process, so one left behind
    // would change the texts seen by later tests. The search covers translators that are children
    // of the application object.
    void TearDown() override {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    static QString data() { return qEnvironmentVariable("QX_DATA_DIR"); }
};

TEST_F(LanguageInstalled, TheShippedTranslationsAreFound) {
    EXPECT_EQ(qx::shippedLanguages(data()),
              (QStringList{QStringLiteral("de"), QStringLiteral("es")}));
}

TEST_F(LanguageInstalled, GermanTranslatesTheSuiteAndQtsOwnButtonsAndKeepsEnglishWhereItHasNone) {
    ASSERT_TRUE(qx::installLanguage(*QCoreApplication::instance(), QStringLiteral("de"), data()));
    EXPECT_EQ(QCoreApplication::translate("qx::LauncherWindow", "E&xit"),
              QStringLiteral("&Beenden"));
    // Made after the installation, so its standard button can take the German caption. The
    // ampersand is stripped because the place of the access key does not matter here.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("qx::LauncherWindow", "No such text anywhere"),
              QStringLiteral("No such text anywhere"));
}

TEST_F(LanguageInstalled, SpanishAndEnglish) {
    ASSERT_TRUE(qx::installLanguage(*QCoreApplication::instance(), QStringLiteral("es"), data()));
    EXPECT_EQ(QCoreApplication::translate("qx::SimulationWindow", "&Help"),
              QStringLiteral("A&yuda"));
    // Called by hand so that no Spanish translator is left to answer the English lookup below. The
    // framework calls it again after the test.
    TearDown();
    ASSERT_TRUE(qx::installLanguage(*QCoreApplication::instance(), QStringLiteral("en"), data()));
    EXPECT_EQ(QCoreApplication::translate("qx::SimulationWindow", "&Help"),
              QStringLiteral("&Help"));
    EXPECT_FALSE(qx::installLanguage(*QCoreApplication::instance(), QStringLiteral("xx"), data()));
}

} // namespace
