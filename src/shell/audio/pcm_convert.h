// Re-shaping PCM samples for a sound device that cannot take a clip's own format:
// another sample type, channel count or rate (linear interpolation).
#pragma once

#include "wav_format.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qx {

enum class SampleType { UInt8, Int16, Int32, Float };

struct PcmLayout {
    int channels = 1;
    int sampleRate = 22050; // Hz
    SampleType type = SampleType::Int16;
};

int bytesPerSample(SampleType type);

// The samples of `clip` (inside `file`) converted to `to`, interleaved, native endian.
// Empty when either side is not a usable layout.
std::vector<std::uint8_t> convertPcm(std::span<const std::uint8_t> file, const WavClip& clip,
                                     const PcmLayout& to);

} // namespace qx
