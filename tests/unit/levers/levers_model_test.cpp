// The bench: topics, scroll-bar rules, the two modes, the motion step and its sound, and
// the lesson's paging with the user's lever kept aside.
#include "sims/levers/lever_lesson.h"
#include "sims/levers/levers_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qx::BenchMode;
using qx::LeverModel;
using qx::LeverSettings;
using qx::LeverTopic;

constexpr float kDeg = qx::kLegacyPiSingle / 180;

template <class T> int count(const std::vector<qx::LeverEffect>& effects) {
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const auto& e) {
        return std::holds_alternative<T>(e);
    }));
}

// A bench in the effort mode with the given lever and effort.
LeverModel applying(LeverSettings lever, int effort) {
    LeverModel m(lever);
    m.chooseTopic(2);
    m.applyEffort(effort);
    m.toggleBenchMode();
    m.takeEffects();
    return m;
}

void settle(LeverModel& m, int steps = 300) {
    for (int i = 0; i < steps; ++i)
        m.step();
}

TEST(Bench, OpensWithTheBarsFromTheSettingsAndEntersTheChangeMode) {
    LeverModel m({3, 4, -2, 50});
    EXPECT_EQ(m.state().fulcrumBar, 30);
    EXPECT_EQ(m.state().effortBar, 70);
    EXPECT_EQ(m.state().loadBar, 10);
    EXPECT_EQ(m.state().loadWeightBar, 50);
    EXPECT_EQ(m.state().className, "1st");
    m.chooseTopic(2);
    EXPECT_EQ(m.state().topic, LeverTopic::Work);
    EXPECT_EQ(m.state().mode, BenchMode::Change);
    EXPECT_EQ(m.state().run, qx::RunState::Ready);
    const auto fx = m.takeEffects();
    // The order is the point: starting a topic clears the window to black, so the bench
    // must be drawn after it.
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<qx::fx::TopicStarted>(fx[0]));
    EXPECT_TRUE(std::holds_alternative<qx::fx::BenchDrawn>(fx[1]));
}

TEST(Bench, BarsHoldPositionsAndTheSettingsOffsetsRoundedToTheirLabels) {
    LeverModel m({5, -5, 5, 10});
    m.chooseTopic(2);
    m.moveFulcrum(30); // the effort and load stay where their bars are: 0 and 10
    EXPECT_FLOAT_EQ(m.settings().fulcrum, 3);
    EXPECT_FLOAT_EQ(m.settings().effortPos, -3);
    EXPECT_FLOAT_EQ(m.settings().loadPos, 7);
    m.moveEffort(70); // 7 - 3 carries float noise; the label's tenths are stored
    EXPECT_EQ(m.settings().effortPos, 4.0f);
    EXPECT_EQ(m.state().className, "3rd"); // equal distances on one side
    m.moveLoad(20);
    EXPECT_EQ(m.settings().loadPos, -1.0f);
    EXPECT_EQ(m.state().className, "1st");
    EXPECT_EQ(m.state().xs.loadX, 40 + 2 * 24);
    m.changeLoad(120);
    EXPECT_EQ(m.settings().loadWeight, 120);
    EXPECT_EQ(count<qx::fx::BenchRedrawn>(m.takeEffects()), 3); // a weight change draws nothing
    m.changeLoad(0);
    EXPECT_FALSE(m.state().loadBoxShown);
    EXPECT_EQ(count<qx::fx::BenchRedrawn>(m.takeEffects()), 1);
}

TEST(Bench, PositionBarsActOnlyInTheChangeMode) {
    LeverModel m({5, -5, 5, 10});
    m.moveFulcrum(20); // topic menu
    m.chooseTopic(2);
    m.toggleBenchMode();
    m.moveEffort(100);
    m.changeLoad(0);
    EXPECT_EQ(m.settings(), (LeverSettings{5, -5, 5, 10}));
}

TEST(Motion, FulcrumAtTheLeftEndStartsOnTheLoadSideLimit) {
    LeverModel m = applying({0, 10, 5, 10}, 0);
    EXPECT_EQ(m.state().mode, BenchMode::Apply);
    EXPECT_EQ(m.state().run, qx::RunState::Running);
    EXPECT_NEAR(m.state().tiltMax / kDeg, 11, 0.01);
    EXPECT_NEAR(m.state().tiltMin / kDeg, -4.78, 0.05);
    EXPECT_EQ(m.state().tiltAngle, m.state().tiltMin);
    EXPECT_EQ(m.state().lastDegrees, -4);
    EXPECT_FLOAT_EQ(m.state().tiltInertia, 250);
}

TEST(Motion, NoEffortWithTheLoadOnTheRightRestsAtTheLowerLimit) {
    LeverModel m = applying({5, -5, 5, 10}, 0);
    settle(m);
    EXPECT_EQ(m.state().tiltAngle, m.state().tiltMin);
    EXPECT_NEAR(m.state().tiltMin / kDeg, -9.59, 0.05);
    EXPECT_EQ(m.state().tiltRate, 0);
    EXPECT_TRUE(m.takeEffects().empty()); // resting: no redraw, no sound
}

TEST(Motion, EqualMomentsOnOppositeSidesReturnToExactlyLevel) {
    LeverModel m = applying({5, -5, 5, 10}, 10);
    int steps = 0;
    while (m.state().lastDegrees != 0 && steps < 100) {
        m.step();
        ++steps;
    }
    ASSERT_LT(steps, 100);
    EXPECT_EQ(m.state().tiltAngle, 0.0f); // snapped at the step that reached 0 degrees
    EXPECT_EQ(m.state().points, qx::rotateShape(qx::shapeTemplate(m.state().xs), 160, 0));
    settle(m);
    EXPECT_EQ(m.state().lastDegrees, 0);
    EXPECT_NEAR(m.state().tiltAngle, 0, 1e-3);
}

TEST(Motion, SecondClassEffortPullsUpAndSettlesAtTheTorqueOverInertia) {
    // Effort 10 at D Effort 10, load 10 at D Load 5: tau = 100 - 50, I = 250, 0.2 rad.
    LeverModel m = applying({0, 10, 5, 10}, 10);
    settle(m, 600);
    EXPECT_NEAR(m.state().tiltAngle, m.state().tiltMax, 1e-6); // 0.2 rad is past 11 degrees
    LeverModel n = applying({0, 10, 5, 100}, 60);              // tau 600 - 500, I 2500: 0.04 rad
    settle(n, 600);
    EXPECT_NEAR(n.state().tiltAngle, 0.04, 1e-4);
}

TEST(Motion, EachNewWholeDegreePlaysTheMoveSoundSynchronouslyAndMovesTheLever) {
    LeverModel m = applying({5, -5, 5, 10}, 30); // tau = 100: the beam swings to the left
    int moves = 0, sounds = 0;
    for (int i = 0; i < 50; ++i) {
        const int before = m.state().lastDegrees;
        const qx::LeverPoints old = m.state().points;
        m.step();
        const auto fx = m.takeEffects();
        if (m.state().lastDegrees == before) {
            EXPECT_TRUE(fx.empty());
            continue;
        }
        // The order is the point: the click plays to its end before the beam is redrawn.
        ASSERT_EQ(fx.size(), 2u);
        const auto& sound = std::get<qx::fx::PlaySound>(fx[0]);
        EXPECT_EQ(sound.file, "move.wav");
        EXPECT_EQ(sound.mode, qx::fx::SoundMode::Synchronous);
        const auto& moved = std::get<qx::fx::LeverMoved>(fx[1]);
        EXPECT_EQ(moved.from, old);
        EXPECT_EQ(moved.to, m.state().points);
        ++moves;
        sounds += 1;
    }
    EXPECT_GT(moves, 5);
    EXPECT_EQ(m.state().tiltAngle, m.state().tiltMax);
}

TEST(Motion, StopFromTheBenchKeepsTheSettingsAsLastSet) {
    LeverModel m({5, -5, 5, 10});
    m.chooseTopic(2);
    m.moveFulcrum(40);
    m.toggleBenchMode();
    m.takeEffects();
    m.stop();
    EXPECT_EQ(m.state().topic, LeverTopic::Menu);
    EXPECT_EQ(m.state().run, qx::RunState::Ready);
    EXPECT_FLOAT_EQ(m.settings().fulcrum, 4);
    m.step();
    // Only the motion timer stopped and the TopicEnded: the step after it draws nothing.
    EXPECT_EQ(m.takeEffects(),
              (std::vector<qx::LeverEffect>{qx::fx::Timer{}, qx::fx::TopicEnded{}}));
}

// The motion timer runs in the effort mode only: started on entering it, stopped on
// leaving it for the change mode or the menu; nothing else starts or stops it.
struct MotionTimerCase {
    const char* name;
    void (*leave)(LeverModel&);
};

class MotionTimer : public ::testing::TestWithParam<MotionTimerCase> {};

std::vector<qx::fx::Timer> timers(const std::vector<qx::LeverEffect>& effects) {
    std::vector<qx::fx::Timer> out;
    for (const auto& e : effects)
        if (const auto* t = std::get_if<qx::fx::Timer>(&e)) out.push_back(*t);
    return out;
}

TEST_P(MotionTimer, RunsFromTheEffortModeUntilItIsLeft) {
    LeverModel m({5, -5, 5, 10});
    m.chooseTopic(2);
    m.moveFulcrum(40);
    EXPECT_TRUE(timers(m.takeEffects()).empty());
    m.toggleBenchMode();
    EXPECT_EQ(m.state().run, qx::RunState::Running);
    EXPECT_EQ(timers(m.takeEffects()), std::vector{qx::fx::Timer{qx::lever::kStepPeriodMs}});
    m.applyEffort(50);
    m.step();
    EXPECT_TRUE(timers(m.takeEffects()).empty());
    GetParam().leave(m);
    EXPECT_EQ(m.state().run, qx::RunState::Ready);
    EXPECT_EQ(timers(m.takeEffects()), std::vector{qx::fx::Timer{}});
    m.stop(); // already stopped: not stopped again
    m.step();
    EXPECT_TRUE(timers(m.takeEffects()).empty());
}

const MotionTimerCase kMotionTimerCases[] = {
    {"ChangeValues", [](LeverModel& m) { m.toggleBenchMode(); }},
    {"Stop", [](LeverModel& m) { m.stop(); }},
};
INSTANTIATE_TEST_SUITE_P(Leaving, MotionTimer, ::testing::ValuesIn(kMotionTimerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lesson, NeverStartsTheMotionTimer) {
    LeverModel m({2, 3, 6, 77});
    m.chooseTopic(1);
    std::vector<qx::LeverEffect> all = m.takeEffects();
    for (int i = 0; i < qx::kLessonScreens; ++i) { // to the end, which goes back to the menu
        m.nextScreen();
        m.step();
        for (auto& e : m.takeEffects())
            all.push_back(e);
    }
    EXPECT_EQ(m.state().topic, LeverTopic::Menu);
    EXPECT_EQ(m.state().run, qx::RunState::Ready);
    EXPECT_TRUE(timers(all).empty());
    EXPECT_EQ(count<qx::fx::LessonScreenShown>(all), qx::kLessonScreens);
}

TEST(Lesson, PagesWithinTheSevenScreensAndRestoresTheUsersLever) {
    const LeverSettings mine{2, 3, 6, 77};
    LeverModel m(mine);
    m.chooseTopic(1);
    EXPECT_EQ(m.state().lessonScreen, 1);
    EXPECT_EQ(m.state().lever, (LeverSettings{5, -5, 5, 10}));
    auto fx = m.takeEffects();
    ASSERT_EQ(fx.size(), 2u); // the topic's black window first, then the screen on it
    EXPECT_TRUE(std::holds_alternative<qx::fx::TopicStarted>(fx[0]));
    EXPECT_EQ(std::get<qx::fx::LessonScreenShown>(fx[1]), (qx::fx::LessonScreenShown{1, false}));

    m.previousScreen(); // screen 1 again, the user's lever still aside
    EXPECT_EQ(m.state().lessonScreen, 1);
    EXPECT_EQ(m.settings(), mine);
    EXPECT_EQ(std::get<qx::fx::LessonScreenShown>(m.takeEffects().at(0)),
              (qx::fx::LessonScreenShown{1, true}));

    for (int i = 0; i < 5; ++i)
        m.nextScreen();
    EXPECT_EQ(m.state().lessonScreen, 6);
    EXPECT_EQ(m.state().lever, (LeverSettings{0, 10, 5, 10}));
    EXPECT_EQ(m.state().className, "2nd");
    m.nextScreen();
    EXPECT_EQ(m.state().lever, (LeverSettings{0, 5, 10, 10}));
    EXPECT_EQ(m.state().className, "3rd");
    EXPECT_EQ(m.settings(), mine);
    m.takeEffects();

    m.nextScreen(); // past the last screen: the lesson ends as by Stop
    EXPECT_EQ(m.state().topic, LeverTopic::Menu);
    EXPECT_EQ(m.state().lever, mine);
    EXPECT_EQ(m.state().className, "3rd");
    EXPECT_EQ(count<qx::fx::TopicEnded>(m.takeEffects()), 1);
}

TEST(Lesson, StopRestoresTheBenchThatWorkThenShows) {
    LeverModel m({2, 3, 6, 77});
    m.chooseTopic(1);
    m.nextScreen();
    m.stop();
    m.chooseTopic(2);
    EXPECT_EQ(m.state().lever, (LeverSettings{2, 3, 6, 77}));
    EXPECT_EQ(m.state().loadWeightBar, 77);
}

} // namespace
