// The launcher in German and Spanish: its title, the simulations' captions and its own
// buttons translated, with distinct access keys.
#include "built_translation.h"
#include "fake_services.h"
#include "launcher_window.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// The expected texts are UTF-8 and keep their ampersands, so a moved access key fails the
// comparison too.
struct LauncherCase {
    const char* language;
    const char* title;
    const char* moonLander; // cmdChoice_4
    const char* exit;
    const char* help;
};

class LauncherLanguage : public ::testing::TestWithParam<LauncherCase> {};

// A missing button gives a text such as "(no cmdExit)", so the comparison fails with the name in
// its message instead of following a null pointer.
QString buttonText(const QWidget& w, const QString& name) {
    auto* b = w.findChild<QAbstractButton*>(name);
    return b ? b->text() : QStringLiteral("(no %1)").arg(name);
}

TEST_P(LauncherLanguage, TitleCaptionsAndButtonsAreTranslatedWithDistinctKeys) {
    const LauncherCase& c = GetParam();
    // Declared before the window, so the translation is in place while the window is constructed
    // and is destroyed after it.
    qx::test::BuiltTranslation language(QString::fromLatin1(c.language));
    ASSERT_TRUE(language.loaded());
    qx::test::FakeEnvironment env;
    QTemporaryDir dir;
    qx::LauncherWindow w(env.services(), env.settings, dir.filePath(QStringLiteral("quorx4.ini")),
                         {});
    EXPECT_EQ(w.windowTitle().toStdString(), c.title);
    EXPECT_EQ(buttonText(w, QStringLiteral("cmdChoice_4")).toStdString(), c.moonLander);
    EXPECT_EQ(buttonText(w, QStringLiteral("cmdExit")).toStdString(), c.exit);
    EXPECT_EQ(buttonText(w, QStringLiteral("cmdHelp")).toStdString(), c.help);
    std::set<QChar> keys;
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        const QString text = b->text();
        // For "A&yuda" `amp` is 1 and the key is "y". A text without an ampersand, or with its
        // first one at the very end, has no key and is skipped. Lower-casing makes "&B" and "&b"
        // clash, which `insert` reports through `second`.
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= text.size()) continue;
        EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second) << text.toStdString();
    }
    // This also requires the simulation captions to carry no access key, since every button in the
    // window was searched.
    EXPECT_EQ(keys.size(), 2u); // Exit and Help
}

INSTANTIATE_TEST_SUITE_P(Languages, LauncherLanguage,
                         ::testing::Values(LauncherCase{"de", "Quorvex, Version 4.0",
                                                        "Mondlandefähre", "&Beenden", "&Hilfe"},
                                           LauncherCase{"es", "Quorvex, versión 4.0",
                                                        "Módulo lunar", "&Salir", "A&yuda"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
