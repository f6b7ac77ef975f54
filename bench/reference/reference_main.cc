// qx_reference: the floor a bare Qt 6 program sets for what the suite does, so the suite
// can be measured side by side with it (scripts/measure).
//   --window       a bare window of the launcher's size (Widgets, Multimedia and
//                  PrintSupport linked), shown
//   --launcher     the same window with the launcher's content: a painted picture and
//                  twelve buttons in its fonts
//   --toothpicks   one line on a picture and three labels set every 10 ms;
//                  --redraw-lines N also draws N board lines again each time
//   --coins        five coin letters, a plot segment and the totals every 100 ms
//   --pendulum     the Pendulum tick every 100 ms: a frame through a twin-buffer copy,
//                  two plot segments and the time label
//   --sound-click  a 0.3 s click (or --wav FILE) on a bare QAudioSink, timed until the
//                  sink reports it done; --repeat N plays it N times
// Windows stay until the process is ended (SIGTERM) or --quit-after MS has passed.
#include "click_wave.h"
#include "reference_click.h"
#include "reference_coins.h"
#include "reference_launcher.h"
#include "reference_pendulum.h"
#include "reference_toothpicks.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int usage() {
    std::fprintf(
        stderr,
        "usage: qx_reference --window | --launcher | --toothpicks | --coins | --pendulum |\n"
        "       --sound-click\n"
        "       [--quit-after MS] [--wav FILE] [--repeat N] [--redraw-lines N]\n");
    return 2;
}

qint64 median(std::vector<qint64> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int soundClick(const QString& wavPath, int repeat) {
    const QByteArray wave = qxref::loadClickWave(wavPath);
    std::vector<qint64> idle, processed;
    for (int i = 0; i < repeat; ++i) {
        const qxref::ClickTiming t = qxref::playBareClick(wave);
        if (t.lengthMs == 0) {
            std::fprintf(stderr, "qx_reference: the click is not a 16-bit PCM wave file\n");
            return 1;
        }
        std::printf("bare sink click %lld ms: reported done after %lld ms, all frames taken "
                    "after %lld ms (%lld ms counted by then)\n",
                    static_cast<long long>(t.lengthMs), static_cast<long long>(t.idleMs),
                    static_cast<long long>(t.processedMs),
                    static_cast<long long>(t.processedAtEndMs));
        std::fflush(stdout);
        idle.push_back(t.idleMs);
        processed.push_back(t.processedMs);
    }
    std::printf("bare sink click median: done %lld ms, frames taken %lld ms\n",
                static_cast<long long>(median(idle)), static_cast<long long>(median(processed)));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The suite loads PrintSupport at start; a bare window that never prints would let
    // the linker drop it, and start lighter than the floor it stands for.
    [[maybe_unused]] const void* volatile printSupport = &QPrintDialog::staticMetaObject;
    QApplication app(argc, argv);
    QString mode, wav;
    int quitAfter = -1, repeat = 5, redrawnLines = 0;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--quit-after") && hasValue)
            quitAfter = args[++i].toInt();
        else if (a == QLatin1String("--wav") && hasValue)
            wav = args[++i];
        else if (a == QLatin1String("--redraw-lines") && hasValue)
            redrawnLines = std::max(0, args[++i].toInt());
        else if (a == QLatin1String("--repeat") && hasValue)
            repeat = std::max(1, args[++i].toInt());
        else if (a.startsWith(QLatin1String("--")) && mode.isEmpty())
            mode = a;
        else
            return usage();
    }

    if (mode == QLatin1String("--sound-click")) return soundClick(wav, repeat);

    std::unique_ptr<QWidget> window;
    if (mode == QLatin1String("--window")) {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Quorvex Reference"));
        window->setFixedSize(554, 251); // the launcher's client area, pixels
    } else if (mode == QLatin1String("--launcher")) {
        window = std::make_unique<qxref::LauncherReference>();
    } else if (mode == QLatin1String("--toothpicks")) {
        auto w = std::make_unique<qxref::ToothpickReference>(redrawnLines);
        w->startRun();
        window = std::move(w);
    } else if (mode == QLatin1String("--coins")) {
        auto w = std::make_unique<qxref::CoinReference>();
        w->startRun();
        window = std::move(w);
    } else if (mode == QLatin1String("--pendulum")) {
        auto w = std::make_unique<qxref::PendulumReference>();
        w->startRun();
        window = std::move(w);
    } else {
        return usage();
    }
    window->show();
    if (quitAfter >= 0) QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
