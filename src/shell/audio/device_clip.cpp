// Conversion happens on the caller's thread, once per play, so the sound thread only adds.
#include "device_clip.h"

#include "pcm_convert.h"
#include "wav_format.h"

#include <cstring>

namespace qx {
namespace {

// The span borrows the buffer's memory without copying, so it must not outlive `sound`.
std::span<const std::uint8_t> bytesOf(const SoundBuffer& sound) {
    return {reinterpret_cast<const std::uint8_t*>(sound.constData()),
            static_cast<std::size_t>(sound.size())};
}

// A preferred format with a sample type other than these four, such as Unknown, makes mixFormatFor
// give up on the device.
bool mixable(QAudioFormat::SampleFormat f) {
    return f == QAudioFormat::UInt8 || f == QAudioFormat::Int16 || f == QAudioFormat::Int32 ||
           f == QAudioFormat::Float;
}

} // namespace

// Reads only the header, with no device and no conversion: 11025 frames at 22050 Hz give 500000.
qint64 waveDurationUs(const SoundBuffer& sound) {
    const WavParse parsed = parseWav(bytesOf(sound));
    return parsed.ok() ? parsed.clip.durationUs() : 0;
}

QAudioFormat mixFormatFor(const QAudioDevice& device) {
    if (device.isNull()) return {};
    QAudioFormat own;
    own.setSampleRate(22050);
    own.setChannelCount(1);
    own.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(own)) return own;
    const QAudioFormat preferred = device.preferredFormat();
    if (!preferred.isValid() || !mixable(preferred.sampleFormat())) return {};
    return preferred;
}

std::optional<DeviceClip> makeDeviceClip(const SoundBuffer& sound, const QAudioDevice& device) {
    const QAudioFormat format = mixFormatFor(device);
    if (!format.isValid()) return std::nullopt;
    const auto bytes = bytesOf(sound);
    const WavParse parsed = parseWav(bytes);
    // A well-formed file whose data chunk is empty parses without error, so the frame count is
    // checked as well.
    if (!parsed.ok() || parsed.clip.frames() == 0) return std::nullopt;
    // The samples are always floats, whatever sample type `format` has; only its channels and rate
    // count here.
    const std::vector<std::uint8_t> pcm = convertPcm(
        bytes, parsed.clip, {format.channelCount(), format.sampleRate(), SampleType::Float});
    // Conversion can round down to nothing: one frame at 44100 Hz becomes half a frame at 22050
    // Hz, hence none.
    if (pcm.empty()) return std::nullopt;

    DeviceClip clip;
    clip.device = device;
    clip.format = format;
    clip.samples.resize(pcm.size() / sizeof(float));
    std::memcpy(clip.samples.data(), pcm.data(), clip.samples.size() * sizeof(float));
    // Counted after conversion, so in the device's rate: 4410 floats in 2 channels are 2205
    // frames, 100000 us at 22050 Hz.
    clip.frames = static_cast<qint64>(clip.samples.size()) / format.channelCount();
    clip.durationUs = clip.frames * 1000000 / format.sampleRate();
    clip.source = sound;
    return clip;
}

} // namespace qx
