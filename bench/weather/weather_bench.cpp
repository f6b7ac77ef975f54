// The costs that follow a key or a page change in Weather Watch: one typed key through
// the window (model, grid and editor refresh), the plot page's statistics and drawing
// for a full table, and reading a full data file.
#include "fake_services.h"
#include "paths.h"
#include "sims/weather/weather_drawing.h"
#include "sims/weather/weather_window.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Fills each day with text fields that vary from row to row, since the periods 17, 11, 10 and 9
// differ: the first day reads 60, 40, 0.0 and 30.0.
qx::DayRecords fullTable() {
    qx::DayRecords r;
    for (int d = 0; d < qx::kWeatherDays; ++d) {
        auto& day = r[static_cast<std::size_t>(d)];
        day = {"May " + std::to_string(d + 1), std::to_string(60 + d % 17),
               std::to_string(40 + d % 11),    "0." + std::to_string(d % 10),
               "30." + std::to_string(d % 9),  "partly cloudy, light wind"};
    }
    return r;
}

void BM_TypeOneKey(benchmark::State& state) {
    QTemporaryDir base;
    // Set before the window is built, so the window starts with the temporary directory as its
    // base path; declared first, the directory is also removed last.
    qx::setBasePath(base.path());
    qx::test::FakeEnvironment env;
    QWidget launcher;
    qx::WeatherWindow window(env.context(&launcher));
    window.show();
    auto* editor = window.findChild<QLineEdit*>(QStringLiteral("txtEdit"));
    for (auto _ : state) {
        QTest::keyClick(editor, Qt::Key_7);
        // Takes the 7 out again so the text does not grow with the iterations; the time reported
        // therefore covers two key presses.
        QTest::keyClick(editor, Qt::Key_Backspace);
    }
}
BENCHMARK(BM_TypeOneKey)->Unit(benchmark::kMicrosecond);

void BM_SummariseFullTable(benchmark::State& state) {
    // Built once outside the loop, so only the statistics are timed.
    const qx::DayRecords table = fullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::summariseWeather(table));
}
BENCHMARK(BM_SummariseFullTable)->Unit(benchmark::kMicrosecond);

void BM_PlotPage(benchmark::State& state) {
    QTemporaryDir base;
    qx::setBasePath(base.path());
    qx::test::FakeEnvironment env;
    QWidget launcher;
    qx::WeatherWindow window(env.context(&launcher));
    window.show();
    auto* tabs = window.findChild<QTabBar*>(QStringLiteral("SSTab1"));
    for (auto _ : state) {
        tabs->setCurrentIndex(1);
        // Going back makes the next switch to page 1 a real change, as setting the current index
        // again would signal nothing. One iteration thus times both switches.
        tabs->setCurrentIndex(0);
    }
}
BENCHMARK(BM_PlotPage)->Unit(benchmark::kMicrosecond);

void BM_ReadFullFile(benchmark::State& state) {
    // Formatting stays outside the loop, so each iteration times only the reading of the same
    // text.
    const std::string text = qx::formatDataFile(fullTable());
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::readDataFields(text));
}
BENCHMARK(BM_ReadFullFile)->Unit(benchmark::kMicrosecond);

} // namespace
