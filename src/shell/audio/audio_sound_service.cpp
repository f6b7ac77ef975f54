// The caller's side of playback: parses and prepares the clip, hands it to the engine on
// the sound thread and, for a synchronous play, waits on a semaphore with a guard time.
#include "audio_sound_service.h"

#include "audio_engine.h"
#include "device_clip.h"

#include <QApplication>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

namespace qx {
namespace {
// How long shutdown waits for the sound thread before leaving it to the process exit, ms.
constexpr int kShutdownWaitMs = 3000;
// Clips kept converted for the device: a window plays a few sounds again and again (a
// click every tick, "uh-oh" every shot), and converting one costs far more than copying.
constexpr std::size_t kConvertedClips = 4;
} // namespace

struct AudioSoundService::Impl {
    DeviceChooser chooser;
    QThread* thread = nullptr;
    AudioEngine* engine = nullptr;

    // The sound thread and the sound server's connection start with the first sound, so
    // the program's start does not wait for them.
    void ensureStarted() {
        if (thread) return;
        // Meet the media back end here on the GUI thread, so its objects are not created
        // on, and owned by, the sound thread.
        (void)QMediaDevices::audioOutputs();
        thread = new QThread;
        engine = new AudioEngine;
        thread->setObjectName(QStringLiteral("qx-sound"));
        engine->moveToThread(thread);
        thread->start();
    }
    // Most recently used first. Each entry holds its wave file, so the file's bytes stay
    // alive and no other sound can come to have the same address while it is cached.
    std::vector<DeviceClip> converted;

    std::optional<DeviceClip> clipFor(const SoundBuffer& sound, const QAudioDevice& device) {
        const auto same = [&](const DeviceClip& c) {
            return c.source.constData() == sound.constData() && c.source.size() == sound.size() &&
                   c.device == device;
        };
        if (auto it = std::find_if(converted.begin(), converted.end(), same);
            it != converted.end()) {
            std::rotate(converted.begin(), it, it + 1);
            return converted.front();
        }
        std::optional<DeviceClip> clip = makeDeviceClip(sound, device);
        if (!clip) return clip;
        converted.insert(converted.begin(), *clip);
        if (converted.size() > kConvertedClips) converted.pop_back();
        return clip;
    }

    template <typename F> void post(F&& f) {
        ensureStarted();
        QMetaObject::invokeMethod(engine, std::forward<F>(f), Qt::QueuedConnection);
    }
};

AudioSoundService::AudioSoundService()
    : AudioSoundService([] { return QMediaDevices::defaultAudioOutput(); }) {}

AudioSoundService::AudioSoundService(DeviceChooser chooser) : d_(std::make_unique<Impl>()) {
    d_->chooser = std::move(chooser);
}

void AudioSoundService::warmUp() {
    d_->ensureStarted();
    const QAudioDevice device = d_->chooser ? d_->chooser() : QAudioDevice();
    const QAudioFormat format = mixFormatFor(device);
    d_->post([engine = d_->engine, device, format] { engine->prepare(device, format); });
}

AudioSoundService::~AudioSoundService() {
    if (!d_->thread) return;
    AudioEngine* engine = d_->engine;
    QThread* thread = d_->thread;
    // Whatever still sounds is cut off on the sound thread, and the engine (with its sink)
    // is destroyed there as the thread ends: the sink's timers belong to that thread, and
    // a sink destroyed from another one left them behind (a crash at exit, now and then).
    QMetaObject::invokeMethod(
        engine,
        [engine] {
            engine->stopAll();
            engine->deleteLater();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A thread destroyed while running aborts the process; one that never comes back
    // (a sound server hung) is left to the exit instead.
    if (!thread->wait(kShutdownWaitMs)) return;
    delete thread;
}

void AudioSoundService::play(const SoundBuffer& sound, PlayReturn returns) {
    d_->ensureStarted();
    const QAudioDevice device = d_->chooser ? d_->chooser() : QAudioDevice();
    std::optional<DeviceClip> clip;
    if (!sound.isEmpty()) clip = d_->clipFor(sound, device);
    const bool wait = returns == PlayReturn::WhenEnded && clip.has_value();
    const PlayTicket ticket = wait ? std::make_shared<PlayTicketState>() : nullptr;
    const qint64 durationMs = clip ? clip->durationUs / 1000 : 0;
    d_->post(
        [engine = d_->engine, clip = std::move(clip), ticket] { engine->playAlone(clip, ticket); });
    if (!ticket) return;
    const auto timeout = static_cast<int>(std::min<qint64>(durationMs, kMaxBlockMs)) + kGuardMs;
    ticket->wait(timeout);
}

void AudioSoundService::playAsync(const SoundBuffer& sound) {
    if (sound.isEmpty()) return;
    d_->ensureStarted();
    std::optional<DeviceClip> clip =
        d_->clipFor(sound, d_->chooser ? d_->chooser() : QAudioDevice());
    if (!clip) return;
    d_->post([engine = d_->engine, clip = std::move(*clip)] { engine->playMixed(clip); });
}

void AudioSoundService::beep() {
    QApplication::beep();
}

int AudioSoundService::activeVoices() const {
    // Answered through the engine's own queue, so the count includes every play posted
    // before; shared state, because a late answer may outlive this call.
    struct Answer {
        QSemaphore done;
        std::atomic<int> voices{0};
    };
    auto answer = std::make_shared<Answer>();
    d_->post([engine = d_->engine, answer] {
        engine->countVoices([answer](int n) {
            answer->voices = n;
            answer->done.release();
        });
    });
    answer->done.tryAcquire(1, kShutdownWaitMs);
    return answer->voices;
}

} // namespace qx
