// Reading the header of a RIFF/WAVE file held in memory: where its PCM samples lie and
// what they are, so the player can hand exactly the audible bytes to the sound device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qx {

// The samples of a PCM wave file, as found in its fmt and data chunks.
struct WavClip {
    int channels = 0;           // 1 mono, 2 stereo
    int sampleRate = 0;         // frames per second, Hz
    int bitsPerSample = 0;      // 8 (unsigned) or 16 (signed, little-endian)
    std::size_t dataOffset = 0; // first sample byte, counted from the start of the file
    std::size_t dataBytes = 0;  // whole frames only; less than declared when truncated
    bool truncated = false;     // the data chunk declares more bytes than the file holds

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    std::size_t frames() const { return bytesPerFrame() > 0 ? dataBytes / bytesPerFrame() : 0; }
    // Playing time of the samples present, microseconds.
    std::int64_t durationUs() const;
};

enum class WavError {
    None,
    TooShort,          // smaller than a RIFF header
    NotRiffWave,       // no "RIFF....WAVE" at the start
    NoFormatChunk,     // no fmt chunk before the data runs out
    NotPcm,            // compressed or floating-point samples
    UnsupportedLayout, // not 1 or 2 channels of 8 or 16 bits, or a rate out of range
    NoDataChunk,       // no data chunk
};

struct WavParse {
    WavError error = WavError::None;
    WavClip clip;
    bool ok() const { return error == WavError::None; }
};

// Parses `file`, the whole content of a wave file. The data length comes from the data
// chunk's header, so anything after the chunk (filler, other chunks) is never played;
// a data chunk cut short yields the whole frames that are present.
WavParse parseWav(std::span<const std::uint8_t> file);

} // namespace qx
