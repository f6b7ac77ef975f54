// The cost of one Robotics move tick: the model alone (joint steps, arrival, the next
// path point's inverse solution), and in the window with the arm redrawn on the grid.
#include "fake_services.h"
#include "paced_timer.h"
#include "sims/robotics/robotics_window.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

using namespace qx;

ArmSettings pathSettings() {
    ArmSettings s;
    s.mode = kPath;
    s.pathSteps = 50;
    s.resolution = {0, 0}; // 1 degree a step: the longest moves
    s.direction = {kShortest, kShortest};
    s.elbow = kShortest;
    s.moveOrder = kTogether;
    s.angle = {0, 90};
    s.endX = -6;
    s.endY = -5;
    return s;
}

void BM_ArmMoveTick(benchmark::State& state) {
    ArmModel model(pathSettings());
    model.toggleMove();
    for (auto _ : state) {
        if (!model.moving()) model.toggleMove();
        model.moveTick();
        benchmark::DoNotOptimize(model.takeEffects());
    }
}
BENCHMARK(BM_ArmMoveTick)->Unit(benchmark::kMicrosecond);

void BM_RoboticsWindowTick(benchmark::State& state) {
    qx::test::FakeEnvironment env;
    saveSettings(pathSettings(), env.settings["robotics"]);
    RoboticsWindow window(env.context());
    window.show();
    QApplication::processEvents();
    auto* timer = window.findChild<qx::PacedTimer*>(QStringLiteral("Timer1"));
    auto* move = window.findChild<QPushButton*>(QStringLiteral("cmdMove"));
    move->click();
    timer->stop(); // the benchmark drives the ticks itself
    for (auto _ : state) {
        if (!window.model().moving()) {
            state.PauseTiming();
            move->click();
            timer->stop();
            state.ResumeTiming();
        }
        emit timer->tick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RoboticsWindowTick)->Unit(benchmark::kMicrosecond);

} // namespace
