// Keeps the clip's own bytes whenever the device allows, so the common case is a copy.
#include "device_clip.h"

#include "pcm_convert.h"
#include "wav_format.h"

namespace qx {
namespace {

std::span<const std::uint8_t> bytesOf(const SoundBuffer& sound) {
    return {reinterpret_cast<const std::uint8_t*>(sound.constData()),
            static_cast<std::size_t>(sound.size())};
}

std::optional<SampleType> sampleTypeOf(QAudioFormat::SampleFormat f) {
    switch (f) {
    case QAudioFormat::UInt8:
        return SampleType::UInt8;
    case QAudioFormat::Int16:
        return SampleType::Int16;
    case QAudioFormat::Int32:
        return SampleType::Int32;
    case QAudioFormat::Float:
        return SampleType::Float;
    default:
        return std::nullopt;
    }
}

void appendSilence(DeviceClip& clip) {
    const qint64 frames = clip.format.sampleRate() * kTailSilenceUs / 1000000;
    const char zero = clip.format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
    clip.pcm.append(QByteArray(frames * clip.format.bytesPerFrame(), zero));
}

} // namespace

qint64 waveDurationUs(const SoundBuffer& sound) {
    const WavParse parsed = parseWav(bytesOf(sound));
    return parsed.ok() ? parsed.clip.durationUs() : 0;
}

std::optional<DeviceClip> makeDeviceClip(const SoundBuffer& sound, const QAudioDevice& device) {
    if (device.isNull()) return std::nullopt;
    const auto bytes = bytesOf(sound);
    const WavParse parsed = parseWav(bytes);
    if (!parsed.ok() || parsed.clip.frames() == 0) return std::nullopt;
    const WavClip& wav = parsed.clip;

    DeviceClip clip;
    clip.device = device;
    clip.durationUs = wav.durationUs();
    clip.format.setSampleRate(wav.sampleRate);
    clip.format.setChannelCount(wav.channels);
    clip.format.setSampleFormat(wav.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (device.isFormatSupported(clip.format)) {
        clip.pcm = sound.mid(static_cast<qsizetype>(wav.dataOffset),
                             static_cast<qsizetype>(wav.dataBytes));
    } else {
        const QAudioFormat preferred = device.preferredFormat();
        const auto type = sampleTypeOf(preferred.sampleFormat());
        if (!preferred.isValid() || !type) return std::nullopt;
        const std::vector<std::uint8_t> pcm =
            convertPcm(bytes, wav, {preferred.channelCount(), preferred.sampleRate(), *type});
        if (pcm.empty()) return std::nullopt;
        clip.format = preferred;
        clip.pcm = QByteArray(reinterpret_cast<const char*>(pcm.data()),
                              static_cast<qsizetype>(pcm.size()));
    }
    appendSilence(clip);
    return clip;
}

} // namespace qx
