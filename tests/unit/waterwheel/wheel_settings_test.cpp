// Stored wheel parameters pulled into range when the window opens.
#include "sims/waterwheel/wheel_settings.h"

#include "settings_store.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The lower limit on loading is the smaller of the two systems' minimums, whatever units are
// stored: with US chosen the stick still comes out at 10 cm, below the US 4 in (10.16 cm), and its
// mass at 1 oz, below the metric 30 g.
TEST(WheelSettingsLoad, ValuesThatWouldDivideByZeroArePulledIntoTheDialogsLimits) {
    qx::SettingsStore store; // a settings file holding zero in every wheel value
    for (const char* field :
         {"wheelUnits", "wheelCans", "wheelStickLength", "wheelStickMass", "wheelCanDiameter",
          "wheelCanHeight", "wheelCanMass", "wheelEmptyTime", "wheelFillTime", "wheelFriction"})
        store["waterwheel"][field] = 0;
    const auto s = qx::loadSettings<qx::WheelSettings>(store.section("waterwheel"));
    EXPECT_EQ(s.units, 0);
    EXPECT_EQ(s.cans, 2);
    EXPECT_FLOAT_EQ(s.stickLength, 10);
    EXPECT_FLOAT_EQ(s.canDiameter, 1);
    EXPECT_FLOAT_EQ(s.canHeight, 1);
    EXPECT_FLOAT_EQ(s.emptyTime, 0.1f);
    EXPECT_FLOAT_EQ(s.fillTime, 0.1f);
    EXPECT_FLOAT_EQ(s.friction, 0);
    EXPECT_NEAR(s.stickMass, 1000 / 35.28, 1e-4); // 1 oz, the lowest either system reaches
}

// Ordered comparisons with NaN are false, so a plain clamp could let it through; the minimum has
// to be chosen for it on purpose.
TEST(WheelSettingsLoad, NotANumberIsTheMinimumAndTooMuchTheMaximum) {
    qx::SettingsStore store;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    store["waterwheel"]["wheelUnits"] = 7;
    store["waterwheel"]["wheelCans"] = 40;
    store["waterwheel"]["wheelFillTime"] = nan;
    store["waterwheel"]["wheelFriction"] = nan;
    store["waterwheel"]["wheelStickLength"] = 1e9f;
    store["waterwheel"]["wheelCanMass"] = nan;
    const auto s = qx::loadSettings<qx::WheelSettings>(store.section("waterwheel"));
    EXPECT_EQ(s.units, 1);
    EXPECT_EQ(s.cans, 6);
    EXPECT_FLOAT_EQ(s.fillTime, 0.1f);
    EXPECT_FLOAT_EQ(s.friction, 0);
    EXPECT_NEAR(s.stickLength, 304.8, 1e-3); // 120 in
    EXPECT_NEAR(s.canMass, 1000 / 35.28, 1e-4);
}

// Some values fit only one system: 101.6 cm is 40 in, above the metric 100 cm, and 2299 g is above
// the US 80 oz, about 2268 g. The comparison is exact, so a rounding or a lossy unit conversion on
// the way would fail.
TEST(WheelSettingsLoad, ValuesInRangeComeBackUnchanged) {
    qx::WheelSettings s;
    s.units = 0;
    s.cans = 5;
    s.stickLength = 123.4f;
    s.stickMass = 28.5f; // 1.006 oz: entered in US, below the metric minimum
    s.canDiameter = 101.6f;
    s.canHeight = 7.5f;
    s.canMass = 2299;
    s.emptyTime = 999;
    s.fillTime = 0.1f;
    s.friction = 1;
    qx::SettingsStore store;
    saveSettings(s, store["waterwheel"]);
    EXPECT_EQ(qx::loadSettings<qx::WheelSettings>(store.section("waterwheel")), s);
}

} // namespace
