/*
 * Adds the sounding voices into one float buffer on each pull by the sink, then clamps the sums
 * and writes them in the device's sample format. A voice's position moves on by the frames taken
 * from it, and its first pull records the time from which the engine judges a stall. Finished
 * voices are passed over here and stay listed until the engine removes them.
 */
#include "audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qx {

AudioMixer::AudioMixer(const QAudioFormat& format, QObject* parent)
    : QIODevice(parent), format_(format) {
    clock_.start();
    // Unbuffered: a buffered device reads 16 KB ahead (0.37 s at 22,050 Hz), so a voice
    // added meanwhile would wait that long to go out and its first-out time would be wrong.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 AudioMixer::bytesAvailable() const {
    // Always something: silence between sounds keeps the stream running without gaps.
    return format_.bytesForDuration(100000) + QIODevice::bytesAvailable();
}

qint64 AudioMixer::readData(char* data, qint64 maxSize) {
    const int channels = format_.channelCount();
    const qint64 frames = maxSize / format_.bytesPerFrame();
    if (frames <= 0) return 0;
    sum_.assign(static_cast<std::size_t>(frames * channels), 0.0f);
    const qint64 now = nowUs();
    for (auto& v : voices_) {
        if (v->done()) continue;
        if (v->firstOutUs < 0) {
            v->firstOutUs = now;
            if (v->onFirstOut) v->onFirstOut();
        }
        // A voice ending within this pull adds just its last frames: with 960 wanted and 300 left,
        // n is 300 and the other 660 stay silent unless another voice fills them.
        const qint64 n = std::min(frames, v->clip.frames - v->position);
        const float* from = v->clip.samples.data() + v->position * channels;
        for (qint64 i = 0; i < n * channels; ++i)
            sum_[static_cast<std::size_t>(i)] += from[i];
        v->position += n;
    }
    const std::size_t count = sum_.size();
    switch (format_.sampleFormat()) {
    case QAudioFormat::Int16: {
        auto* out = reinterpret_cast<qint16*>(data);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<qint16>(std::lround(std::clamp(sum_[i], -1.0f, 1.0f) * 32767.0f));
        break;
    }
    // The scale is the largest float below 2^31; 2147483647 would round up to 2^31 and overflow
    // qint32 at full scale.
    case QAudioFormat::Int32: {
        auto* out = reinterpret_cast<qint32*>(data);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<qint32>(std::clamp(sum_[i], -1.0f, 1.0f) * 2147483520.0f);
        break;
    }
    // Unsigned samples rest at 128, so -1 becomes 1, silence 128 and +1 255.
    case QAudioFormat::UInt8: {
        auto* out = reinterpret_cast<quint8*>(data);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<quint8>(
                std::lround(128.0f + std::clamp(sum_[i], -1.0f, 1.0f) * 127.0f));
        break;
    }
    default: {
        for (float& s : sum_)
            s = std::clamp(s, -1.0f, 1.0f);
        std::memcpy(data, sum_.data(), count * sizeof(float));
        break;
    }
    }
    return frames * format_.bytesPerFrame();
}

} // namespace qx
