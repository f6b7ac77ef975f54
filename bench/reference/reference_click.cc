/*
 * Plays one 16-bit PCM wave through a new QAudioSink and times it. The samples are unpacked first,
 * then a local event loop runs while two callbacks fill in the result: the sink's state changes
 * record idle and end the wait, and a short poll records when the full length has been counted. A
 * timeout ends the wait otherwise.
 */
#include "reference_click.h"

#include "click_wave.h"

#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace qxref {

ClickTiming playBareClick(const QByteArray& wave, int timeoutMs) {
    ClickTiming t;
    WavePcm pcm = wavePcm(wave);
    // This return leaves lengthMs at 0, which soundClick takes as the sign of an unusable wave.
    if (pcm.samples.isEmpty() || pcm.bits != 16) return t;
    QAudioFormat format;
    format.setSampleRate(pcm.rate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    t.lengthMs = format.durationForBytes(static_cast<qint32>(pcm.samples.size())) / 1000;
    const qint64 lengthUs = format.durationForBytes(static_cast<qint32>(pcm.samples.size()));

    QBuffer buffer(&pcm.samples);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
    QEventLoop loop;
    QElapsedTimer clock;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State s) {
        if (s == QAudio::IdleState && t.idleMs < 0) {
            t.idleMs = clock.elapsed();
            loop.quit();
        }
        if (s == QAudio::StoppedState) loop.quit();
    });
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // Within a millisecond: the sink counts whole periods, rounded down.
        if (t.processedMs < 0 && sink.processedUSecs() >= lengthUs - 1000)
            t.processedMs = clock.elapsed();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Started before the sink, because both callbacks read their times from it.
    clock.start();
    sink.start(&buffer);
    poll.start();
    loop.exec();
    t.processedAtEndMs = sink.processedUSecs() / 1000;
    sink.stop();
    return t;
}

} // namespace qxref
