// Builds wave files byte by byte for the sound tests, including damaged ones.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cmath>
#include <cstdint>

namespace qx::test {

inline void appendU16(QByteArray& b, std::uint16_t v) {
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

inline void appendU32(QByteArray& b, std::uint32_t v) {
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

inline void appendChunk(QByteArray& b, const char* tag, const QByteArray& body) {
    b.append(tag, 4);
    appendU32(b, static_cast<std::uint32_t>(body.size()));
    b.append(body);
    if (body.size() % 2) b.append('\0');
}

struct WavSpec {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
};

inline QByteArray fmtBody(const WavSpec& s) {
    QByteArray f;
    appendU16(f, s.formatTag);
    appendU16(f, s.channels);
    appendU32(f, s.rate);
    appendU32(f, s.rate * s.channels * s.bits / 8);
    appendU16(f, static_cast<std::uint16_t>(s.channels * s.bits / 8));
    appendU16(f, s.bits);
    return f;
}

// "RIFF" + size + "WAVE" in front of `chunks`; the RIFF size is whatever follows it.
inline QByteArray riffWave(const QByteArray& chunks) {
    QByteArray b("RIFF");
    appendU32(b, static_cast<std::uint32_t>(chunks.size() + 4));
    b.append("WAVE");
    b.append(chunks);
    return b;
}

// A quiet 440 Hz tone of `seconds`, written in the layout of `s`.
inline QByteArray toneSamples(const WavSpec& s, double seconds) {
    QByteArray d;
    const auto frames = static_cast<int>(seconds * s.rate);
    for (int i = 0; i < frames; ++i) {
        const double v = 0.2 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / s.rate);
        for (int c = 0; c < s.channels; ++c) {
            if (s.bits == 8)
                d.append(static_cast<char>(static_cast<std::uint8_t>(std::lround(v * 127) + 128)));
            else
                appendU16(d, static_cast<std::uint16_t>(
                                 static_cast<std::int16_t>(std::lround(v * 32767))));
        }
    }
    return d;
}

// A complete, well-formed wave file holding a tone.
inline QByteArray toneWav(double seconds, const WavSpec& s = {}) {
    QByteArray chunks;
    appendChunk(chunks, "fmt ", fmtBody(s));
    appendChunk(chunks, "data", toneSamples(s, seconds));
    return riffWave(chunks);
}

} // namespace qx::test
