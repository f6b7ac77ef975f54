// The Water Wheel's charts save their series as CSV from their context menu: the run's
// chart steps in the window's units, with periods whatever the locale.
#include "wheel_window_fixture.h"

#include "csv_menu.h"

#include "paths.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace qx::test {
namespace {

// Runs the wheel for a counted number of ticks, saves a chart's table through the chart's context
// menu and compares the lines that come back with fixed text. SetUp points the base path at a
// temporary folder, and TearDown puts back that path and the C locale, so neither reaches a later
// test. saveFrom returns the saved lines for the chart it is given, and both tests judge the run
// by them. The values compared depend on the fixture's settings, so a change there changes the
// expected rows.
class WheelDataExport : public WheelWindowTest {
  protected:
    void SetUp() override {
        WheelWindowTest::SetUp();
        savedBase_ = BasePath();
        setBasePath(folder_.path());
    }
    void TearDown() override {
        setBasePath(savedBase_);
        QLocale::setDefault(QLocale::c());
    }
    QStringList saveFrom(const char* chart) {
        return test::saveCsvThroughMenu(picture(chart), folder_.path(),
                                        QStringLiteral("Water Wheel 20"));
    }

    QTemporaryDir folder_;
    QString savedBase_;
};

struct ExportCase {
    const char* name;
    int units;
    const char* chart;
    const char* header;
    const char* first;
    const char* last;
};

class WheelDataExportRows : public WheelDataExport,
                            public ::testing::WithParamInterface<ExportCase> {};

TEST_P(WheelDataExportRows, HoldOneRowPerChartStepFromStart) {
    const ExportCase& c = GetParam();
    // The units go into the store before open(), because the window takes its settings as it
    // opens.
    env.settings["waterwheel"]["wheelUnits"] = static_cast<std::int16_t>(c.units);
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma must not leak in
    open();
    click("cmdStart");
    flowUp(10);
    ticks(20);
    const QStringList lines = saveFrom(c.chart);
    // This is an assertion because the lines indexed below must exist.
    ASSERT_EQ(lines.size(), 21) << "a header and twenty steps of 0.1 s";
    EXPECT_EQ(lines.front().toStdString(), c.header);
    EXPECT_EQ(lines[1].toStdString(), c.first);
    EXPECT_EQ(lines.back().toStdString(), c.last);
    // A save that worked reports once, with an information box. A warning would change the kind,
    // and a second box the count.
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, DialogRecord::Information);
}

// Both cases describe the same run, so the inch rows are the metric ones divided by 2.54: 49.99 cm
// gives 19.68 in, and 0.40 cm gives 0.16 in. The speed column is the same in both.
INSTANTIATE_TEST_SUITE_P(
    Charts, WheelDataExportRows,
    ::testing::Values(ExportCase{"MetricFromTheSpeedChart", 1, "picSpeed",
                                 "time (s),speed (deg/s),height of can 1 (cm),level of can 1 (cm),"
                                 "level of can 2 (cm),level of can 3 (cm),level of can 4 (cm)",
                                 "0.1,0.0,49.99,0.04,0.00,0.00,0.00",
                                 "2.0,1.5,49.96,0.40,0.00,0.00,0.00"},
                      ExportCase{"UsInchesFromTheLevelChart", 0, "picLevel",
                                 "time (s),speed (deg/s),height of can 1 (in),level of can 1 (in),"
                                 "level of can 2 (in),level of can 3 (in),level of can 4 (in)",
                                 "0.1,0.0,19.68,0.02,0.00,0.00,0.00",
                                 "2.0,1.5,19.67,0.16,0.00,0.00,0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelDataExport, ARestartBeginsTheTableAgain) {
    open();
    click("cmdStart");
    flowUp(10);
    ticks(5);
    click("cmdStart"); // Restart
    ticks(3);
    const QStringList lines = saveFrom("picHeight");
    // Three steps and a header make four lines. Had the five steps before the restart been kept,
    // there would be nine.
    ASSERT_EQ(lines.size(), 4);
    // The clock starts again with the table, so the first row is not 0.6.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("0.1,"))) << lines[1].toStdString();
}

} // namespace
} // namespace qx::test
