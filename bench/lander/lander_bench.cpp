// One flight step as the window runs it: the model step, then the frame composition in
// the work picture and its copy to the viewer, and the label updates.
#include "clock.h"
#include "lander_levels.h"
#include "lander_window.h"
#include "random_source.h"
#include "settings_store.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// Sounds are not what is measured.
class SilentSound final : public qx::SoundService {
  public:
    void play(const qx::SoundBuffer&, int) override {}
    void playAsync(const qx::SoundBuffer&) override {}
    void beep() override {}
};

void BM_LanderStepWithFrame(benchmark::State& state) {
    SilentSound sound;
    qx::SteadyClock clock;
    qx::SeededRandom random(7);
    qx::SettingsStore settings;
    settings.landerLevel = qx::LevelAutoPilot;
    qx::SimContext context;
    context.services.sound = &sound;
    context.services.clock = &clock;
    context.services.random = &random;
    context.settings = &settings;
    qx::LanderWindow window(context);
    window.show();
    auto* start = window.findChild<QPushButton*>(QStringLiteral("btnStart"));
    start->click();
    for (auto _ : state) {
        window.Timer1();
        if (window.model().state().running == 0) {
            state.PauseTiming();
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
