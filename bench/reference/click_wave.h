// The click both sound measurements play: a wave file read from disk, or a 0.3 s tone
// of the suite's own layout (22,050 Hz, mono, 16 bits) made here.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace qxref {

inline void appendLe(QByteArray& out, quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A decaying 1 kHz tone `ms` long, as a wave file.
inline QByteArray makeClickWave(int ms) {
    constexpr int rate = 22050;
    const int frames = rate * ms / 1000;
    QByteArray pcm;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double s = 0.5 * std::exp(-8.0 * t) * std::sin(2 * std::numbers::pi * 1000 * t);
        appendLe(pcm, static_cast<quint16>(static_cast<qint16>(s * 32767)), 2);
    }
    QByteArray w("RIFF");
    appendLe(w, 36 + pcm.size(), 4);
    w.append("WAVEfmt ");
    appendLe(w, 16, 4);
    appendLe(w, 1, 2); // PCM
    appendLe(w, 1, 2); // mono
    appendLe(w, rate, 4);
    appendLe(w, rate * 2, 4);
    appendLe(w, 2, 2);
    appendLe(w, 16, 2);
    w.append("data");
    appendLe(w, pcm.size(), 4);
    return w + pcm;
}

// The wave file at `path`, or the made click when `path` is empty or unreadable.
inline QByteArray loadClickWave(const QString& path) {
    QFile f(path);
    if (!path.isEmpty() && f.open(QIODevice::ReadOnly)) return f.readAll();
    return makeClickWave(300);
}

struct WavePcm {
    int rate = 0, channels = 0, bits = 0;
    QByteArray samples;
};

// The format and samples of a PCM wave file (empty samples when it is not one).
inline WavePcm wavePcm(const QByteArray& w) {
    WavePcm r;
    if (w.size() < 12 || !w.startsWith("RIFF") || w.mid(8, 4) != "WAVE") return r;
    qsizetype at = 12;
    while (at + 8 <= w.size()) {
        const QByteArray id = w.mid(at, 4);
        const auto len = static_cast<qsizetype>(qFromLittleEndian<quint32>(w.constData() + at + 4));
        const char* body = w.constData() + at + 8;
        if (id == "fmt " && len >= 16 && at + 8 + 16 <= w.size()) {
            r.channels = qFromLittleEndian<quint16>(body + 2);
            r.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            r.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            r.samples = w.mid(at + 8, len);
            return r;
        }
        at += 8 + len + (len & 1);
    }
    return r;
}

} // namespace qxref
