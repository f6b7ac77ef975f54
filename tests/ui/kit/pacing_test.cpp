#include "fake_services.h"
#include "paced_timer.h"
#include "pacing.h"
#include "wait.h"

#include <QElapsedTimer>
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

TEST(WaitSeconds, ZeroReturnsAtOnceAndATenthWaitsATenth) {
    QElapsedTimer t;
    t.start();
    qx::WaitSeconds(0);
    qx::WaitSeconds(-5);
    EXPECT_LT(t.elapsed(), 50);
    t.restart();
    qx::WaitSeconds(0.1);
    EXPECT_GE(t.elapsed(), 100);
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

TEST(PacedTimer, ATickDeliveredLateCountsItsLatenessWithoutBursting) {
    // start at 1000 (due 1100); tick 1 starts 20 ms late and takes 10 ms; tick 2 starts
    // 400 ms late: the next interval is 1 ms, not a burst of make-up ticks.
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
