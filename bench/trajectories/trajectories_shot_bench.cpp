// The cost of a shot: the model's path and hit test alone for the longest flight, the
// redraw of a full memory of 40 shots, and a shot taken in the window with its drawing.
#include "fake_services.h"
#include "sims/trajectories/trajectories_window.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

using namespace qx;

// The longest flight that stays above ground a long time: 60 degrees at 300 ft/s.
TrajectorySettings longShot() {
    TrajectorySettings s;
    s.angle = 60;
    s.speed = 300;
    s.targetX = 1000;
    s.targetY = 500;
    return s;
}

void BM_TakeShotModel(benchmark::State& state) {
    qx::SeededRandom random{1};
    TrajectoryModel model(longShot(), random);
    for (auto _ : state) {
        model.takeShot();
        benchmark::DoNotOptimize(model.takeEffects());
    }
}
BENCHMARK(BM_TakeShotModel)->Unit(benchmark::kMicrosecond);

void BM_RedrawFortyShotsModel(benchmark::State& state) {
    qx::SeededRandom random{1};
    TrajectoryModel model(longShot(), random);
    for (int i = 0; i < kMaxShots; ++i)
        model.takeShot();
    model.takeEffects();
    for (auto _ : state) {
        model.redrawShots();
        benchmark::DoNotOptimize(model.takeEffects());
    }
}
BENCHMARK(BM_RedrawFortyShotsModel)->Unit(benchmark::kMicrosecond);

void BM_TakeShotWindow(benchmark::State& state) {
    qx::test::FakeEnvironment env;
    saveSettings(longShot(), env.settings["trajectories"]);
    TrajectoriesWindow window(env.context());
    window.show();
    QApplication::processEvents();
    auto* shoot = window.findChild<QPushButton*>(QStringLiteral("cmdShoot"));
    for (auto _ : state) {
        shoot->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TakeShotWindow)->Unit(benchmark::kMillisecond);

} // namespace
