// The help viewer in German and Spanish: its title and buttons read as the help files'
// contents page names them, with distinct access keys.
#include "built_translation.h"
#include "help_window.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <set>

namespace {

// Opens a HelpWindow under each translation and compares its title and three button captions with
// fixed strings, then checks that no two buttons share an access key. The translation object is
// created before the window and destroyed after it, so the window is built and read while the
// translation is in place.
struct ViewerCase {
    const char* language;
    const char* title;
    const char* contents;
    const char* back;
    const char* close;
};

class HelpViewerLanguage : public ::testing::TestWithParam<ViewerCase> {};

// A missing button yields a text such as "(no cmdBack)", so the comparison fails with a readable
// message instead of following a null pointer.
QString buttonText(const qx::HelpWindow& w, const char* name) {
    auto* b = w.findChild<QPushButton*>(QLatin1String(name));
    return b ? b->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

TEST_P(HelpViewerLanguage, TitleAndButtonsAreTranslatedWithDistinctKeys) {
    const ViewerCase& c = GetParam();
    qx::test::BuiltTranslation language(QString::fromLatin1(c.language));
    ASSERT_TRUE(language.loaded());
    qx::HelpWindow w;
    EXPECT_EQ(w.windowTitle().toStdString(), c.title);
    EXPECT_EQ(buttonText(w, "cmdContents").toStdString(), c.contents);
    EXPECT_EQ(buttonText(w, "cmdBack").toStdString(), c.back);
    EXPECT_EQ(buttonText(w, "cmdClose").toStdString(), c.close);
    std::set<QChar> keys;
    for (const char* name : {"cmdContents", "cmdBack", "cmdClose"}) {
        const QString text = buttonText(w, name);
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // Without an '&' indexOf gives -1, and amp + 1 would then pick the first letter as if it
        // were the key.
        ASSERT_GE(amp, 0) << name;
        // insert reports false in second when the key is already in the set. Lower case makes 'S'
        // and 's' the same key; the German captions give i, z and s.
        EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpViewerLanguage,
    ::testing::Values(ViewerCase{"de", "Quorvex-Hilfe", "&Inhalt", "&Zurück", "&Schließen"},
                      ViewerCase{"es", "Ayuda de Quorvex", "&Índice", "&Atrás", "&Cerrar"}),
    [](const auto& info) { return std::string(info.param.language); });

} // namespace
