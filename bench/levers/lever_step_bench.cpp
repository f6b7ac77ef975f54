// The cost of the lever's motion step: the model alone, and one tick of the window's
// motion timer that reaches a new whole degree (erase and redraw of beam, load box and
// effort arrow on the screen picture).
#include "fake_services.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "sims/levers/lever_drawing.h"
#include "sims/levers/lever_window.h"
#include "sims/levers/levers_model.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

void BM_ModelStep(benchmark::State& state) {
    qx::LeverModel m({5, -5, 5, 50});
    m.chooseTopic(2);
    m.toggleBenchMode();
    int effort = 0;
    for (auto _ : state) {
        m.step();
        benchmark::DoNotOptimize(m.takeEffects());
        // Swing the beam back and forth so the steps keep crossing degrees.
        if (m.state().tiltAngle == m.state().tiltMin) effort = 200;
        if (m.state().tiltAngle == m.state().tiltMax) effort = 0;
        m.applyEffort(effort);
    }
}
BENCHMARK(BM_ModelStep);

void BM_RedrawLever(benchmark::State& state) {
    qx::LeverModel m({5, -5, 5, 50});
    qx::PictureBox pic(nullptr, Qt::black);
    pic.resize(520, 575);
    qx::Surface& s = pic.surface();
    s.scale(0, 0, 319, 199);
    s.setBackColor(Qt::black);
    const qx::LeverPoints level = m.state().points;
    const qx::LeverPoints tilted = qx::rotateShape(level, m.state().xs.fulcrumX, 0.1f);
    bool flip = false;
    for (auto _ : state) {
        const auto& from = flip ? tilted : level;
        const auto& to = flip ? level : tilted;
        qx::drawLeverShapes(s, from, 1, true, false, true);
        qx::drawFulcrum(s, m.state().xs.fulcrumX);
        qx::drawLeverShapes(s, to, 1, true, true);
        flip = !flip;
    }
}
BENCHMARK(BM_RedrawLever);

void BM_WindowTick(benchmark::State& state) {
    qx::test::FakeEnvironment env;
    env.settings["levers"]["leverFulcrum"] = 5;
    env.settings["levers"]["leverEffortPos"] = -5;
    env.settings["levers"]["leverLoadPos"] = 5;
    env.settings["levers"]["leverLoad"] = 50;
    qx::LeverWindow window(env.context());
    window.show();
    QApplication::processEvents();
    window.findChild<QPushButton*>(QStringLiteral("cmdChoice_2"))->click();
    window.findChild<QPushButton*>(QStringLiteral("cmdOptions"))->click();
    auto* timer = window.findChild<qx::PacedTimer*>(QStringLiteral("Timer2"));
    auto* effort = window.findChild<QScrollBar*>(QStringLiteral("hsbAEffort"));
    for (auto _ : state) {
        env.clock.now += timer->period();
        timer->fire();
        const auto& s = window.model().state();
        if (s.tiltAngle == s.tiltMin) effort->setValue(200);
        if (s.tiltAngle == s.tiltMax) effort->setValue(0);
    }
}
BENCHMARK(BM_WindowTick);

} // namespace
