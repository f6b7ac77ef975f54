// The cost of one Water Wheel timer tick: ten sub-steps alone (Euler, and with friction
// too strong for it), and in the window with two wheel frames through the twin picture
// and three strip-chart scrolls.
#include "sims/waterwheel/wheel_window.h"

#include "fake_services.h"
#include "paced_timer.h"
#include "spin_button.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void sixCans(qx::SettingsStore& s) {
    s["waterwheel"]["wheelUnits"] = 1;
    s["waterwheel"]["wheelCans"] = 6;
    s["waterwheel"]["wheelStickLength"] = 100;
    s["waterwheel"]["wheelStickMass"] = 200;
    s["waterwheel"]["wheelCanDiameter"] = 10;
    s["waterwheel"]["wheelCanHeight"] = 15;
    s["waterwheel"]["wheelCanMass"] = 50;
    s["waterwheel"]["wheelEmptyTime"] = 10;
    s["waterwheel"]["wheelFillTime"] = 5;
    s["waterwheel"]["wheelFriction"] = 0.1f;
}

void BM_ModelTick(benchmark::State& state) {
    qx::SettingsStore store;
    sixCans(store);
    qx::WheelModel model(qx::loadSettings<qx::WheelSettings>(store.section("waterwheel")));
    model.startRun();
    for (int i = 0; i < 20; ++i)
        model.flowUp();
    for (auto _ : state) {
        model.timerTick();
        benchmark::DoNotOptimize(model.takeEffects());
    }
}
BENCHMARK(BM_ModelTick);

// A short, light wheel with the biggest cans, full friction and a trickle that drains at
// once: friction stays too strong for the Euler step, so every sub-step takes the decay.
void BM_ModelTickStiffFriction(benchmark::State& state) {
    qx::WheelModel model({1, 6, 10, 30, 100, 100, 30, 0.1f, 0.1f, 1});
    model.startRun();
    model.flowUp();
    for (auto _ : state) {
        model.timerTick();
        benchmark::DoNotOptimize(model.takeEffects());
    }
}
BENCHMARK(BM_ModelTickStiffFriction);

void BM_WindowTick(benchmark::State& state) {
    qx::test::FakeEnvironment env;
    sixCans(env.settings);
    QWidget launcher;
    qx::WheelWindow window(env.context(&launcher));
    window.show();
    QApplication::processEvents();
    window.findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
    auto* spin = window.findChild<qx::SpinButton*>(QStringLiteral("spnFlow"));
    for (int i = 0; i < 20; ++i)
        emit spin->spinUp();
    auto* timer = window.findChild<qx::PacedTimer*>(QStringLiteral("Timer1"));
    for (auto _ : state) {
        env.clock.now += timer->period();
        timer->fire();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_WindowTick)->Unit(benchmark::kMicrosecond);

} // namespace
