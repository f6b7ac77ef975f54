// Goes through one float frame per output frame, which keeps every combination of
// source and target layout to a read step and a write step.
#include "pcm_convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qx {
namespace {

// Sample `ch` of frame `frame` of the clip, in [-1, 1].
float readSample(std::span<const std::uint8_t> file, const WavClip& clip, std::size_t frame,
                 int ch) {
    // No bounds check here: convertPcm has made sure the data lies inside the file. With data at
    // 44, channel 1 of frame 3 in 16-bit stereo is at 44 + 3 * 4 + 2 = 58.
    const std::size_t at = clip.dataOffset + frame * clip.bytesPerFrame() +
                           static_cast<std::size_t>(ch) * (clip.bitsPerSample / 8);
    // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 about 0.992.
    if (clip.bitsPerSample == 8) return (static_cast<float>(file[at]) - 128.0f) / 128.0f;
    // Put together low byte first, so the host's byte order does not matter; bytes 00 80 give
    // -32768, hence -1.
    const auto v = static_cast<std::int16_t>(file[at] | (file[at + 1] << 8));
    return static_cast<float>(v) / 32768.0f;
}

// Scaled by the full negative range and clamped, so a sample of the same type comes back
// unchanged.
void writeSample(std::uint8_t* out, SampleType type, float v) {
    v = std::clamp(v, -1.0f, 1.0f);
    switch (type) {
    case SampleType::UInt8:
        *out = static_cast<std::uint8_t>(std::clamp(std::lround(v * 128.0f) + 128, 0L, 255L));
        break;
    case SampleType::Int16: {
        // +1 scales to 32768, one more than the type holds, so it is clamped to 32767.
        const auto s =
            static_cast<std::int16_t>(std::clamp(std::lround(v * 32768.0f), -32768L, 32767L));
        std::memcpy(out, &s, sizeof s);
        break;
    }
    case SampleType::Int32: {
        // llround, because +1 scales to 2147483648, which a 32-bit long cannot hold before the
        // clamp.
        const auto s = static_cast<std::int32_t>(std::clamp(
            std::llround(static_cast<double>(v) * 2147483648.0), -2147483648LL, 2147483647LL));
        std::memcpy(out, &s, sizeof s);
        break;
    }
    case SampleType::Float:
        std::memcpy(out, &v, sizeof v);
        break;
    }
}

} // namespace

int bytesPerSample(SampleType type) {
    switch (type) {
    case SampleType::UInt8:
        return 1;
    case SampleType::Int16:
        return 2;
    case SampleType::Int32:
    case SampleType::Float:
        return 4;
    }
    // Reached only by a value outside the enum.
    return 0;
}

std::vector<std::uint8_t> convertPcm(std::span<const std::uint8_t> file, const WavClip& clip,
                                     const PcmLayout& to) {
    const std::size_t inFrames = clip.frames();
    // Guards the divisions below and the unchecked reads in readSample.
    if (inFrames == 0 || clip.sampleRate <= 0 || to.channels < 1 || to.sampleRate <= 0 ||
        clip.dataOffset + clip.dataBytes > file.size())
        return {};
    // Rounded down: 3 frames at 11025 Hz become 6 at 22050 Hz, with a step of 0.5 source frames.
    const auto outFrames =
        static_cast<std::size_t>(static_cast<double>(inFrames) * to.sampleRate / clip.sampleRate);
    const int width = bytesPerSample(to.type);
    std::vector<std::uint8_t> out(outFrames * static_cast<std::size_t>(to.channels * width));
    const double step = static_cast<double>(clip.sampleRate) / to.sampleRate;

    // Mono goes to every output channel, stereo is averaged into mono, and output channels beyond
    // the second stay silent for a stereo source.
    auto frameValue = [&](std::size_t f, int outCh) {
        if (clip.channels == 1) return readSample(file, clip, f, 0);
        if (to.channels == 1)
            return 0.5f * (readSample(file, clip, f, 0) + readSample(file, clip, f, 1));
        return outCh < 2 ? readSample(file, clip, f, outCh) : 0.0f;
    };

    std::uint8_t* p = out.data();
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto f0 = std::min(static_cast<std::size_t>(pos), inFrames - 1);
        // The last source frame has no successor and is blended with itself: in the 3-frame
        // example, output frame 5 falls at 2.5 and repeats frame 2.
        const std::size_t f1 = std::min(f0 + 1, inFrames - 1);
        const auto frac = static_cast<float>(pos - static_cast<double>(f0));
        for (int ch = 0; ch < to.channels; ++ch) {
            const float a = frameValue(f0, ch);
            const float b = frameValue(f1, ch);
            // At equal rates `frac` is 0 and the source value passes through; halfway between 0.2
            // and 0.6 it gives 0.4.
            writeSample(p, to.type, a + (b - a) * frac);
            p += width;
        }
    }
    return out;
}

} // namespace qx
