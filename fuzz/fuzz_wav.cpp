// Fuzzes the wave file reader and the sample conversion behind every sound: a parse
// points only inside the file, at whole frames just after a data chunk's header, and a
// conversion yields exactly frames x channels x bytes, in range, and gives a clip's own
// layout back unchanged.
#include "fuzz_check.h"

#include "pcm_convert.h"
#include "wav_format.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

using qx::fuzz::check;

// Conversions larger than this are only sized, not made: they add time, not cases.
constexpr std::uint64_t kMaxConvertedBytes = 256u << 10;

void checkConversion(std::span<const std::uint8_t> file, const qx::WavClip& clip,
                     const qx::PcmLayout& to) {
    const std::uint64_t frames = static_cast<std::uint64_t>(clip.frames()) *
                                 static_cast<std::uint64_t>(to.sampleRate) /
                                 static_cast<std::uint64_t>(clip.sampleRate);
    const std::uint64_t bytes = frames * static_cast<std::uint64_t>(to.channels) *
                                static_cast<std::uint64_t>(qx::bytesPerSample(to.type));
    if (bytes > kMaxConvertedBytes) return;
    const std::vector<std::uint8_t> out = qx::convertPcm(file, clip, to);
    check(out.size() == bytes, "a conversion holds frames x channels x bytes",
          std::to_string(out.size()) + " bytes, not " + std::to_string(bytes));
    if (to.type == qx::SampleType::Float) {
        for (std::size_t i = 0; i + 4 <= out.size(); i += 4) {
            float v;
            std::memcpy(&v, out.data() + i, sizeof v);
            check(std::isfinite(v) && v >= -1.0f && v <= 1.0f, "float samples lie in [-1, 1]",
                  std::to_string(v));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const qx::WavParse parse = qx::parseWav(file);
    if (!parse.ok()) return 0;
    const qx::WavClip& clip = parse.clip;

    check(clip.channels == 1 || clip.channels == 2, "one or two channels");
    check(clip.bitsPerSample == 8 || clip.bitsPerSample == 16, "8 or 16 bits");
    check(clip.sampleRate >= 1000 && clip.sampleRate <= 384000, "a rate in range");
    check(clip.dataOffset >= 20 && clip.dataOffset <= size, "the samples start inside the file",
          std::to_string(clip.dataOffset) + " of " + std::to_string(size));
    check(clip.dataBytes <= size - clip.dataOffset, "the samples end inside the file",
          std::to_string(clip.dataOffset) + " + " + std::to_string(clip.dataBytes) + " of " +
              std::to_string(size));
    check(std::memcmp(data + clip.dataOffset - 8, "data", 4) == 0,
          "the samples follow a data chunk's header");
    const auto frame = static_cast<std::size_t>(clip.bytesPerFrame());
    check(clip.dataBytes % frame == 0, "whole frames only");
    check(!clip.truncated || size - clip.dataOffset - clip.dataBytes < frame,
          "a cut-off clip keeps every whole frame present");
    check(clip.durationUs() == static_cast<std::int64_t>(clip.frames()) * 1000000 / clip.sampleRate,
          "the duration is that of the frames present");

    // The clip's own layout comes back byte for byte.
    const qx::PcmLayout own{clip.channels, clip.sampleRate,
                            clip.bitsPerSample == 8 ? qx::SampleType::UInt8
                                                    : qx::SampleType::Int16};
    const std::vector<std::uint8_t> same = qx::convertPcm(file, clip, own);
    check(same.size() == clip.dataBytes &&
              (same.empty() || std::memcmp(same.data(), data + clip.dataOffset, same.size()) == 0),
          "a clip converted to its own layout is unchanged");

    // The layouts sound devices ask for, and some they rarely do.
    static const qx::PcmLayout layouts[] = {
        {1, 22050, qx::SampleType::Int16}, {2, 48000, qx::SampleType::Float},
        {2, 44100, qx::SampleType::Int32}, {1, 8000, qx::SampleType::UInt8},
        {6, 96000, qx::SampleType::Int16}, {2, 1000, qx::SampleType::Float},
    };
    for (const qx::PcmLayout& to : layouts)
        checkConversion(file, clip, to);
    return 0;
}
