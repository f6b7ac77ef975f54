// Each voice is one QAudioSink pulling from a QBuffer; a short timer watches how much of
// it the device has played, because the sink's Idle state comes one buffer too early.
#include "audio_engine.h"

#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTimer>

namespace qx {

struct AudioEngine::Voice {
    QByteArray pcm;
    qint64 durationUs = 0;
    PlayTicket ticket;
    QElapsedTimer clock;
    std::unique_ptr<QBuffer> source;
    std::unique_ptr<QAudioSink> sink; // destroyed before `source`

    ~Voice() { sink.reset(); }
    qint64 remainingUs() const { return durationUs - std::max(sink->processedUSecs(), qint64{0}); }
    bool over() const {
        if (sink->error() != QAudio::NoError && sink->state() == QAudio::StoppedState) return true;
        if (sink->processedUSecs() >= durationUs) return true;
        return clock.nsecsElapsed() / 1000 > durationUs + kStallGuardUs;
    }
};

namespace {
constexpr int kPollMs = 5;
}

AudioEngine::AudioEngine() : poll_(new QTimer(this)) {
    poll_->setInterval(kPollMs);
    poll_->setTimerType(Qt::PreciseTimer);
    connect(poll_, &QTimer::timeout, this, [this] { poll(); });
}

AudioEngine::~AudioEngine() {
    stopAll();
}

void AudioEngine::playAlone(const std::optional<DeviceClip>& clip, const PlayTicket& ticket) {
    stopAll();
    if (clip)
        start(*clip, ticket);
    else if (ticket)
        ticket->release();
}

void AudioEngine::playMixed(const DeviceClip& clip) {
    for (const auto& v : voices_)
        if (v->pcm == clip.pcm && v->remainingUs() > kRepeatOverlapUs) return;
    start(clip, nullptr);
}

void AudioEngine::stopAll() {
    while (!voices_.empty())
        end(voices_.size() - 1);
}

void AudioEngine::start(const DeviceClip& clip, const PlayTicket& ticket) {
    while (voiceCount() >= kMaxVoices)
        end(0);
    auto v = std::make_unique<Voice>();
    v->pcm = clip.pcm;
    v->durationUs = clip.durationUs;
    v->ticket = ticket;
    v->source = std::make_unique<QBuffer>(&v->pcm);
    v->source->open(QIODevice::ReadOnly);
    v->sink = std::make_unique<QAudioSink>(clip.device, clip.format);
    v->sink->start(v->source.get());
    v->clock.start();
    if (v->sink->error() != QAudio::NoError && v->sink->state() == QAudio::StoppedState) {
        // No device after all (unplugged, server gone): over before it began.
        v->sink->stop();
        if (ticket) ticket->release();
        return;
    }
    voices_.push_back(std::move(v));
    if (!poll_->isActive()) poll_->start();
}

void AudioEngine::poll() {
    for (std::size_t i = voices_.size(); i-- > 0;)
        if (voices_[i]->over()) end(i);
    if (voices_.empty()) poll_->stop();
}

void AudioEngine::end(std::size_t index) {
    // Out of the list before stop(): the sink reports its state change synchronously, and
    // nothing may find this voice half torn down.
    std::unique_ptr<Voice> v = std::move(voices_[index]);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
    v->sink->stop();
    if (v->ticket) v->ticket->release();
}

} // namespace qx
