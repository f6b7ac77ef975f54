#include "fake_services.h"
#include "paced_timer.h"
#include "pacing.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct PacingCase {
    const char* name;
    int period;
    std::int64_t elapsed;
    int next;
};
class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, NextIntervalIsPeriodLessTheTickNeverBelowOne) {
    EXPECT_EQ(qx::nextTimerInterval(GetParam().period, GetParam().elapsed), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, Pacing,
                         ::testing::Values(PacingCase{"instantTick", 100, 0, 100},
                                           PacingCase{"slowTick", 100, 30, 70},
                                           PacingCase{"almostWholePeriod", 100, 99, 1},
                                           PacingCase{"wholePeriod", 100, 100, 1},
                                           PacingCase{"overrun", 100, 250, 1},
                                           PacingCase{"rocketryPeriod", 50, 12, 38}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PacedTimer, ShortensTheNextIntervalByTheTimeTheTickTook) {
    qx::test::ManualClock clock;
    clock.runsTimers = true; // the event loop delivers the ticks
    qx::PacedTimer timer(clock, 100);
    int ticks = 0;
    QObject::connect(&timer, &qx::PacedTimer::tick, [&] {
        ++ticks;
        clock.now += 30; // this tick "takes" 30 ms
        if (ticks == 2) timer.stop();
    });
    QSignalSpy spy(&timer, &qx::PacedTimer::tick);
    timer.start();
    EXPECT_EQ(timer.interval(), 100);
    ASSERT_TRUE(spy.wait(1000));
    EXPECT_EQ(timer.interval(), 70);
    ASSERT_TRUE(spy.wait(1000));
    EXPECT_FALSE(timer.isActive()); // a handler that stops the run is not restarted
}

} // namespace

namespace {

// A timer on the fake clock, its ticks delivered as the event loop would deliver them:
// `interval()` after the last one ended, or later when the loop is held up.
struct PacedRun {
    explicit PacedRun(int handlerMs = 0) {
        QObject::connect(&timer, &qx::PacedTimer::tick, [this, handlerMs] {
            ticks.push_back(clock.now - started);
            clock.now += handlerMs;
        });
        timer.start();
    }
    void deliver(std::int64_t stallMs = 0) {
        clock.now += timer.interval() + stallMs;
        timer.fire();
    }
    qx::test::ManualClock clock;
    std::int64_t started = clock.now;
    qx::PacedTimer timer{clock, 100};
    std::vector<std::int64_t> ticks; // the clock time of each tick, ms from start()
};

struct StallCase {
    const char* name;
    int handlerMs;         // how long each tick takes
    int stallAtTick;       // the tick the event loop delivers late (1 = the first)
    std::int64_t stallMs;  // by how much
    std::int64_t catchUps; // ticks that come due during the stall and follow it 1 ms apart
};
class PacedTimerStall : public ::testing::TestWithParam<StallCase> {};

// A Pendulum run: 200 ticks of 100 ms, each counting 0.1 s of simulated time.
TEST_P(PacedTimerStall, RunOfTwoHundredTicksStillTakesTwentySeconds) {
    const StallCase& c = GetParam();
    PacedRun run(c.handlerMs);
    for (int n = 1; n <= 200; ++n)
        run.deliver(n == c.stallAtTick ? c.stallMs : 0);
    ASSERT_EQ(run.ticks.size(), 200u);
    EXPECT_EQ(run.ticks.back(), 20000); // on the grid again: nothing of the stall is kept
    for (std::size_t i = 0; i < run.ticks.size(); ++i)
        ASSERT_GE(run.ticks[i], 100 * std::int64_t(i + 1)) << "tick " << i + 1 << " ran ahead";
    // The ticks missed are fired back to back, not dropped.
    const auto stalled = std::size_t(c.stallAtTick - 1);
    for (std::size_t i = stalled + 1; i <= stalled + std::size_t(c.catchUps); ++i)
        EXPECT_EQ(run.ticks[i] - run.ticks[i - 1], c.handlerMs + 1) << "tick " << i + 1;
    const std::size_t back = stalled + std::size_t(c.catchUps) + 1;
    EXPECT_EQ(run.ticks[back], 100 * std::int64_t(back + 1)) << "tick " << back + 1;
}

INSTANTIATE_TEST_SUITE_P(Cases, PacedTimerStall,
                         ::testing::Values(StallCase{"noStall", 0, 1, 0, 0},
                                           StallCase{"deliveredLate", 10, 1, 20, 0},
                                           StallCase{"lateByAPeriodLessOne", 0, 40, 99, 0},
                                           StallCase{"lateByAPeriod", 0, 40, 100, 1},
                                           StallCase{"loadedMachineStall", 0, 40, 280, 2},
                                           StallCase{"stallWithSlowTicks", 30, 40, 280, 4},
                                           StallCase{"stallOfASecond", 5, 40, 1000, 10},
                                           StallCase{"stallAtTheFirstTick", 0, 1, 280, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PacedTimer, ATickThatRestartsItsTimerLaysANewGrid) {
    PacedRun run;
    QObject::connect(&run.timer, &qx::PacedTimer::tick, [&] {
        run.clock.now += 30;
        if (run.ticks.size() == 2) run.timer.start(); // as a Restart would
    });
    run.deliver();
    run.deliver();
    EXPECT_EQ(run.timer.interval(), 100); // a whole period from the restart
    run.deliver();
    EXPECT_EQ(run.timer.interval(), 70);
}

} // namespace

namespace {

// Answers the readings it was given, one per call, then the last one.
class ScriptedClock final : public qx::Clock {
  public:
    explicit ScriptedClock(std::vector<std::int64_t> readings) : readings_(std::move(readings)) {}
    std::int64_t msecs() const override {
        const auto v = readings_[std::min(next_, readings_.size() - 1)];
        ++next_;
        return v;
    }

  private:
    std::vector<std::int64_t> readings_;
    mutable size_t next_ = 0;
};

TEST(PacedTimer, ATickDeliveredLateCountsItsLatenessAndTheTicksMissedFollow) {
    // start at 1000 (due 1100); tick 1 starts 20 ms late and takes 10 ms; tick 2 starts
    // 400 ms late: the next interval is 1 ms, the first of the ticks it missed.
    ScriptedClock clock({1000, 1120, 1130, 1600, 1601, 1602, 1603});
    qx::PacedTimer timer(clock, 100);
    std::vector<int> intervals; // the interval each tick was started with
    QObject::connect(&timer, &qx::PacedTimer::tick, [&] {
        intervals.push_back(timer.interval());
        if (intervals.size() == 3) timer.stop();
    });
    QSignalSpy spy(&timer, &qx::PacedTimer::tick);
    timer.start();
    while (spy.count() < 3 && spy.wait(1000)) {
    }
    EXPECT_EQ(intervals, (std::vector<int>{100, 70, 1}));
}

} // namespace
