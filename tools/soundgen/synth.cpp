// The track operations and the wave file writer of the sound synthesiser.
#include "synth.h"

#include <algorithm>

namespace soundgen {

// Multiplies both ramps into each sample, so they overlap if the two times exceed the track's
// length. The extra 1 / kRate makes the closing ramp reach zero on the last sample: with 22050
// samples, 1 - 22049/22050 - 1/22050 = 0.
void Track::fade(double in, double out) {
    const double total = static_cast<double>(size()) / kRate;
    for (std::size_t i = 0; i < size(); ++i) {
        const double t = timeOf(i);
        samples[i] *= rampUp(t, in) * rampUp(total - t - 1.0 / kRate, out);
    }
}

void Track::normalise(double peak) {
    double loudest = 0.0;
    for (double s : samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent track stays as it is, which avoids dividing by zero.
    if (loudest <= 0.0) return;
    for (double& s : samples)
        s *= peak / loudest;
}

namespace {

// Low byte first, as the wave format needs: 22050 is 0x5622 and goes out as 22 56.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The array holds four characters and a terminator, which is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<std::uint8_t> waveFile(const Track& track) {
    const auto dataBytes = static_cast<std::uint32_t>(track.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The 44 header bytes less the 8 of the RIFF tag and this size field.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);        // size of the PCM format block
    put16(out, 1);         // PCM
    put16(out, 1);         // mono
    put32(out, kRate);     // frames per second
    put32(out, kRate * 2); // bytes per second
    put16(out, 2);         // bytes per frame
    put16(out, 16);        // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (double s : track.samples) {
        // Clamping keeps the result within -32767 to 32767, so the narrowing below cannot wrap;
        // 0.7 gives 22937.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        put16(out,
              static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
    }
    return out;
}

} // namespace soundgen
