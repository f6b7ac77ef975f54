// The Probability window in German and Spanish: the captions its models hand out, the
// coins' letters, the controls its pages share, the printed reports with their tables
// centred under translated titles, access keys that stay unique on every page, and the
// files that read the same in every language.
#include "csv_menu.h"
#include "paths.h"
#include "probability_language.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QTemporaryDir>
#include <map>
#include <ostream>
#include <set>

namespace qx::test {
namespace {

struct LanguageRow {
    const char* name;
    const char* code;
    const char* noFlips;    // the coin table's frame before the first toss
    const char* threeFlips; // and after three
    const char* noMarbles;  // the marble table's frame before the first landing
    const char* oneMarble;  // and after one
    const char* heads;      // the letter on a coin showing heads
    const char* tails;      // and on one showing tails
    const char* actual;     // the plots' legend
    const char* theory;
    const char* clear; // the coin and dice pages' buttons
    const char* print;
    const char* pause; // a start button during a run
    friend void PrintTo(const LanguageRow& row, std::ostream* os) { *os << row.name; }
};

const LanguageRow kGerman{
    "German", "de", "Würfe bisher: 0", "Würfe bisher: 3", "Murmeln bisher: 0", "Murmeln bisher: 1",
    "K",      "Z",  "Gezählt",         "Erwartet",        "&Löschen",          "&Drucken",
    "&Pause"};
const LanguageRow kSpanish{"Spanish",
                           "es",
                           "Lanzamientos: 0",
                           "Lanzamientos: 3",
                           "Canicas caídas: 0",
                           "Canicas caídas: 1",
                           "C",
                           "X",
                           "Real",
                           "Teoría",
                           "&Borrar",
                           "&Imprimir",
                           "&Pausa"};

class InLanguage : public ProbabilityLanguageTest,
                   public ::testing::WithParamInterface<LanguageRow> {
  protected:
    void SetUp() override {
        ProbabilityLanguageTest::SetUp();
        speak(QString::fromUtf8(GetParam().code));
    }
    QString caption(const QString& frame) const { return find<QGroupBox>(frame)->title(); }
};

TEST_P(InLanguage, TheTableFramesCountInTheLanguage) {
    const LanguageRow& row = GetParam();
    env.settings["probability"]["probFlips"] = 3;
    open();
    EXPECT_EQ(coinCaption(), QString::fromUtf8(row.noFlips));
    EXPECT_EQ(caption("fraMarbles"), QString::fromUtf8(row.noMarbles));
    showPage(ProbabilityWindow::Coins);
    click("cmdFlip");
    tick(QStringLiteral("timFlip"), 3);
    EXPECT_EQ(coinCaption(), QString::fromUtf8(row.threeFlips));
    showPage(ProbabilityWindow::Marbles);
    click("cmdDropBall");
    tick(QStringLiteral("timDropBall"), 7); // six steps down, then the landing counts
    EXPECT_EQ(caption("fraMarbles"), QString::fromUtf8(row.oneMarble));
}

TEST_P(InLanguage, EachCoinShowsTheLetterOfItsSide) {
    const LanguageRow& row = GetParam();
    env.settings["probability"]["probCoins"] = 5;
    open();
    showPage(ProbabilityWindow::Coins);
    click("cmdFlip");
    tick(QStringLiteral("timFlip"), 1);
    const CoinExperiment& coins = window->coinPage()->model();
    for (int place = 0; place < 5; ++place) {
        const bool heads = coins.face(place) == CoinFace::Heads;
        EXPECT_EQ(text(QStringLiteral("lblHorT_%1").arg(place)),
                  QString::fromUtf8(heads ? row.heads : row.tails))
            << place;
    }
}

TEST_P(InLanguage, TheCoinAndDicePagesSharedControlsSpeakIt) {
    const LanguageRow& row = GetParam();
    open();
    // Each page has its own legend; both come from one place.
    const auto legends = window->findChildren<QLabel*>(QStringLiteral("lblLegendActual"));
    ASSERT_EQ(legends.size(), 2);
    for (QLabel* legend : legends)
        EXPECT_EQ(legend->text(), QString::fromUtf8(row.actual));
    for (QLabel* legend : window->findChildren<QLabel*>(QStringLiteral("lblLegendTheory")))
        EXPECT_EQ(legend->text(), QString::fromUtf8(row.theory));
    for (const char* name : {"cmdClearCoin", "cmdClearDice"})
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(row.clear)) << name;
    for (const char* name : {"cmdPrintCoin", "cmdPrintDice"})
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(row.print)) << name;
    showPage(ProbabilityWindow::Coins);
    click("cmdFlip");
    EXPECT_EQ(button("cmdFlip")->text(), QString::fromUtf8(row.pause));
}

// The access key of every button on a page, idle and during a run (when the start
// button reads Pause), must lead to one button only.
TEST_P(InLanguage, EveryPagesAccessKeysAreItsOwn) {
    open();
    const char* starts[] = {"cmdFlip", "cmdDropBall", "cmdRollDice", "cmdDrop"};
    for (int page = 0; page < 4; ++page) {
        showPage(page);
        for (bool running : {false, true}) {
            if (running) click(starts[page]);
            std::map<QKeySequence, QString> keys;
            QWidget* shown = window->tabs()->widget(page);
            for (QAbstractButton* b : shown->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(shown)) continue;
                const QKeySequence key = QKeySequence::mnemonic(b->text());
                if (key.isEmpty()) continue;
                const auto [at, isNew] = keys.emplace(key, b->text());
                EXPECT_TRUE(isNew)
                    << "page " << page << (running ? ", running: " : ": ")
                    << b->text().toStdString() << " and " << at->second.toStdString();
            }
            EXPECT_GE(keys.size(), running ? 3u : 4u) << page;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::Values(kGerman, kSpanish),
                         [](const auto& info) { return std::string(info.param.name); });

class GermanReport : public ProbabilityLanguageTest {
  protected:
    void SetUp() override {
        ProbabilityLanguageTest::SetUp();
        speak(QStringLiteral("de"));
    }
    const RecorderSurface& page() const { return *env.print.jobs.at(0).surface; }
    // The texts drawn, without the blank separators between column titles.
    std::vector<DrawOp> texts() const {
        std::vector<DrawOp> out;
        for (const auto& op : page().ops(DrawOp::Text))
            if (!op.text.trimmed().isEmpty()) out.push_back(op);
        return out;
    }
    // The x at which `value` is centred on the end of `prefix`.
    double centredX(double x0, const QString& prefix, const QString& value) const {
        return x0 + page().textWidth(prefix) - 0.5 * page().textWidth(value);
    }
};

TEST_F(GermanReport, TheCoinTablesNumbersAreCentredUnderTheGermanTitles) {
    open();
    showPage(ProbabilityWindow::Coins);
    click("cmdPrintCoin");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    EXPECT_EQ(env.dialogs.shown.at(0).title, QString::fromUtf8("Münzen-Ergebnisse drucken"));
    const auto t = texts();
    ASSERT_GE(t.size(), 9u);
    EXPECT_TRUE(t[0].text.startsWith(QString::fromUtf8("Wahrscheinlichkeit")))
        << t[0].text.toStdString();
    EXPECT_EQ(t[1].text, QString::fromUtf8("MÜNZEN:"));
    EXPECT_EQ(t[2].text, QString::fromUtf8("Münzen: 3, Würfe: 0"));
    EXPECT_EQ(t[3].text, QString::fromUtf8("Anzahl Kopf"));
    EXPECT_EQ(t[4].text, QString::fromUtf8("Gezählt"));
    EXPECT_EQ(t[5].text, QString::fromUtf8("Erwartet"));
    // The first row: 0 heads, counted 0, expected 0.
    const QStringList prefixes = {QString::fromUtf8("Anzahl"),
                                  QString::fromUtf8("Anzahl Kopf   Gezä"),
                                  QString::fromUtf8("Anzahl Kopf   Gezählt   Erwa")};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(t[6 + c].text, " 0") << c;
        EXPECT_DOUBLE_EQ(t[6 + c].a.x(), centredX(225, prefixes[c], QStringLiteral(" 0"))) << c;
    }
}

TEST_F(GermanReport, TheDiceTablesSecondBlockFollowsTheGermanTitles) {
    env.settings["probability"]["probDice"] = 1; // totals 1..3 left, 4..6 right
    open();
    showPage(ProbabilityWindow::Dice);
    click("cmdPrintDice");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    const auto t = texts();
    ASSERT_GE(t.size(), 9u);
    EXPECT_EQ(t[1].text, QString::fromUtf8("WÜRFEL:"));
    EXPECT_EQ(t[2].text, QString::fromUtf8("Würfel: 1, Würfe: 0"));
    const double x1 =
        100 + page().textWidth(QString::fromUtf8("Augensumme   Gezählt   Erwartet   "));
    // The total 4 opens the second block, centred under its "Augensumme".
    bool found = false;
    for (const DrawOp& op : t)
        if (op.text == " 4" && op.a.x() > x1) {
            found = true;
            EXPECT_DOUBLE_EQ(op.a.x(),
                             centredX(x1, QString::fromUtf8("Augens"), QStringLiteral(" 4")));
        }
    EXPECT_TRUE(found);
}

TEST_F(ProbabilityLanguageTest, FilesAndTheirNamesReadTheSameInEveryLanguage) {
    speakMarked();
    open();
    // The window does speak the stand-in language.
    EXPECT_EQ(button("cmdFlip")->text(), QStringLiteral("<&Flip Coins>"));
    const std::vector<std::string> coins = {"heads", "actual (tosses)", "theory (tosses)"};
    EXPECT_EQ(window->coinPage()->csvTable().header, coins);
    const std::vector<std::string> dice = {"dice total", "actual (rolls)", "theory (rolls)"};
    EXPECT_EQ(window->dicePage()->csvTable().header, dice);
    const std::vector<std::string> marbles = {"bin", "actual (marbles)", "theory (marbles)"};
    EXPECT_EQ(window->marblePage()->csvTable().header, marbles);
    const std::vector<std::string> picks = {"drop",    "x1 (px)", "y1 (px)",   "x2 (px)",
                                            "y2 (px)", "crossed", "crossings", "2D/C"};
    EXPECT_EQ(window->toothpickPage()->csvTable().header, picks);

    QTemporaryDir dir;
    const QString base = BasePath();
    setBasePath(dir.path());
    showPage(ProbabilityWindow::Coins);
    const QStringList lines = saveCsvThroughMenu(find<QWidget>("picCoin_1"), dir.path(),
                                                 QStringLiteral("Probability Coins "));
    setBasePath(base);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("heads,actual (tosses),theory (tosses)"));

    const char* prints[] = {"cmdPrintCoin", "cmdPrintBall", "cmdPrintDice"};
    const char* names[] = {"Probability Coins", "Probability Marbles", "Probability Dice"};
    for (int i = 0; i < 3; ++i) {
        showPage(i);
        click(prints[i]);
        ASSERT_EQ(env.print.jobs.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(env.print.jobs.back().name, QString::fromUtf8(names[i]));
    }
}

} // namespace
} // namespace qx::test
