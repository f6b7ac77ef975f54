// The small helpers every model uses: range pulls that survive NaN, the capped run
// counter, the legacy pi and whole random numbers below a bound.
#include "clamp.h"
#include "legacy_pi.h"
#include "random_source.h"
#include "run_counter.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace qx {
namespace {

TEST(ClampInto, PullsOutOfRangeAndNotANumberValues) {
    EXPECT_EQ(clampInto(5.0f, 1.0f, 45.0f), 5.0f);
    EXPECT_EQ(clampInto(-3.0f, 1.0f, 45.0f), 1.0f);
    EXPECT_EQ(clampInto(90.0f, 1.0f, 45.0f), 45.0f);
    EXPECT_EQ(clampInto(std::numeric_limits<float>::quiet_NaN(), 1.0f, 45.0f), 1.0f);
    EXPECT_EQ(clampInto(std::numeric_limits<float>::infinity(), 1.0f, 45.0f), 45.0f);
    EXPECT_EQ(clampIndex<std::int16_t>(-7, 0, 5), 0);
    EXPECT_EQ(clampIndex<std::int16_t>(32767, 0, 5), 5);
}

TEST(RunCounter, ARunEndsAfterItsLengthAndTheTotalStopsAtTheCap) {
    RunCounter c(5);
    ASSERT_TRUE(c.start(3));
    EXPECT_TRUE(c.step());
    EXPECT_TRUE(c.step());
    EXPECT_TRUE(c.step());
    EXPECT_FALSE(c.running());
    EXPECT_FALSE(c.step()); // nothing counted after the run ended
    EXPECT_EQ(c.total(), 3);

    ASSERT_TRUE(c.start(10));
    EXPECT_TRUE(c.step());
    EXPECT_TRUE(c.step());
    EXPECT_FALSE(c.running()); // the cap ends the run part way
    EXPECT_TRUE(c.atCap());
    EXPECT_FALSE(c.start(1));
    c.clear();
    EXPECT_TRUE(c.start(1));
}

TEST(RunCounter, SingleStepsOutsideARunCountTowardsTheCap) {
    RunCounter c(2);
    EXPECT_TRUE(c.countOne());
    EXPECT_TRUE(c.countOne());
    EXPECT_FALSE(c.countOne());
    EXPECT_EQ(c.total(), 2);
    EXPECT_FALSE(c.running());
}

// The legacy constants stand for the literals the models were written with, bit for bit:
// a different last bit would move a tilt limit, a joint angle or a can's area.
static_assert(kLegacyPi == 3.14159);
static_assert(kLegacyPiSingle == 3.14159f);
static_assert(kLegacyDegToRad == 0.017453277777777776);
static_assert(kLegacyPiSingle / 180 == 3.14159f / 180);

class FixedRandom final : public RandomSource {
  public:
    explicit FixedRandom(float v) : v_(v) {}
    float next() override { return v_; }

  private:
    float v_;
};

TEST(RandomBelow, StaysBelowItsBoundEvenForTheLargestDraw) {
    FixedRandom top(std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(randomBelow(top, 6), 5);
    EXPECT_LT(randomBelow(top, 100000000), 100000000);
    FixedRandom zero(0.0f);
    EXPECT_EQ(randomBelow(zero, 6), 0);
    EXPECT_EQ(randomBelow(zero, 0), 0);
}

} // namespace
} // namespace qx
