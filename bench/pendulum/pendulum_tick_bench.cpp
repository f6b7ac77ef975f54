// The cost of one Pendulum timer tick in the real window: two integration steps, the
// pendulum drawn on the hidden picture and copied once, and a segment on each plot.
#include "fake_services.h"
#include "paced_timer.h"
#include "sims/pendulum/pendulum_window.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// A window on the test fakes, its run started, with a way to keep it running.
struct Bench {
    qx::test::FakeEnvironment env;
    std::unique_ptr<qx::PendulumWindow> window;
    qx::PacedTimer* timer = nullptr;
    QPushButton* start = nullptr;

    explicit Bench(bool shown) {
        qx::SettingsStore& settings = env.settings;
        settings["pendulum"]["pendUnits"] = 1;
        settings["pendulum"]["pendAngle"] = 45;
        settings["pendulum"]["pendMass"] = 5000;
        settings["pendulum"]["pendLength"] = 200;
        settings["pendulum"]["pendFriction"] = 0.1f;
        window = std::make_unique<qx::PendulumWindow>(env.context());
        if (shown) window->show();
        QApplication::processEvents();
        timer = window->findChild<qx::PacedTimer*>(QStringLiteral("Timer1"));
        start = window->findChild<QPushButton*>(QStringLiteral("cmdStart"));
        start->click();
        timer->stop(); // the benchmark drives the ticks itself
    }
    // A fresh run when the last one has ended.
    void keepRunning(benchmark::State& state) {
        if (window->model().running()) return;
        state.PauseTiming();
        start->click(); // Reset
        start->click(); // Start
        timer->stop();
        env.sound.played.clear();
        state.ResumeTiming();
    }
};

// The tick as the timer runs it: model, drawing into the pictures and the copy.
void BM_PendulumTick(benchmark::State& state) {
    Bench b(false);
    for (auto _ : state) {
        b.keepRunning(state);
        emit b.timer->tick();
    }
}
BENCHMARK(BM_PendulumTick)->Unit(benchmark::kMicrosecond);

// The same with the window on screen and its repaint handled after each tick.
void BM_PendulumTickAndRepaint(benchmark::State& state) {
    Bench b(true);
    for (auto _ : state) {
        b.keepRunning(state);
        emit b.timer->tick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PendulumTickAndRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
