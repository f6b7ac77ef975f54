// One flight step as the window runs it: the model step, then the frame composition in
// the work picture and its copy to the viewer, and the label updates.
#include "fake_services.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_window.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void BM_LanderStepWithFrame(benchmark::State& state) {
    qx::test::FakeEnvironment env;
    env.random.reseed(7);
    env.settings["lander"]["landerLevel"] = qx::LevelAutoPilot;
    qx::LanderWindow window(env.context());
    window.show();
    auto* start = window.findChild<QPushButton*>(QStringLiteral("btnStart"));
    start->click();
    for (auto _ : state) {
        window.timer1Tick();
        if (window.model().state().run == qx::RunState::Ready) {
            state.PauseTiming();
            env.sound.played.clear();
            start->click(); // a new flight when the last one has landed
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LanderStepWithFrame)->Unit(benchmark::kMicrosecond);

void BM_LanderComposeOnly(benchmark::State& state) {
    qx::LanderScene scene(qx::LanderArtwork::draw(), {239, 339});
    QImage viewer(239, 339, QImage::Format_RGB32);
    qx::LanderFrame frame;
    frame.viewLeft = 200;
    frame.viewTop = 300;
    frame.padX = 300;
    frame.padY = 636;
    frame.landerX = 267;
    frame.landerY = 412;
    frame.flameLeft = frame.flameUp = true;
    for (auto _ : state) {
        scene.compose(frame, true, viewer);
        benchmark::DoNotOptimize(viewer.constBits());
    }
}
BENCHMARK(BM_LanderComposeOnly)->Unit(benchmark::kMicrosecond);

} // namespace
