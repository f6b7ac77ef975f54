// qx_sound_probe: the suite's own sound engine playing a click synchronously, timed the
// way a window feels it: from the call to its return. The same click as qx_reference
// --sound-click, so the two lines can be read side by side.
//   qx_sound_probe [--wav FILE] [--repeat N] [--first MS after the warm-up]
//                  [--gap MS between plays]
#include "audio_sound_service.h"
#include "click_wave.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString wav;
    int repeat = 5, gapMs = 300, firstMs = 500;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--wav"))
            wav = args[i + 1];
        else if (args[i] == QLatin1String("--repeat"))
            repeat = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--first"))
            firstMs = std::max(0, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--gap"))
            gapMs = std::max(0, args[i + 1].toInt());
    }
    const QByteArray wave = qxref::loadClickWave(wav);
    const qxref::WavePcm pcm = qxref::wavePcm(wave);
    const qint64 bytesPerSecond = qint64{pcm.rate} * pcm.channels * std::max(1, pcm.bits / 8);
    const qint64 lengthMs = bytesPerSecond ? pcm.samples.size() * 1000 / bytesPerSecond : 0;

    qx::AudioSoundService sound;
    // As the program does once its launcher is up: the first play does not also meet
    // the sound server.
    sound.warmUp();
    // Played from the event loop with pauses between, as a window plays its clicks: the
    // sound back end does part of its work on the caller's thread between plays.
    std::vector<qint64> blocked;
    std::function<void()> next = [&] {
        QElapsedTimer t;
        t.start();
        sound.play(wave, qx::PlayReturn::WhenEnded);
        blocked.push_back(t.elapsed());
        std::printf("suite synchronous click %lld ms: blocked %lld ms\n",
                    static_cast<long long>(lengthMs), static_cast<long long>(blocked.back()));
        std::fflush(stdout);
        if (static_cast<int>(blocked.size()) < repeat)
            QTimer::singleShot(gapMs, &app, next);
        else
            QCoreApplication::quit();
    };
    QTimer::singleShot(firstMs, &app, next);
    QApplication::exec();
    std::sort(blocked.begin(), blocked.end());
    std::printf("suite synchronous click median: blocked %lld ms\n",
                static_cast<long long>(blocked[blocked.size() / 2]));
    return 0;
}
