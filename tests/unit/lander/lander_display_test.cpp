// The flight panel's texts in both unit systems.
#include "sims/lander/lander_display.h"
#include "sims/lander/lander_levels.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Checks landerReadout's five panel strings, the unit headings and the level table as plain
// functions, with no model or flight involved. Each ReadoutCase row passes its inputs straight
// through and compares the whole LanderReadout at once, so one wrong string fails the row.
// Vertical speed and lateral offset are given in the model's directions and expected with the sign
// turned round.
struct ReadoutCase {
    const char* name;
    int units;
    float simTime;
    int altitude, lateralOffset;
    float velX, velY;
    LanderReadout expected;
};

class LanderReadoutTable : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(LanderReadoutTable, Formats) {
    const ReadoutCase& c = GetParam();
    EXPECT_EQ(landerReadout(c.units, c.simTime, c.altitude, c.lateralOffset, c.velX, c.velY),
              c.expected);
}

// The feet rows convert first and round after: 568 becomes 1864 and 3.25 becomes 10.7. In metres,
// 3.25 shows as -3.3, so a tie rounds away from zero. A zero offset reads "Above", and an altitude
// of -4 shows as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, LanderReadoutTable,
    ::testing::Values(
        ReadoutCase{"MetricFalling",
                    1,
                    12.5f,
                    568,
                    120,
                    0.4f,
                    3.25f,
                    {"12.5 s", "568", "-3.3", "-120", "0.4"}},
        ReadoutCase{
            "UsFalling", 0, 0, 568, 120, 0.4f, 3.25f, {"0.0 s", "1864", "-10.7", "-394", "1.3"}},
        ReadoutCase{"PadToTheLeftIsPositive",
                    1,
                    0,
                    10,
                    -30,
                    -1.0f,
                    -0.5f,
                    {"0.0 s", "10", "0.5", "30", "-1.0"}},
        ReadoutCase{"AboveThePad", 0, 0, 10, 0, 0, 0, {"0.0 s", "33", "0.0", "Above", "0.0"}},
        ReadoutCase{
            "BelowGroundShowsZero", 0, 60, -4, 5, 0, 3.0f, {"60.0 s", "0", "-9.8", "-16", "0.0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanderHeadings, FollowTheUnits) {
    EXPECT_EQ(landerValueHeading(0), "Value (ft)");
    EXPECT_EQ(landerSpeedHeading(0), "Speed (ft/s)");
    EXPECT_EQ(landerValueHeading(1), "Value (m)");
    EXPECT_EQ(landerSpeedHeading(1), "Speed (m/s)");
}

// Level numbers outside 0 to 5 are pulled to the nearest end, so 9 reads as level 5 and -1 as
// level 0.
TEST(LanderLevels, CaptionsCostsAndClamping) {
    EXPECT_EQ(landerLevelCaption(0), "Auto-Pilot Level");
    EXPECT_EQ(landerLevelCaption(5), "Advanced Level");
    EXPECT_EQ(landerLevelCaption(9), "Advanced Level");
    EXPECT_EQ(landerLevelCaption(-1), "Auto-Pilot Level");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(landerLevel(i).sideFuelCost + landerLevel(i).upFuelCost, 0);
    for (int i : {0, 4, 5}) {
        EXPECT_EQ(landerLevel(i).sideFuelCost, 1);
        EXPECT_EQ(landerLevel(i).upFuelCost, 2);
    }
}

} // namespace
} // namespace qx
