// What a click costs while simulating: the solve after a toggle in the model alone, and
// the same with the whole board redrawn in the window.
#include "fake_services.h"
#include "settings_store.h"
#include "sims/circuits/circuits_model.h"
#include "sims/circuits/circuits_window.h"

#include "picture_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace qx::circuit;

// Two batteries in parallel feeding a lamp through a switch, a second lamp at the end:
// both eliminations and a full nine-position board.
void fillBoard(qx::SettingsStore& s) {
    const Grid board{0,     kBatteryUp, kWire, kBatteryUp, kOpenSwitch,
                     kLamp, kWire,      kLamp, kWire,      kEmpty};
    for (int k = 1; k <= kPositions; ++k)
        s["circuits"]["circuitGrid" + std::to_string(k)] = board[static_cast<std::size_t>(k)];
}

// The switch at position 4 toggled: SolveCircuit with the prepared equations.
void BM_CircuitsToggleSolve(benchmark::State& state) {
    qx::SettingsStore settings;
    fillBoard(settings);
    qx::CircuitsModel model(qx::loadSettings<qx::CircuitsSettings>(settings.section("circuits")));
    model.simulate();
    for (auto _ : state) {
        model.clickBoard(posX[4] + 24, posY[4] + 20);
        benchmark::DoNotOptimize(model.takeEffects());
    }
}
BENCHMARK(BM_CircuitsToggleSolve)->Unit(benchmark::kMicrosecond);

// Simulate from scratch: resistances, eliminations and the solve.
void BM_CircuitsPrepareAndSolve(benchmark::State& state) {
    qx::SettingsStore settings;
    fillBoard(settings);
    qx::CircuitsModel model(qx::loadSettings<qx::CircuitsSettings>(settings.section("circuits")));
    for (auto _ : state) {
        model.simulate();
        model.stop();
        benchmark::DoNotOptimize(model.takeEffects());
    }
}
BENCHMARK(BM_CircuitsPrepareAndSolve)->Unit(benchmark::kMicrosecond);

// The same toggle through the window: model, board redrawn, controls set.
void BM_CircuitsToggleInWindow(benchmark::State& state) {
    qx::test::FakeEnvironment env;
    fillBoard(env.settings);
    qx::CircuitsWindow window(env.context());
    window.findChild<QPushButton*>(QStringLiteral("cmdSim"))->click();
    auto* board = window.findChild<qx::PictureBox*>(QStringLiteral("picCirc"));
    const QPointF at = board->surface().toDevice(posX[4] + 24, posY[4] + 20) + QPointF(2, 2);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &press);
        env.sound.played.clear();
    }
}
BENCHMARK(BM_CircuitsToggleInWindow)->Unit(benchmark::kMicrosecond);

} // namespace
