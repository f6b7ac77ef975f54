// Walks the RIFF chunks of a wave file without trusting any size field further than the
// bytes actually present.
#include "wav_format.h"

#include <algorithm>
#include <cstring>

namespace qx {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool tagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Reads a fmt chunk body of `len` bytes at `at` (all present) into `clip`.
WavError readFormat(std::span<const std::uint8_t> b, std::size_t at, std::uint64_t len,
                    WavClip& clip) {
    std::uint16_t tag = u16(b, at);
    // The extensible header carries the real format in the first two bytes of its
    // sub-format GUID.
    if (tag == kFormatExtensible && len >= 40) tag = u16(b, at + 24);
    if (tag != kFormatPcm) return WavError::NotPcm;
    const int channels = u16(b, at + 2);
    const std::uint32_t rate = u32(b, at + 4);
    const int bits = u16(b, at + 14);
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < kMinRate ||
        rate > kMaxRate)
        return WavError::UnsupportedLayout;
    clip.channels = channels;
    clip.sampleRate = static_cast<int>(rate);
    clip.bitsPerSample = bits;
    return WavError::None;
}

} // namespace

std::int64_t WavClip::durationUs() const {
    if (sampleRate <= 0) return 0;
    return static_cast<std::int64_t>(frames()) * 1000000 / sampleRate;
}

WavParse parseWav(std::span<const std::uint8_t> file) {
    WavParse out;
    const std::uint64_t size = file.size();
    if (size < 12) {
        out.error = WavError::TooShort;
        return out;
    }
    if (!tagIs(file, 0, "RIFF") || !tagIs(file, 8, "WAVE")) {
        out.error = WavError::NotRiffWave;
        return out;
    }

    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t dataAt = 0;
    std::uint64_t dataLen = 0;
    std::uint64_t pos = 12;
    // The RIFF size field is ignored: loaded buffers may carry filler after the file.
    while (pos + 8 <= size && !(haveFormat && haveData)) {
        const std::uint64_t len = u32(file, pos + 4);
        const std::uint64_t body = pos + 8;
        if (tagIs(file, pos, "fmt ") && !haveFormat) {
            if (len < 16 || body + 16 > size) break; // cut off inside the format
            const WavError e = readFormat(file, body, std::min(len, size - body), out.clip);
            if (e != WavError::None) {
                out.error = e;
                return out;
            }
            haveFormat = true;
        } else if (tagIs(file, pos, "data") && !haveData) {
            haveData = true;
            dataAt = body;
            dataLen = len;
        }
        pos = body + len + (len & 1); // chunks are padded to an even length
    }

    if (!haveFormat) {
        out.error = WavError::NoFormatChunk;
        return out;
    }
    if (!haveData) {
        out.error = WavError::NoDataChunk;
        return out;
    }
    const std::uint64_t present = std::min(dataLen, size - std::min(dataAt, size));
    const std::uint64_t frame = static_cast<std::uint64_t>(out.clip.bytesPerFrame());
    out.clip.dataOffset = static_cast<std::size_t>(dataAt);
    out.clip.dataBytes = static_cast<std::size_t>(present - present % frame);
    out.clip.truncated = present < dataLen;
    return out;
}

} // namespace qx
