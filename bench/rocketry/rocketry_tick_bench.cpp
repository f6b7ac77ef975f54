// The cost of one Rocketry animation tick (the model alone, and in the window with three
// plot segments and the pictures moved), and of replaying the longest flight (189 s,
// 3,780 steps) for a repaint of the plots.
#include "fake_services.h"
#include "paced_timer.h"
#include "sims/rocketry/rocketry_window.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

using namespace qx;

// Thrust 10 N, burn 5 s, 204 g with a parachute: the longest flight there is.
RocketSettings longFlight() {
    RocketSettings s;
    s.thrustPos = 100;
    s.burnPos = 50;
    s.massPos = 204;
    s.chute = true;
    return s;
}

void BM_RocketModelTick(benchmark::State& state) {
    RocketModel model(longFlight());
    model.launchOrStop();
    for (auto _ : state) {
        if (!model.flying()) model.launchOrStop();
        model.timerTick();
        benchmark::DoNotOptimize(model.takeEffects());
    }
}
BENCHMARK(BM_RocketModelTick)->Unit(benchmark::kMicrosecond);

void BM_RocketModelReplay(benchmark::State& state) {
    RocketModel model(longFlight());
    model.launchOrStop();
    while (model.flying())
        model.timerTick();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.replay());
}
BENCHMARK(BM_RocketModelReplay)->Unit(benchmark::kMicrosecond);

struct Window {
    qx::test::FakeEnvironment env;
    std::unique_ptr<RocketryWindow> window;
    qx::PacedTimer* timer = nullptr;
    QPushButton* launch = nullptr;
    Window() {
        saveSettings(longFlight(), env.settings["rocketry"]);
        window = std::make_unique<RocketryWindow>(env.context());
        window->show();
        QApplication::processEvents();
        timer = window->findChild<qx::PacedTimer*>(QStringLiteral("Timer1"));
        launch = window->findChild<QPushButton*>(QStringLiteral("cmdLaunch"));
    }
    void start() {
        launch->click();
        timer->stop(); // the benchmark drives the ticks itself
    }
};

void BM_RocketryWindowTick(benchmark::State& state) {
    Window w;
    w.start();
    for (auto _ : state) {
        if (!w.window->model().flying()) {
            state.PauseTiming();
            w.start();
            state.ResumeTiming();
        }
        emit w.timer->tick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RocketryWindowTick)->Unit(benchmark::kMicrosecond);

void BM_RocketryRepaintLongFlight(benchmark::State& state) {
    Window w;
    w.launch->click();
    while (w.window->model().flying())
        emit w.timer->tick();
    for (auto _ : state) {
        w.window->picThrustPaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RocketryRepaintLongFlight)->Unit(benchmark::kMillisecond);

} // namespace
