// How long one toothpick tick takes (drop, draw onto the board, labels), with few or
// nearly 10,000 toothpicks already on the board, and one coin and one dice tick.
#include "fake_services.h"
#include "sims/probability/coin_page.h"
#include "sims/probability/dice_page.h"
#include "sims/probability/probability_window.h"
#include "sims/probability/toothpick_page.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Bench {
    Bench() {
        env.random.reseed(7);
        qx::SettingsStore& settings = env.settings;
        settings["probability"]["probCoins"] = 5;
        settings["probability"]["probFlips"] = 500;
        settings["probability"]["probDice"] = 5;
        settings["probability"]["probRolls"] = 500;
        settings["probability"]["probToothpicks"] = 500;
        window = std::make_unique<qx::ProbabilityWindow>(env.context());
        window->show();
        QApplication::processEvents();
    }
    // Drops toothpicks (500 per run, as the page allows) until `count` lie on the board.
    void fill(int count) {
        qx::ToothpickPage& page = *window->toothpickPage();
        while (page.model().drops() < count) {
            if (!page.model().running()) page.cmdDropClick();
            page.timDropTick();
        }
        if (!page.model().running()) page.cmdDropClick();
    }
    qx::test::FakeEnvironment env;
    std::unique_ptr<qx::ProbabilityWindow> window;
};

constexpr int kTimedTicks = 500;

// range(0): toothpicks on the board before the 500 timed ticks start (the last run
// ends at 9,999).
void BM_ToothpickTick(benchmark::State& state) {
    Bench b;
    b.fill(static_cast<int>(state.range(0)));
    qx::ToothpickPage& page = *b.window->toothpickPage();
    for (auto _ : state) {
        if (!page.model().running()) page.cmdDropClick();
        page.timDropTick();
    }
    state.counters["drops"] = page.model().drops();
}
BENCHMARK(BM_ToothpickTick)
    ->Arg(10)
    ->Arg(9999 - kTimedTicks)
    ->Iterations(kTimedTicks)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same with the repaint the event loop does after each tick.
void BM_ToothpickTickAndRepaint(benchmark::State& state) {
    Bench b;
    b.fill(static_cast<int>(state.range(0)));
    qx::ToothpickPage& page = *b.window->toothpickPage();
    for (auto _ : state) {
        if (!page.model().running()) page.cmdDropClick();
        page.timDropTick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ToothpickTickAndRepaint)
    ->Arg(10)
    ->Arg(9999 - kTimedTicks)
    ->Iterations(kTimedTicks)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_CoinTick(benchmark::State& state) {
    Bench b;
    qx::CoinPage& page = *b.window->coinPage();
    for (auto _ : state) {
        if (!page.model().running()) page.toggleCoinRun();
        page.coinTick();
    }
}
BENCHMARK(BM_CoinTick)
    ->Iterations(kTimedTicks)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_DiceTick(benchmark::State& state) {
    Bench b;
    qx::DicePage& page = *b.window->dicePage();
    for (auto _ : state) {
        if (!page.model().running()) page.toggleDiceRun();
        page.diceTick();
    }
}
BENCHMARK(BM_DiceTick)
    ->Iterations(kTimedTicks)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
