// The cost of one Pendulum timer tick in the real window: two integration steps, the
// pendulum drawn on the hidden picture and copied once, and a segment on each plot.
#include "paced_timer.h"
#include "pendulum_window.h"
#include "services.h"
#include "settings_store.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

class QuietDialogs final : public qx::DialogService {
  public:
    void information(QWidget*, const QString&, const QString&) override {}
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    void critical(QWidget*, const QString&, const QString&) override {}
    bool confirmPrint(QWidget*, const QString&) override { return false; }
};

class QuietSound final : public qx::SoundService {
  public:
    void play(const qx::SoundBuffer&, int) override {}
    void playAsync(const qx::SoundBuffer&) override {}
    void beep() override {}
};

class NoHelp final : public qx::HelpService {
  public:
    void showContents() override {}
    void showTopic(int) override {}
};

class NoPrinter final : public qx::PrintService {
  public:
    std::unique_ptr<qx::PrintJob> begin(const QString&, qx::PageOrientation) override {
        return nullptr;
    }
};

// A window on quiet services, its run started, with a way to keep it running.
struct Bench {
    QuietDialogs dialogs;
    QuietSound sound;
    NoHelp help;
    NoPrinter print;
    qx::SteadyClock clock;
    qx::SeededRandom random{1};
    qx::SettingsStore settings;
    std::unique_ptr<qx::PendulumWindow> window;
    qx::PacedTimer* timer = nullptr;
    QPushButton* start = nullptr;

    explicit Bench(bool shown) {
        settings.pendUnits = 1;
        settings.pendAngle = 45;
        settings.pendMass = 5000;
        settings.pendLength = 200;
        settings.pendFriction = 0.1f;
        qx::SimContext context{
            {&dialogs, &sound, &help, &print, &clock, &random}, &settings, nullptr};
        window = std::make_unique<qx::PendulumWindow>(context);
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
