// Shots taken: where a path ends, the hit radius, the closest approach and its message,
// the sounds, and the memory of 40 shots.
#include "scripted_random.h"
#include "sims/trajectories/trajectories_model.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace qx;
namespace fx = qx::fx;

// Takes the angle before the speed, the opposite of flightTime and redrawPath. The casts narrow
// silently, so arguments must fit in 16 bits.
TrajectorySettings aim(int angle, int speed, int markerX, int markerY) {
    TrajectorySettings s;
    s.angle = static_cast<std::int16_t>(angle);
    s.speed = static_cast<std::int16_t>(speed);
    s.targetX = static_cast<std::int16_t>(markerX);
    s.targetY = static_cast<std::int16_t>(markerY);
    return s;
}

// Copies the paths out of the mixed effect list in queue order, so index 0 is the path queued
// first. The copies stay valid after the effect list is gone.
std::vector<DrawPath> paths(const std::vector<TrajectoryEffect>& effects) {
    std::vector<DrawPath> out;
    for (const auto& e : effects)
        if (const auto* p = std::get_if<DrawPath>(&e)) out.push_back(*p);
    return out;
}

std::vector<fx::PlaySound> sounds(const std::vector<TrajectoryEffect>& effects) {
    std::vector<fx::PlaySound> out;
    for (const auto& e : effects)
        if (const auto* p = std::get_if<fx::PlaySound>(&e)) out.push_back(*p);
    return out;
}

// The rise time is v sin(a) / 32.2. For 100 ft/s at 45 degrees, twice that is 141.42 / 32.2 =
// 4.392 s, and the half second makes it 4.892. With no upward speed, whether from angle 0 or speed
// 0, just the half second is left.
TEST(FlightTime, IsTwiceTheRiseTimePlusHalfASecond) {
    EXPECT_NEAR(flightTime(100, 45), 4.892f, 0.001f);
    EXPECT_FLOAT_EQ(flightTime(300, 0), 0.5f);
    EXPECT_FLOAT_EQ(flightTime(0, 60), 0.5f);
    EXPECT_NEAR(flightTime(300, 90), 600 / 32.2 + 0.5, 0.001);
}

struct ShotCase {
    const char* name;
    int angle, speed, markerX, markerY;
    bool hit;
    GridPoint end;       // last point drawn
    int drawn;           // points drawn, from t = 0 in 0.01 s steps
    const char* message; // the miss message, or nullptr for a hit
};
void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class TakeShot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(TakeShot, EndsWhereThePathLeavesTheGroundOrHits) {
    const ShotCase& c = GetParam();
    // A hit picks its message with a random draw, and 0.0 selects the first one. That is why the
    // table can leave the message null for hits and the check below can expect one fixed text.
    qx::test::ScriptedRandom random{0.0f};
    TrajectoryModel m(aim(c.angle, c.speed, c.markerX, c.markerY), random);
    m.takeShot();
    const TrajectoryState& st = m.state();
    EXPECT_EQ(st.last.hit, c.hit);
    EXPECT_EQ(st.last.end, c.end);
    EXPECT_EQ(st.last.drawn, c.drawn);
    EXPECT_TRUE(st.messageVisible);
    EXPECT_EQ(st.message, c.message ? c.message : "A Hit!  Good Job!");

    // Taking the effects empties the queue, so they are fetched once and then searched for both
    // the paths and the sounds.
    const auto effects = m.takeEffects();
    const auto drawn = paths(effects);
    // The fatal checks come before the indexing below, since reading element 0, front or back of
    // an empty vector is undefined.
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].points.size(), static_cast<size_t>(c.drawn));
    EXPECT_EQ(drawn[0].points.front(), (GridPoint{0, 0}));
    // The recorded end is the last point drawn, not the first point below the ground; that one is
    // left out of the path, which is why no y may be negative.
    EXPECT_EQ(drawn[0].points.back(), c.end);
    for (const GridPoint& p : drawn[0].points)
        EXPECT_GE(p.y, 0);
    const auto played = sounds(effects);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], (fx::PlaySound{"boing.wav", fx::SoundMode::Asynchronous}));
    EXPECT_EQ(played[1],
              (fx::PlaySound{c.hit ? "tada.wav" : "uhoh.wav", fx::SoundMode::Synchronous}));
}

// The count includes the point at t = 0, so it is one more than the number of steps: 440 points
// end at t = 4.39 s. A hit is tested from the first point on, which gives a count of 1. For the
// radius, compare squares with 5.66 squared, about 32: 25 and 16 + 16 = 32 hit, while 36 and 50
// miss. In the 45-degree miss, the closest point (291, 19) comes before the end of the path.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeShot,
    ::testing::Values(
        // A shot without speed stays at the origin until y rounds to -1 at t = 0.18 s.
        ShotCase{"SpeedZeroMarkerAtOrigin", 30, 0, 0, 0, true, {0, 0}, 1, nullptr},
        ShotCase{"SpeedZeroMarkerElsewhere",
                 30,
                 0,
                 500,
                 250,
                 false,
                 {0, 0},
                 18,
                 "Missed ...  Closest at X = 0, Y = 0"},
        // Flat along the ground: y first rounds to -1 at t = 0.18 s (x = 54), so the last
        // point drawn is t = 0.17 s.
        ShotCase{"FlatAt300",
                 0,
                 300,
                 500,
                 250,
                 false,
                 {51, 0},
                 18,
                 "Missed ...  Closest at X = 51, Y = 0"},
        ShotCase{"FortyFiveAt100Miss",
                 45,
                 100,
                 500,
                 250,
                 false,
                 {310, 0},
                 440,
                 "Missed ...  Closest at X = 291, Y = 19"},
        // The first point within 5.66 ft of (310, 0) is (306, 4) at t = 4.33 s.
        ShotCase{"FortyFiveAt100Hit", 45, 100, 310, 0, true, {306, 4}, 434, nullptr},
        // The radius: 5 along one axis and 4 along both hit, 5 along both does not.
        ShotCase{"FiveAlongXHits", 0, 0, 5, 0, true, {0, 0}, 1, nullptr},
        ShotCase{"FiveAlongYHits", 0, 0, 0, 5, true, {0, 0}, 1, nullptr},
        ShotCase{"FourAndFourHits", 0, 0, 4, 4, true, {0, 0}, 1, nullptr},
        ShotCase{"FiveAndFiveMisses",
                 0,
                 0,
                 5,
                 5,
                 false,
                 {0, 0},
                 18,
                 "Missed ...  Closest at X = 0, Y = 0"},
        ShotCase{"SixAlongXMisses",
                 0,
                 0,
                 6,
                 0,
                 false,
                 {0, 0},
                 18,
                 "Missed ...  Closest at X = 0, Y = 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TakeShot, HideTheMessageFirst) {
    qx::test::ScriptedRandom random;
    TrajectoryModel m(aim(45, 100, 500, 250), random);
    m.takeShot();
    const auto effects = m.takeEffects();
    ASSERT_FALSE(effects.empty());
    EXPECT_TRUE(std::holds_alternative<HideMessage>(effects.front()));
}

TEST(TakeShot, ShowsTheResultLastOnceItsSoundHasPlayed) {
    qx::test::ScriptedRandom random;
    TrajectoryModel m(aim(45, 100, 500, 250), random);
    m.takeShot();
    const auto effects = m.takeEffects();
    ASSERT_GE(effects.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<ShowResult>(effects.back()));
    // The result's sound must come directly before the result itself. std::get throws if another
    // kind of effect sits in that place, so a changed order fails here too.
    EXPECT_EQ(std::get<fx::PlaySound>(effects[effects.size() - 2]),
              (fx::PlaySound{"uhoh.wav", fx::SoundMode::Synchronous}));
}

struct HitMessageCase {
    const char* name;
    float random;
    const char* message;
};
void PrintTo(const HitMessageCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case replaces the scripted random value and expects the message that value selects.
class HitMessage : public ::testing::TestWithParam<HitMessageCase> {};

TEST_P(HitMessage, IsChosenByOneRandomDraw) {
    const auto& c = GetParam();
    qx::test::ScriptedRandom random{c.random};
    // With the marker at the origin and no speed, the shot hits at its first point, so the random
    // draw is certain to happen.
    TrajectoryModel m(aim(0, 0, 0, 0), random);
    m.takeShot();
    EXPECT_EQ(m.state().message, c.message);
    EXPECT_EQ(random.drawn, 1);
}

// The rows fit five equal shares of the range from 0 to 1, taking the whole part of five times the
// value: 0.2 gives 1, 0.5 gives 2 and 0.6 gives 3. The value 0.9999 gives 4, the last message, and
// guards against running past the end.
INSTANTIATE_TEST_SUITE_P(Cases, HitMessage,
                         ::testing::Values(HitMessageCase{"Zero", 0.0f, "A Hit!  Good Job!"},
                                           HitMessageCase{"Fifth", 0.2f, "A Hit!  Way to Go!"},
                                           HitMessageCase{"Half", 0.5f, "A Hit!  Right Angle!"},
                                           HitMessageCase{"Sixty", 0.6f, "A Hit!  Nice Speed!"},
                                           HitMessageCase{"AlmostOne", 0.9999f,
                                                          "A Hit!  Move Marker!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TakeShot, MissDrawsNoRandomNumber) {
    qx::test::ScriptedRandom random;
    TrajectoryModel m(aim(45, 100, 500, 250), random);
    m.takeShot();
    // Choosing the miss text must not use up a random number; the draw belongs to hits alone.
    EXPECT_EQ(random.drawn, 0);
}

TEST(ShotMemory, TheFortyFirstShotReplacesTheFortieth) {
    qx::test::ScriptedRandom random;
    TrajectoryModel m(aim(30, 0, 500, 250), random);
    // The speed doubles as the shot's number, so the stored list shows which shots survived. Shot
    // i lands at index i - 1 until the memory is full; then shot 41 overwrites index 39, where
    // shot 40 was, and the older 39 stay in place.
    for (int i = 1; i <= 41; ++i) {
        m.setSpeed(i);
        m.takeShot();
    }
    const TrajectoryState& st = m.state();
    EXPECT_EQ(st.shotCount, 40);
    EXPECT_EQ(st.shots[0], (Shot{30, 1}));
    EXPECT_EQ(st.shots[38], (Shot{30, 39}));
    EXPECT_EQ(st.shots[39], (Shot{30, 41}));
}

TEST(ShotMemory, ClearForgetsEveryShotSoARedrawDrawsNothing) {
    qx::test::ScriptedRandom random;
    TrajectoryModel m(aim(45, 100, 500, 250), random);
    m.takeShot();
    m.takeShot();
    // Discards what the two shots queued, so the next list holds just the effects of clearing.
    m.takeEffects();
    m.clearShots();
    EXPECT_EQ(m.state().shotCount, 0);
    EXPECT_FALSE(m.state().messageVisible);
    const auto cleared = m.takeEffects();
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<ClearGrid>(cleared[0]));
    m.redrawShots();
    EXPECT_TRUE(m.takeEffects().empty());
}

TEST(RedrawShots, TakesCoarserStepsAndEndsAtThePresentMarker) {
    qx::test::ScriptedRandom random;
    TrajectoryModel m(aim(45, 100, 500, 250), random);
    m.takeShot();
    // The scroll bar works in tenths, so 600 sets 60 degrees. The two remembered shots then differ
    // in angle and share the speed of 100.
    m.setAngleScroll(600);
    m.takeShot();
    // Drops the paths queued by the shots themselves; otherwise they would be counted together
    // with the redrawn ones.
    m.takeEffects();

    m.redrawShots();
    auto drawn = paths(m.takeEffects());
    ASSERT_EQ(drawn.size(), 2u);
    // 0.05 s steps: t = 0 .. 4.35 s; at 4.40 s y rounds to -1.
    EXPECT_EQ(drawn[0].points.size(), 88u);
    EXPECT_EQ(drawn[0].points.back(), (GridPoint{308, 3}));
    // The expected path is computed by the same function with the marker's present position. Its
    // speed comes before its angle, unlike the order in aim and Shot.
    EXPECT_EQ(drawn[1], (DrawPath{redrawPath(100, 60, {500, 250})}));

    // With the marker moved onto the first path, that path now ends there.
    m.nudgeMarker(-34, -17); // (160, 80), near the top of the first path
    // The nudge queues the redraw by itself, with no call to redrawShots. The first path now ends
    // at (156, 78), which is 4 and 2 ft from the marker, a distance of 4.47. One step earlier, at
    // (152, 78), it was still 8.2 ft away.
    drawn = paths(m.takeEffects());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].points.size(), 45u); // t = 0 .. 2.2 s
    EXPECT_EQ(drawn[0].points.back(), (GridPoint{156, 78}));
}

TEST(RedrawShots, DoesNothingWhileTheMarkerIsHeld) {
    qx::test::ScriptedRandom random;
    TrajectoryModel m(aim(45, 100, 500, 250), random);
    m.takeShot();
    m.pressMarker(kMarkerWidthFeet / 2, kMarkerHeightFeet / 2);
    // Empties the queue after the press, so a path found below could come from redrawShots alone.
    m.takeEffects();
    m.redrawShots();
    EXPECT_TRUE(paths(m.takeEffects()).empty());
    m.releaseMarker(kMarkerWidthFeet / 2, kMarkerHeightFeet / 2);
    // Releasing the marker redraws without being asked, which makes up for the redraw skipped
    // during the hold.
    EXPECT_EQ(paths(m.takeEffects()).size(), 1u);
}

} // namespace
