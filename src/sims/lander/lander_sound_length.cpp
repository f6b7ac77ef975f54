// Reading a wave file's chunks just far enough to know its playing time.
#include "sims/lander/lander_sound_length.h"

#include <algorithm>
#include <cstdint>

namespace qx {
namespace {

std::uint32_t le32(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

} // namespace

int landerSoundLengthMs(const QByteArray& wave) {
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return 0;
    std::uint32_t bytesPerSecond = 0;
    qsizetype pos = 12;
    while (pos + 8 <= wave.size()) {
        const QByteArray tag = wave.mid(pos, 4);
        const std::uint32_t len = le32(wave, pos + 4);
        const qsizetype body = pos + 8;
        if (tag == "fmt " && body + 12 <= wave.size()) {
            bytesPerSecond = le32(wave, body + 8);
        } else if (tag == "data") {
            if (bytesPerSecond == 0) return 0;
            const qint64 held = std::min<qint64>(len, wave.size() - body);
            return static_cast<int>(held * 1000 / bytesPerSecond);
        }
        pos = body + len + (len & 1); // chunks are padded to an even length
    }
    return 0;
}

} // namespace qx
