// Data out of the Probability pages: what "Save Data as CSV" writes for a short fixed run
// on each page, periods whatever the locale, and the menu reached from the keyboard
// writing its file into the base folder.
#include "csv_menu.h"
#include "paths.h"
#include "probability_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>

namespace qx::test {
namespace {

// One short run on one page and the table it should give. The page number picks the tab, the start
// button and the table, so all three must keep the same order.
struct CsvRow {
    const char* name;
    int page;
    const char* timer;
    int ticks;
    std::vector<std::string> header;
    size_t rows;
    std::vector<std::string> first; // empty: not checked (random)
    std::string lastValue;          // the last row's first field
    // Test names show the row name instead of the row's bytes.
    friend void PrintTo(const CsvRow& row, std::ostream* os) { *os << row.name; }
};

class PageCsv : public ProbabilityWindowTest, public ::testing::WithParamInterface<CsvRow> {
  protected:
    // Page 3, the toothpicks, is handled by the default branch, as is any number not listed.
    CsvTable table(int page) const {
        switch (page) {
        case 0:
            return window->coinPage()->csvTable();
        case 1:
            return window->marblePage()->csvTable();
        case 2:
            return window->dicePage()->csvTable();
        default:
            return window->toothpickPage()->csvTable();
        }
    }
};

// The run lengths are set before open() so that a handful of ticks is enough. The table is then
// read straight from the page, without a file.
TEST_P(PageCsv, HoldsThePagesNumbersForAShortRun) {
    const CsvRow& row = GetParam();
    env.settings["probability"]["probFlips"] = 5;
    env.settings["probability"]["probRolls"] = 4;
    env.settings["probability"]["probToothpicks"] = 10;
    open();
    showPage(row.page);
    // Indexed by page number, in the same order as the cases in table().
    const char* start[] = {"cmdFlip", "cmdDropBall", "cmdRollDice", "cmdDrop"};
    click(start[row.page]);
    tick(row.timer, row.ticks);
    const CsvTable t = table(row.page);
    EXPECT_EQ(t.header, row.header);
    // Must stop the test on a mismatch, because front() and back() below need at least one row.
    ASSERT_EQ(t.rows.size(), row.rows);
    if (!row.first.empty()) {
        EXPECT_EQ(t.rows.front(), row.first);
    }
    EXPECT_EQ(t.rows.back().front(), row.lastValue);
    // Each row needs as many fields as the header, or the columns would shift in the file.
    for (const auto& r : t.rows)
        EXPECT_EQ(r.size(), row.header.size());
}

// Row counts follow from the outcomes: three coins give 0 to 3 heads, so 4 rows, and dice totals
// ending at 12 over 11 rows start at 2. The toothpicks give one row for each of the 10 drops.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageCsv,
    ::testing::Values(
        // Three coins, five tosses: k = 0 is expected 5/8 = 0.625 -> 1 time.
        CsvRow{
            "coins", 0, "timFlip", 5, {"heads", "actual (tosses)", "theory (tosses)"}, 4, {}, "3"},
        // No marble has landed after two steps: every bin 0 of 0.
        CsvRow{"marbles",
               1,
               "timDropBall",
               2,
               {"bin", "actual (marbles)", "theory (marbles)"},
               6,
               {"1", "0", "0"},
               "6"},
        CsvRow{"dice",
               2,
               "timRoll",
               4,
               {"dice total", "actual (rolls)", "theory (rolls)"},
               11,
               {},
               "12"},
        CsvRow{"toothpicks",
               3,
               "timDrop",
               10,
               {"drop", "x1 (px)", "y1 (px)", "x2 (px)", "y2 (px)", "crossed", "crossings", "2D/C"},
               10,
               {},
               "10"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tosses are random but their sum is not, so only the sum of the actual column is checked. The
// theory is 5 tosses times 1, 3, 3 and 1 eighths. Rounded one by one these add up to 6, so that
// column is not expected to sum to 5.
TEST_F(ProbabilityWindowTest, CoinTotalsInTheCsvAddUpToTheTossesAndTheoryIsRounded) {
    env.settings["probability"]["probFlips"] = 5;
    open();
    showPage(0);
    click("cmdFlip");
    tick(QStringLiteral("timFlip"), 5);
    const CsvTable t = window->coinPage()->csvTable();
    int actual = 0;
    for (const auto& r : t.rows)
        actual += std::stoi(r[1]);
    EXPECT_EQ(actual, 5);
    const std::vector<std::string> theory = {"1", "2", "2", "1"}; // 0.625, 1.875, 1.875, 0.625
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(t.rows[k][2], theory[k]) << k;
}

TEST_F(ProbabilityWindowTest, ToothpickEstimatesUseAPeriodWhateverTheLocale) {
    // A default-constructed QLocale takes the current default, which is kept here to be put back
    // later.
    const QLocale before;
    // German writes a decimal comma, which in a CSV file would also split the number into two
    // fields.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    env.settings["probability"]["probToothpicks"] = 20;
    open();
    click("cmdDrop");
    tick(QStringLiteral("timDrop"), 20);
    const CsvTable t = window->toothpickPage()->csvTable();
    // Restored before the first assertion, since a failing ASSERT leaves the test at once and
    // later tests would run with the German default.
    QLocale::setDefault(before);
    ASSERT_EQ(t.rows.size(), 20u);
    const std::string& estimate = t.rows.back().back();
    // The last field of the last row must be the very text the model gives for its estimate.
    EXPECT_EQ(estimate, window->toothpickPage()->model().piText()) << estimate;
    EXPECT_EQ(estimate.find(','), std::string::npos);
}

TEST_F(ProbabilityWindowTest, TheCoinPlotsMenuSavesTheTableInTheBaseFolder) {
    QTemporaryDir dir;
    // The base path is shared by the whole process, so the old one is kept and put back before any
    // assertion can end the test.
    const QString base = BasePath();
    setBasePath(dir.path());
    open();
    showPage(0);
    auto* plot = find<QWidget>("picCoin_1");
    // Entry 0 of the plot's menu writes the file while the base path still points to the temporary
    // folder, which is removed with dir at the end.
    chooseMenuEntry(plot, 0);
    setBasePath(base);
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.csv")});
    ASSERT_EQ(files.size(), 1);
    // Only the start of the name is fixed here, so the folder is searched by pattern rather than
    // for one exact name.
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("Probability Coins ")));
    QFile f(QDir(dir.path()).filePath(files[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // No coins were flipped, so the row for 0 heads holds zeros for both actual and theory. The
    // file is opened without QIODevice::Text, which would turn the CR LF line ends into plain LF.
    EXPECT_TRUE(f.readAll().startsWith("heads,actual (tosses),theory (tosses)\r\n0,0,0\r\n"));
}

} // namespace
} // namespace qx::test
