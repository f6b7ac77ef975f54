// What "Save Data as CSV" on the Pendulum plots holds for a short run: the samples in
// degrees, one row per tick after the release, periods as decimal points everywhere.
#include "legacy_pi.h"
#include "pendulum_window_fixture.h"

#include <QLocale>

namespace qx::test {
namespace {

using PendulumCsv = PendulumWindowTest;

TEST_F(PendulumCsv, SamplesOfAShortRun) {
    QLocale::setDefault(QLocale(QLocale::German)); // a decimal comma must not leak in
    open();
    EXPECT_TRUE(window->samplesTable().rows.empty()); // nothing before a run
    click("cmdStart");
    ticks(3);
    click("cmdExit"); // Stop
    const CsvTable t = window->samplesTable();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(t.header,
              (std::vector<std::string>{"time (s)", "angle (deg)", "angular speed (deg/s)"}));
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows.front(), (std::vector<std::string>{"0.00", "30.000", "0.000"}));
    const PendulumSample& last = window->model().samples().back();
    EXPECT_EQ(t.rows.back()[0], "0.30");
    EXPECT_NEAR(std::stod(t.rows.back()[1]), last.theta / kLegacyDegToRad, 5e-4);
    EXPECT_NEAR(std::stod(t.rows.back()[2]), last.omega / kLegacyDegToRad, 5e-4);
    EXPECT_LT(std::stod(t.rows.back()[1]), 30.0); // it has swung down
    EXPECT_LT(std::stod(t.rows.back()[2]), 0.0);
    for (const auto& row : t.rows)
        for (const std::string& field : row)
            EXPECT_EQ(field.find(','), std::string::npos) << field;
}

TEST_F(PendulumCsv, BothPlotsOfferTheMenuFromTheKeyboard) {
    open();
    for (const char* name : {"picAngle", "picPhase"}) {
        PictureBox* plot = picture(name);
        EXPECT_TRUE(plot->focusPolicy() & Qt::TabFocus) << name;
        EXPECT_EQ(plot->contextMenuPolicy(), Qt::CustomContextMenu) << name;
    }
}

} // namespace
} // namespace qx::test
