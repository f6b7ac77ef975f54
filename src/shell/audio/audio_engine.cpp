#include "audio_engine.h"

#include <QAudioSink>
#include <QTimer>

namespace qx {

namespace {
// How often the engine looks for voices that are over while anything sounds, ms.
constexpr int kSweepMs = 100;
} // namespace

AudioEngine::AudioEngine() : sweep_(new QTimer(this)) {
    sweep_->setInterval(kSweepMs);
    connect(sweep_, &QTimer::timeout, this, [this] { submit([this] { sweep(); }); });
}

AudioEngine::~AudioEngine() {
    busy_ = true;
    pending_.clear();
    cutAll();
    if (sink_) sink_->stop();
    delete sink_; // and its mixer
}

void AudioEngine::submit(std::function<void()> work) {
    pending_.push_back(std::move(work));
    if (busy_) return; // a call further up the stack is running events; it drains the queue
    busy_ = true;
    while (!pending_.empty()) {
        std::function<void()> next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
    busy_ = false;
}

void AudioEngine::playAlone(const std::optional<DeviceClip>& clip, const PlayTicket& ticket) {
    submit([this, clip, ticket] {
        cutAll();
        if (clip)
            start(*clip, ticket);
        else if (ticket)
            ticket->release();
    });
}

void AudioEngine::prepare(const QAudioDevice& device, const QAudioFormat& format) {
    submit([this, device, format] {
        if (device.isNull() || !format.isValid() || !ensureStream(device, format)) return;
        // Silence until the first sound; paused after the idle time like any other.
        idleSinceUs_ = -1;
        if (!sweep_->isActive()) sweep_->start();
    });
}

void AudioEngine::playMixed(const DeviceClip& clip) {
    submit([this, clip] {
        if (mixer_)
            for (const auto& v : mixer_->voices())
                if (v->clip.source == clip.source && v->remainingUs() > kRepeatOverlapUs) return;
        start(clip, nullptr);
    });
}

void AudioEngine::stopAll() {
    submit([this] { cutAll(); });
}

void AudioEngine::countVoices(std::function<void(int)> reply) {
    submit([this, reply = std::move(reply)] {
        reply(mixer_ ? static_cast<int>(mixer_->voices().size()) : 0);
    });
}

bool AudioEngine::ensureStream(const QAudioDevice& device, const QAudioFormat& format) {
    if (sink_ && device_ == device && mixer_->format() == format) {
        if (sink_->state() == QAudio::SuspendedState) sink_->resume();
        if (sink_->state() != QAudio::StoppedState) return true;
    }
    // A new device or format (or a stream that stopped): the old sink goes only after the
    // server has had time to finish with it.
    if (sink_) {
        sink_->stop();
        QTimer::singleShot(3000, sink_, &QObject::deleteLater);
        sink_ = nullptr;
        mixer_ = nullptr;
    }
    cutAll();
    device_ = device;
    sink_ = new QAudioSink(device, format, this);
    mixer_ = new AudioMixer(format, sink_);
    sink_->setBufferSize(static_cast<qsizetype>(format.bytesForDuration(kStreamBufferUs)));
    sink_->start(mixer_);
    return sink_->error() == QAudio::NoError || sink_->state() != QAudio::StoppedState;
}

void AudioEngine::start(const DeviceClip& clip, const PlayTicket& ticket) {
    if (!ensureStream(clip.device, clip.format)) {
        // No device after all (unplugged, server gone): over before it began.
        if (ticket) ticket->release();
        return;
    }
    auto& voices = mixer_->voices();
    while (voices.size() >= static_cast<std::size_t>(kMaxVoices))
        voices.erase(voices.begin());
    auto v = std::make_unique<MixVoice>();
    v->clip = clip;
    if (ticket) {
        tickets_.push_back(ticket);
        // The sound has been heard once its length (and what the device holds) has
        // passed since its first frames went out, whatever the server reports later.
        const int ms = static_cast<int>((clip.durationUs + kDeviceLatencyUs) / 1000);
        v->onFirstOut = [this, ticket, ms] {
            QTimer::singleShot(ms, this, [ticket] { ticket->release(); });
        };
    }
    voices.push_back(std::move(v));
    idleSinceUs_ = -1;
    if (!sweep_->isActive()) sweep_->start();
}

void AudioEngine::sweep() {
    if (!mixer_) {
        sweep_->stop();
        return;
    }
    const qint64 now = mixer_->nowUs();
    auto& voices = mixer_->voices();
    std::erase_if(voices, [now](const std::unique_ptr<MixVoice>& v) {
        if (v->done()) return true;
        // Nothing pulled for far too long: the server has stalled.
        return v->firstOutUs >= 0 ? now - v->firstOutUs > v->clip.durationUs + kLagLimitUs : false;
    });
    std::erase_if(tickets_, [](const PlayTicket& t) { return t.use_count() == 1; });
    if (!voices.empty()) return;
    if (idleSinceUs_ < 0) idleSinceUs_ = now;
    if (now - idleSinceUs_ >= qint64{kIdleSuspendMs} * 1000) {
        // Paused, not stopped: the same sink takes up the next sound.
        if (sink_ && sink_->state() == QAudio::ActiveState) sink_->suspend();
        sweep_->stop();
    }
}

void AudioEngine::cutAll() {
    if (mixer_) mixer_->voices().clear();
    for (const PlayTicket& t : tickets_)
        t->release();
    tickets_.clear();
}

} // namespace qx
