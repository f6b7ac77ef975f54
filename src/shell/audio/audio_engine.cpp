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
    QElapsedTimer clock;      // since the start
    qint64 lastPlayedUs = -1; // the device's position at the last look
    qint64 lastMoveUs = 0;    // when that position last moved, by `clock`
    std::unique_ptr<QBuffer> source;
    std::unique_ptr<QAudioSink> sink; // destroyed before `source`

    ~Voice() { sink.reset(); }
    // How much the device has played. Some servers report a position that leaps ahead to
    // what has been written, so it is capped by the time since the start: no sound plays
    // faster than its own length.
    qint64 playedUs() const {
        return std::clamp(sink->processedUSecs(), qint64{0}, clock.nsecsElapsed() / 1000);
    }
    qint64 remainingUs() const { return durationUs - playedUs(); }
    bool failed() const {
        return sink->error() != QAudio::NoError && sink->state() == QAudio::StoppedState;
    }
    bool over() {
        if (failed()) return true;
        const qint64 played = playedUs();
        const qint64 now = clock.nsecsElapsed() / 1000;
        if (played >= durationUs) return true;
        if (played != lastPlayedUs) {
            lastPlayedUs = played;
            lastMoveUs = now;
        }
        return now - lastMoveUs > kStallUs || now > durationUs + kLagLimitUs;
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
    // Normally empty by now (stopAll before the thread ends); anything left is cut off
    // with further work refused.
    busy_ = true;
    pending_.clear();
    voices_.clear();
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
        endAll();
        if (clip)
            start(*clip, ticket);
        else if (ticket)
            ticket->release();
    });
}

void AudioEngine::playMixed(const DeviceClip& clip) {
    submit([this, clip] {
        for (const auto& v : voices_)
            if (v->pcm == clip.pcm && v->remainingUs() > kRepeatOverlapUs) return;
        start(clip, nullptr);
    });
}

void AudioEngine::stopAll() {
    submit([this] { endAll(); });
}

void AudioEngine::countVoices(std::function<void(int)> reply) {
    submit([this, reply = std::move(reply)] { reply(static_cast<int>(voices_.size())); });
}

void AudioEngine::start(const DeviceClip& clip, const PlayTicket& ticket) {
    while (voices_.size() >= static_cast<std::size_t>(kMaxVoices))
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
    if (v->failed()) {
        // No device after all (unplugged, server gone): over before it began.
        if (ticket) ticket->release();
        return;
    }
    voices_.push_back(std::move(v));
    if (!poll_->isActive()) poll_->start();
}

void AudioEngine::poll() {
    if (busy_) return; // the next tick looks again
    submit([this] {
        for (std::size_t i = voices_.size(); i-- > 0;)
            if (voices_[i]->over()) end(i);
        if (voices_.empty()) poll_->stop();
    });
}

void AudioEngine::end(std::size_t index) {
    // Out of the list before stop(): the sink reports its state change synchronously, and
    // nothing may find this voice half torn down.
    std::unique_ptr<Voice> v = std::move(voices_[index]);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
    v->sink->stop();
    if (v->ticket) v->ticket->release();
}

void AudioEngine::endAll() {
    while (!voices_.empty())
        end(voices_.size() - 1);
    poll_->stop();
}

} // namespace qx
