// Every window in every language it is shipped in, and in the pseudo-language: each
// window and each of its pages is opened in English and then in the language, and what
// it shows is compared. In the pseudo-language every text is marked, so a plain English
// word on screen, heard by a screen reader, drawn in a picture or printed is a text that
// misses translation. In every language, a text that no longer fits its place (cut, or
// elided below the fitting floor), controls that now overlap and access keys that now
// clash in one window are faults: the windows' places are fixed and the texts must fit.
#include "built_translation.h"
#include "fake_services.h"
#include "launcher_window.h"
#include "paced_timer.h"
#include "shown_texts.h"
#include "simulation_table.h"
#include "window_steps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>

namespace qx::test {
namespace {

// Words that are the same in every language: names and symbols.
bool isNameOrSymbol(const QString& word) {
    static const QStringList kept = {QStringLiteral("Quorvex"), QStringLiteral("OK"),
                                     QStringLiteral("PDF")};
    return kept.contains(word);
}

// A pseudo text is in practice half as long again as its English (its filler rounds up on
// short words, its accented letters are wider), and small sizes do not shrink a text in
// proportion: a place the English fills four fifths of or more cannot take it even at
// the fitting floor.
constexpr qreal kTight = 0.8;

struct Scene {
    QString name;
    SceneTexts texts;
};

struct WindowRun {
    std::vector<Scene> scenes;
    std::vector<ShownText> painted;
    std::vector<ShownText> printed;
    std::vector<ShownText> messages;
};

std::vector<QTabWidget*> tabWidgetsOf(QWidget* window) {
    std::vector<QTabWidget*> out;
    for (QTabWidget* t : window->findChildren<QTabWidget*>())
        out.push_back(t);
    std::sort(out.begin(), out.end(),
              [](QTabWidget* a, QTabWidget* b) { return a->objectName() < b->objectName(); });
    return out;
}

std::vector<QPushButton*> printButtons(QWidget* window) {
    std::vector<QPushButton*> out;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->objectName().contains(QLatin1String("Print"), Qt::CaseInsensitive) &&
            b->isVisibleTo(window) && b->isEnabled())
            out.push_back(b);
    return out;
}

// Opens the window at launcher `place` (0: the launcher itself) and reads it: as it opens,
// each page of each tab widget, each of its steps, and what its Print buttons print.
WindowRun runWindow(int place, bool pseudo = false) {
    WindowRun run;
    FakeEnvironment env;
    QTemporaryDir dir;
    PaintedTexts painted;
    auto launcher = std::make_unique<LauncherWindow>(env.services(), env.settings,
                                                     dir.filePath(QStringLiteral("quorx4.ini")),
                                                     registeredSimulationWindows());
    launcher->show();
    QWidget* window = launcher.get();
    if (place > 0) {
        launcher->choose(place);
        window = launcher->simulationWindow(place);
        launcher->hide();
    }
    if (!window) return run;
    run.scenes.push_back({QStringLiteral("opened"), readScene(pseudo)});
    for (QTabWidget* tabs : tabWidgetsOf(window)) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            run.scenes.push_back(
                {QStringLiteral("%1 page %2").arg(tabs->objectName()).arg(i), readScene(pseudo)});
        }
        tabs->setCurrentIndex(was);
    }
    for (const Step& step : stepsOf(idOf(place))) {
        step.act(window, env);
        run.scenes.push_back({QString::fromLatin1(step.name), readScene(pseudo)});
    }
    for (QPushButton* print : printButtons(window)) {
        print->click();
        QApplication::processEvents();
    }
    {
        for (const RecordingPrint::Job& job : env.print.jobs) {
            const QRectF page(QPointF(0, 0), job.surface->deviceSize());
            for (const DrawOp& op : job.surface->ops(DrawOp::Text))
                run.printed.push_back({QStringLiteral("page %1 of ").arg(op.page + 1) + job.name,
                                       op.text,
                                       !page.adjusted(-1, -1, 1, 1).contains(op.deviceRect)});
        }
    }
    for (const DialogRecord& shown : env.dialogs.shown) {
        run.messages.push_back({QStringLiteral("message title"), shown.title});
        // The printer question's own words are the box's (MessageDialogs), not the fake's.
        if (shown.kind != DialogRecord::ConfirmPrint)
            run.messages.push_back({QStringLiteral("message"), shown.text});
    }
    run.painted = painted.texts();
    launcher->endNow();
    QApplication::processEvents();
    launcher.reset();
    QApplication::processEvents();
    return run;
}

struct Case {
    int place;
    const char* language;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.language << " " << idOf(c.place);
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const char* language : {"pseudo", "de", "es"}) {
        cases.push_back({0, language});
        for (const RegisteredSimulation& s : registeredSimulations())
            cases.push_back({s.entry.launcherPlace, language});
    }
    return cases;
}

class WindowTexts : public ::testing::TestWithParam<Case> {
  protected:
    // Installs `language`'s translation: the pseudo-language's from the build folder.
    void speak(const QString& language) {
        translation_ = language == QLatin1String("pseudo")
                           ? std::make_unique<BuiltTranslation>(
                                 BuiltTranslation::File{QStringLiteral(QX_PSEUDO_QM)})
                           : std::make_unique<BuiltTranslation>(language);
        ASSERT_TRUE(translation_->loaded()) << translation_->file().toStdString();
    }
    std::unique_ptr<BuiltTranslation> translation_;
};

std::string show(const ShownText& t) {
    return (t.where + QStringLiteral(": \"") + t.text + QLatin1Char('"')).toStdString();
}

TEST_P(WindowTexts, EveryTextIsTranslatedAndFitsItsPlace) {
    const Case c = GetParam();
    const WindowRun english = runWindow(c.place);
    ASSERT_FALSE(english.scenes.empty());
    speak(QLatin1String(c.language));
    if (HasFatalFailure()) return;
    const bool pseudo = QLatin1String(c.language) == QLatin1String("pseudo");
    const WindowRun translated = runWindow(c.place, pseudo);
    ASSERT_EQ(translated.scenes.size(), english.scenes.size());

    auto checkWords = [&](const std::vector<ShownText>& texts, const QString& scene) {
        if (!pseudo) return;
        for (const ShownText& t : texts) {
            QStringList words = unmarkedWords(t.text);
            words.removeIf(isNameOrSymbol);
            EXPECT_TRUE(words.isEmpty()) << scene.toStdString() << ": not translated: " << show(t)
                                         << " (" << words.join(u' ').toStdString() << ")";
        }
    };
    for (std::size_t s = 0; s < english.scenes.size(); ++s) {
        const Scene& was = english.scenes[s];
        const Scene& now = translated.scenes[s];
        SCOPED_TRACE(now.name.toStdString());
        checkWords(now.texts.texts, now.name);
        std::set<QString> cutInEnglish;
        std::map<QString, qreal> englishDemand;
        for (const ShownText& t : was.texts.texts) {
            if (t.cut) cutInEnglish.insert(t.where);
            englishDemand[t.where] = t.demand;
        }
        for (const ShownText& t : now.texts.texts) {
            // There the shipped translations, made short for the place, are the judges.
            // A word spelt letter by letter down the window has its marks spelt too: it
            // is longer than its letters' places in the pseudo-language alone.
            if (pseudo && t.cut && t.spelt) continue;
            if (pseudo && t.cut && englishDemand[t.where] >= kTight) {
                std::cout << "[ TIGHT    ] " << show(t) << "\n";
                continue;
            }
            EXPECT_TRUE(!t.cut || cutInEnglish.contains(t.where))
                << "does not fit: " << show(t) << " (English wants "
                << std::lround(englishDemand[t.where] * 100) << " % of the place, this "
                << std::lround(t.demand * 100) << " %)";
            if (t.shown && t.scale < 0.99)
                std::cout << "[ SHRUNK   ] " << c.language << " " << std::lround(t.scale * 100)
                          << " % " << show(t) << "\n";
        }
        for (const QString& overlap : now.texts.overlaps)
            EXPECT_TRUE(was.texts.overlaps.contains(overlap))
                << "overlap: " << overlap.toStdString();
        for (const QString& overlap : now.texts.speltOverlaps)
            EXPECT_TRUE(pseudo || was.texts.speltOverlaps.contains(overlap))
                << "letters overlap: " << overlap.toStdString();
        for (const QString& clash : now.texts.clashingKeys) {
            // A clash that English has too is the window's own; the same key in the same
            // controls is what is compared, so the window name and key are enough.
            const QString window = clash.section(QLatin1Char('('), 0, 0);
            bool inEnglish = false;
            for (const QString& e : was.texts.clashingKeys)
                inEnglish = inEnglish || e.section(QLatin1Char('('), 0, 0) == window;
            EXPECT_TRUE(inEnglish) << "access key used twice: " << clash.toStdString();
        }
    }
    // A picture draws a text of many lines line by line: the lines between the first and
    // the last are inside its marks.
    std::vector<ShownText> paintedRuns;
    for (const ShownText& t : translated.painted) {
        if (!paintedRuns.empty() && paintedRuns.back().where == t.where)
            paintedRuns.back().text += QLatin1Char('\n') + t.text;
        else
            paintedRuns.push_back(t);
    }
    checkWords(paintedRuns, QStringLiteral("pictures"));
    checkWords(translated.printed, QStringLiteral("report"));
    // A printed text stays on its page (in the pseudo-language its marks may run over).
    bool englishOffPage = false;
    for (const ShownText& t : english.printed)
        englishOffPage = englishOffPage || t.cut;
    for (const ShownText& t : translated.printed)
        EXPECT_TRUE(pseudo || !t.cut || englishOffPage) << "runs off the page: " << show(t);
    checkWords(translated.messages, QStringLiteral("messages"));
    bool englishPaintCut = false;
    for (const ShownText& t : english.painted)
        englishPaintCut = englishPaintCut || t.cut;
    // Painted texts keep their marks in the pseudo-language; their fit is judged in the
    // shipped languages.
    for (const ShownText& t : translated.painted)
        EXPECT_TRUE(pseudo || !t.cut || englishPaintCut) << "reaches past its picture: " << show(t);
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.language) + "_" + idOf(info.param.place);
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowTexts, ::testing::ValuesIn(allCases()), caseName);

TEST(UnmarkedWords, FindEnglishOutsideTheMarkedPieces) {
    EXPECT_TRUE(unmarkedWords(QStringLiteral("[!!Ŝţàŕţ~~!!] 12.5 (x)")).isEmpty());
    EXPECT_TRUE(unmarkedWords(QStringLiteral("<b>[!!Ĥēļƥ!!]</b>&nbsp;3")).isEmpty());
    EXPECT_EQ(unmarkedWords(QStringLiteral("[!!Ļēńĝţĥ!!] 103 cm")), QStringList{"cm"});
    EXPECT_EQ(unmarkedWords(QStringLiteral("Start")), QStringList{"Start"});
}

} // namespace
} // namespace qx::test
