// The real sound service: how long a play holds the caller, with and without a sound
// device, and which voices sound after plays, mixed plays and shutdown.
#include "audio_engine.h"
#include "audio_sound_service.h"
#include "wav_bytes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace qx {
namespace {

using namespace qx::test;

bool haveDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

#define REQUIRE_DEVICE()                                                                           \
    if (!haveDevice()) GTEST_SKIP() << "no sound output device"

qint64 msToRun(const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.elapsed();
}

// The voice count once the sound thread has dealt with every play posted so far.
int settledVoices(const AudioSoundService& s) {
    return s.activeVoices();
}

struct BufferCase {
    const char* name;
    std::function<QByteArray()> sound;
};

void PrintTo(const BufferCase& c, std::ostream* os) {
    *os << c.name;
}

QByteArray garbage() {
    QByteArray g;
    for (int i = 0; i < 4000; ++i)
        g.append(static_cast<char>((i * 7919) % 251));
    return g;
}

QByteArray truncatedTone() {
    return toneWav(2.0).left(3000);
}

QByteArray headerOnly() {
    QByteArray chunks;
    appendChunk(chunks, "fmt ", fmtBody({}));
    chunks.append("data");
    appendU32(chunks, 88200);
    return riffWave(chunks);
}

const auto kBuffers = ::testing::Values(
    BufferCase{"TwoSecondTone", [] { return toneWav(2.0); }}, BufferCase{"Garbage", garbage},
    BufferCase{"TruncatedTone", truncatedTone}, BufferCase{"HeaderOnly", headerOnly},
    BufferCase{"Empty", [] { return QByteArray(); }});

auto caseName = [](const auto& info) { return std::string(info.param.name); };

// With no device nothing can sound, so a synchronous play has nothing to wait for.
class NoDevicePlay : public ::testing::TestWithParam<BufferCase> {};

TEST_P(NoDevicePlay, SynchronousPlayReturnsAtOnce) {
    AudioSoundService service([] { return QAudioDevice(); });
    const QByteArray sound = GetParam().sound();
    EXPECT_LT(msToRun([&] { service.play(sound, PlayReturn::WhenEnded); }), 1000);
    EXPECT_LT(msToRun([&] { service.play(sound, PlayReturn::AtOnce); }), 1000);
    EXPECT_LT(msToRun([&] { service.playAsync(sound); }), 1000);
    EXPECT_EQ(settledVoices(service), 0);
}

INSTANTIATE_TEST_SUITE_P(Buffers, NoDevicePlay, kBuffers, caseName);

// On whatever this machine has (a device or none), no buffer holds the caller longer than
// its own length plus the guard time.
class DefaultDevicePlay : public ::testing::TestWithParam<BufferCase> {};

TEST_P(DefaultDevicePlay, SynchronousPlayReturnsWithinItsGuardTime) {
    AudioSoundService service;
    const QByteArray sound = GetParam().sound();
    const qint64 clipMs = waveDurationUs(sound) / 1000;
    EXPECT_LT(msToRun([&] { service.play(sound, PlayReturn::WhenEnded); }), clipMs + 3000);
}

INSTANTIATE_TEST_SUITE_P(Buffers, DefaultDevicePlay, kBuffers, caseName);

TEST(AudioSoundService, ShortClipSynchronousPlayReturnsWithinThreeSeconds) {
    AudioSoundService service;
    const QByteArray clip = toneWav(0.3);
    EXPECT_LT(msToRun([&] { service.play(clip, PlayReturn::WhenEnded); }), 3000);
}

TEST(AudioSoundService, SynchronousPlayLastsAboutTheClipsLength) {
    REQUIRE_DEVICE();
    AudioSoundService service;
    const QByteArray clip = toneWav(0.6);
    const qint64 ms = msToRun([&] { service.play(clip, PlayReturn::WhenEnded); });
    EXPECT_GE(ms, 500);
    EXPECT_LT(ms, 600 + 3000);
}

TEST(AudioSoundService, SynchronousPlayRunsNoEvents) {
    AudioSoundService service;
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp, [&] { ran = true; }, Qt::QueuedConnection);
    service.play(toneWav(0.3), PlayReturn::WhenEnded);
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST(AudioSoundService, AsynchronousPlayReturnsAtOnceAndSoundsOn) {
    AudioSoundService service;
    const QByteArray clip = toneWav(3.0);
    EXPECT_LT(msToRun([&] { service.play(clip, PlayReturn::AtOnce); }), 1000);
    if (!haveDevice()) return;
    EXPECT_EQ(settledVoices(service), 1);
}

TEST(AudioSoundService, PlayCutsOffEverySoundInProgress) {
    REQUIRE_DEVICE();
    AudioSoundService service;
    service.playAsync(toneWav(3.0));
    service.playAsync(toneWav(2.5));
    EXPECT_EQ(settledVoices(service), 2);
    service.play(toneWav(2.0), PlayReturn::AtOnce);
    EXPECT_EQ(settledVoices(service), 1);
    // A play of nothing is how a window silences the service.
    service.play(QByteArray(), PlayReturn::AtOnce);
    EXPECT_EQ(settledVoices(service), 0);
}

TEST(AudioSoundService, MixedPlaysOfOneSoundStayOneVoiceWhileItSounds) {
    REQUIRE_DEVICE();
    AudioSoundService service;
    const QByteArray hiss = toneWav(2.0);
    for (int i = 0; i < 5; ++i)
        service.playAsync(hiss);
    EXPECT_EQ(settledVoices(service), 1);
    service.playAsync(toneWav(1.0));
    EXPECT_EQ(settledVoices(service), 2);
}

TEST(AudioSoundService, MixedPlaysAreCappedByCuttingTheOldest) {
    REQUIRE_DEVICE();
    AudioSoundService service;
    for (int i = 0; i < AudioEngine::kMaxVoices + 3; ++i)
        service.playAsync(toneWav(2.0 + 0.1 * i));
    EXPECT_EQ(settledVoices(service), AudioEngine::kMaxVoices);
}

TEST(AudioSoundService, VoicesEndWithTheirClips) {
    REQUIRE_DEVICE();
    AudioSoundService service;
    service.playAsync(toneWav(0.2));
    QElapsedTimer t;
    t.start();
    while (settledVoices(service) > 0 && t.elapsed() < 3000)
        QThread::msleep(20);
    EXPECT_EQ(settledVoices(service), 0);
}

// A clip longer than the stream's first pull is heard to its end: the stream really runs
// (a sink whose buffer was too small for its prebuffer never started, and its voices were
// only given up after the lag limit), with or without the stream opened ahead.
TEST(AudioSoundService, LongClipVoiceEndsWithinItsLengthPlusTheServersStart) {
    REQUIRE_DEVICE();
    for (const bool warm : {false, true}) {
        AudioSoundService service;
        if (warm) service.warmUp();
        service.playAsync(toneWav(1.0));
        QElapsedTimer t;
        t.start();
        while (settledVoices(service) > 0 && t.elapsed() < 5000)
            QThread::msleep(20);
        // A new stream may wait up to about 2 s for the server's first pull.
        EXPECT_LT(t.elapsed(), 1000 + 3000) << (warm ? "opened ahead" : "opened by the play");
    }
}

// Sinks being stopped and destroyed run the sound thread's events; a burst of plays,
// mixed plays and silencing arriving meanwhile must neither crash nor lose count.
TEST(AudioSoundService, BurstsOfPlaysKeepTheVoiceListSound) {
    AudioSoundService service;
    const QByteArray clips[] = {toneWav(0.3), toneWav(0.5, {1, 2, 44100, 16}), toneWav(0.2),
                                toneWav(0.4, {1, 1, 11025, 8})};
    for (int i = 0; i < 200; ++i) {
        const QByteArray& clip = clips[i % 4];
        switch (i % 7) {
        case 0:
            service.play(clip, PlayReturn::AtOnce);
            break;
        case 3:
            service.play(QByteArray(), PlayReturn::AtOnce);
            break;
        default:
            service.playAsync(clip);
        }
    }
    const int voices = settledVoices(service);
    EXPECT_LE(voices, AudioEngine::kMaxVoices);
    service.play(QByteArray(), PlayReturn::AtOnce);
    EXPECT_EQ(settledVoices(service), 0);
}

TEST(AudioSoundService, DestroyedWhileSoundingReturnsPromptly) {
    const qint64 ms = msToRun([] {
        AudioSoundService service;
        service.playAsync(toneWav(3.0));
        service.play(toneWav(2.0, {1, 2, 44100, 16}), PlayReturn::AtOnce);
    });
    EXPECT_LT(ms, 3000);
}

TEST(AudioSoundService, AnotherFormatStillPlays) {
    REQUIRE_DEVICE();
    AudioSoundService service;
    const QByteArray clip = toneWav(0.4, {1, 2, 11025, 8});
    const qint64 ms = msToRun([&] { service.play(clip, PlayReturn::WhenEnded); });
    EXPECT_GE(ms, 300);
    EXPECT_LT(ms, 400 + 3000);
}

} // namespace
} // namespace qx
