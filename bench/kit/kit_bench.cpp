// Costs of the drawing pieces every animated window uses per tick.
#include "controls.h"
#include "fitting_text.h"
#include "palette.h"
#include "picture_box.h"
#include "twin_picture.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// One pendulum-sized frame: clear, string, bob, support, then one block copy.
void BM_TwinPictureFrame(benchmark::State& state) {
    qx::PictureBox box;
    box.resize(273, 265);
    qx::TwinPicture twin(&box);
    twin.scale(-168, 0, 168, -220.5);
    qx::PictureSurface& buf = twin.buffer();
    buf.setFillStyle(qx::FillStyle::Solid);
    buf.setFillColor(qx::qbColor(11));
    double a = 0;
    for (auto _ : state) {
        a += 0.05;
        const double bx = std::round(100 * std::sin(a)), by = std::round(-100 * std::cos(a));
        buf.cls();
        buf.line(0, 0, bx, by, qx::qbColor(0));
        buf.circle(bx, by, 8, qx::qbColor(0));
        buf.box(-10.5, 0, 10.5, -6.3, qx::qbColor(12), qx::BoxMode::Filled);
        twin.present();
        benchmark::DoNotOptimize(box.image().constBits());
    }
}
BENCHMARK(BM_TwinPictureFrame)->Unit(benchmark::kMicrosecond);

void BM_StripChartScroll(benchmark::State& state) {
    QImage img(265, 121, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (auto _ : state) {
        qx::scrollStripChart(img, Qt::white);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_StripChartScroll)->Unit(benchmark::kMicrosecond);

// A value label set and painted each tick, as a running window's read-outs are: a number
// that fits (range 0), and a translated caption too long for its place that is drawn
// smaller (range 1).
void BM_FittingLabelTick(benchmark::State& state) {
    const bool tooLong = state.range(0) == 1;
    QImage page(120, 24, QImage::Format_ARGB32_Premultiplied);
    qx::FittingLabel label{QString()};
    label.setFont(qx::arialFont(8));
    label.resize(page.size());
    int n = 0;
    for (auto _ : state) {
        ++n;
        label.setText(tooLong ? QStringLiteral("Sinkgeschwindigkeit %1 m/s").arg(n % 100)
                              : QString::number(n % 1000));
        label.render(&page);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_FittingLabelTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
