// What "Save Data as CSV" on the trajectory plot holds for a short flight: the start and
// every step, in the units the panel shows.
#include "fake_services.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qx {
namespace {

struct CsvCase {
    const char* name;
    int units;
    std::vector<std::string> header;
    std::vector<std::string> last; // after two steps with one left burst between them
};

void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class LanderCsv : public ::testing::TestWithParam<CsvCase> {
  protected:
    test::FakeEnvironment env;
};

TEST_P(LanderCsv, FlightSoFarInTheUnitsShown) {
    const CsvCase& c = GetParam();
    env.settings["lander"]["landerLevel"] = LevelJunior;
    env.settings["lander"]["landerUnits"] = static_cast<std::int16_t>(c.units);
    LanderWindow window(env.context());
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("btnStart"))->click();
    window.timer1Tick();
    window.findChild<QPushButton*>(QStringLiteral("btnLeft"))->click();
    window.timer1Tick();
    const CsvTable t = window.flightTable();
    EXPECT_EQ(t.header, c.header);
    ASSERT_EQ(t.rows.size(), 3u); // the start and two steps
    EXPECT_EQ(t.rows.front()[0], "0.0");
    EXPECT_EQ(t.rows.front()[3], "0.0");
    EXPECT_EQ(t.rows.front()[5], "100");
    EXPECT_EQ(t.rows.back(), c.last);
    // The same numbers the panel shows.
    EXPECT_EQ(QString::fromStdString(t.rows.back()[1]),
              window.findChild<QLabel*>(QStringLiteral("lblElevation"))->text().trimmed());
    EXPECT_EQ(QString::fromStdString(t.rows.back()[4]),
              window.findChild<QLabel*>(QStringLiteral("lblLateral"))->text().trimmed());
}

// Two steps from rest: gravity 0.3 then 0.66 px per step (0.96 m/s, 3.1 ft/s), one left
// burst of 0.4; 567 px up after the first step's one-pixel move; the seeded pad 449 px
// to the right.
INSTANTIATE_TEST_SUITE_P(
    Units, LanderCsv,
    ::testing::Values(CsvCase{"metric",
                              1,
                              {"time (s)", "altitude (m)", "position (m)", "altitude speed (m/s)",
                               "position speed (m/s)", "fuel (%)"},
                              {"1.0", "567", "-449", "-1.0", "0.4", "100"}},
                      CsvCase{"us",
                              0,
                              {"time (s)", "altitude (ft)", "position (ft)",
                               "altitude speed (ft/s)", "position speed (ft/s)", "fuel (%)"},
                              {"1.0", "1860", "-1473", "-3.1", "1.3", "100"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qx
