// Stored values pulled onto the bars when the window opens, and saved back.
#include "settings_store.h"
#include "sims/rocketry/rocket_settings.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

using namespace qx;

// Builds small settings stores by hand, loads them as RocketSettings and compares the resulting
// bar positions. Thrust and burn time become positions in tenths, mass one in whole grams. The
// mass limits depend on the thrust, so the thrust has to be brought into range before the mass can
// be judged.
qx::SettingsStore store(float thrust, float burn, float mass, int chute = 1, int units = 1) {
    qx::SettingsStore st;
    st["rocketry"]["rocketThrust"] = thrust;
    st["rocketry"]["rocketBurnTime"] = burn;
    st["rocketry"]["rocketMass"] = mass;
    st["rocketry"]["rocketChute"] = static_cast<std::int16_t>(chute);
    st["rocketry"]["rocketUnits"] = static_cast<std::int16_t>(units);
    return st;
}

// The values lie exactly on bar positions, 3.5 being 35 and 1.2 being 12, so loading and saving
// must lose nothing.
TEST(RocketSettings, InRangeValuesRoundTrip) {
    const auto st = store(3.5f, 1.2f, 100, 0, 0);
    qx::SettingsStore out;
    saveSettings(qx::loadSettings<qx::RocketSettings>(st.section("rocketry")), out["rocketry"]);
    EXPECT_EQ(out, st);
}

// stored holds raw values in N, s and g; the other fields are what the bars and choices must show
// after loading.
struct Pull {
    const char* name;
    qx::SettingsStore stored;
    int thrustPos, burnPos, massPos;
    bool chute;
    int units;
};
void PrintTo(const Pull& p, std::ostream* os) {
    *os << p.name;
}

class OutOfRange : public ::testing::TestWithParam<Pull> {};

TEST_P(OutOfRange, IsPulledOntoTheBars) {
    const Pull& p = GetParam();
    const RocketSettings s = qx::loadSettings<qx::RocketSettings>(p.stored.section("rocketry"));
    EXPECT_EQ(s.thrustPos, p.thrustPos);
    EXPECT_EQ(s.burnPos, p.burnPos);
    EXPECT_EQ(s.massPos, p.massPos);
    EXPECT_EQ(s.chute, p.chute);
    EXPECT_EQ(s.units, p.units);
}

// NaN compares false with everything, so an ordinary range check would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Mass is held to the range of the corrected thrust: a stored 0.5 N becomes 2 N, whose range of 41
// to 143 accepts 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfRange,
    ::testing::Values(Pull{"ThrustAndBurnAbove", store(25, 9, 300), 100, 50, 300, true, 1},
                      Pull{"ThrustAndBurnBelow", store(0.5f, 0.1f, 50), 20, 5, 50, true, 1},
                      Pull{"NaNToTheMinimum", store(kNaN, kNaN, kNaN), 20, 5, 41, true, 1},
                      Pull{"NearestTenth", store(3.14f, 1.26f, 100), 31, 13, 100, true, 1},
                      Pull{"MassBelowTheThrustsRange", store(10, 5, 100), 100, 50, 204, true, 1},
                      Pull{"MassAboveTheThrustsRange", store(2, 1, 500), 20, 10, 143, true, 1},
                      Pull{"MassToWholeGrams", store(2, 1, 99.6f), 20, 10, 100, true, 1},
                      Pull{"ChoicesIntoZeroOrOne", store(2, 1, 100, 7, -3), 20, 10, 100, true, 0},
                      Pull{"NoChute", store(2, 1, 100, 0, 1), 20, 10, 100, false, 1}));

// 204 g is the minimum at 10 N yet above the maximum at 2 N.
TEST(MassRange, FollowsTheThrust) {
    EXPECT_EQ(massMinimum(2), 41);
    EXPECT_EQ(massMaximum(2), 143);
    EXPECT_EQ(massMinimum(10), 204);
    EXPECT_EQ(massMaximum(10), 714);
}

} // namespace
