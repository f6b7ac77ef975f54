// The sound files made at build time: each one a playable wave file of the shipped
// format, of about its intended length, that starts and ends on silence.
#include "wav_format.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace qx {
namespace {

// Reads ready-made sound files from the folder named by the QX_DATA_DIR environment variable and
// checks each through parseWav. The cases in the table at the end feed one parameterised test,
// which first checks the header fields and playing time, then uses the parsed data offset to read
// the raw samples for loudness and quiet ends.
struct SoundCase {
    const char* name;
    const char* file;
    double minSeconds, maxSeconds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SoundCase. A failure then shows the case name in place of a byte dump.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneratedSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(GeneratedSound, IsShortQuietMonoPcmThatStartsAndEndsOnSilence) {
    const QByteArray folder = qgetenv("QX_DATA_DIR");
    // An unset variable and an empty one both give an empty array, so a run without generated data
    // is skipped, not failed.
    if (folder.isEmpty()) GTEST_SKIP() << "QX_DATA_DIR names no data folder";
    const SoundCase& c = GetParam();
    QFile f(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(c.file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "not generated: " << c.file;
    const QByteArray bytes = f.readAll();
    const WavParse p = parseWav({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())});
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.clip.channels, 1);
    EXPECT_EQ(p.clip.bitsPerSample, 16);
    EXPECT_EQ(p.clip.sampleRate, 22050);
    EXPECT_FALSE(p.clip.truncated);
    // The samples must run to the last byte of the file, so a chunk added after the data fails
    // here.
    EXPECT_EQ(p.clip.dataOffset + p.clip.dataBytes, static_cast<std::size_t>(bytes.size()));
    const double seconds = p.clip.durationUs() / 1e6;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);

    const auto* s = bytes.constData() + p.clip.dataOffset;
    const std::size_t n = p.clip.frames();
    // Mono 16-bit means two bytes per frame: sample 3 starts 6 bytes into the data.
    auto sample = [&](std::size_t i) { return qFromLittleEndian<qint16>(s + 2 * i); };
    int peak = 0;
    // Samples are widened to int before abs, so -32768 becomes 32768, which a 16-bit value cannot
    // hold.
    for (std::size_t i = 0; i < n; ++i)
        peak = std::max(peak, std::abs(int(sample(i))));
    EXPECT_GT(peak, 3000) << "all but silent";
    EXPECT_LT(peak, 30000) << "too close to full scale";
    // Faded in and out: no step at either end.
    EXPECT_LT(std::abs(int(sample(0))), 200);
    EXPECT_LT(std::abs(int(sample(n - 1))), 200);
}

// The last argument turns each case name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, GeneratedSound,
                         ::testing::Values(SoundCase{"Ding", "ding.wav", 0.2, 0.45},
                                           SoundCase{"Tada", "tada.wav", 0.8, 1.3},
                                           SoundCase{"Uhoh", "uhoh.wav", 0.45, 0.8},
                                           SoundCase{"Boing", "boing.wav", 0.35, 0.7},
                                           SoundCase{"Rocket", "rocket.wav", 1.2, 1.8},
                                           SoundCase{"Poof", "xpoof.wav", 0.3, 0.55},
                                           SoundCase{"Move", "move.wav", 0.05, 0.15},
                                           SoundCase{"ThrusterUp", "THRUSTR1.WAV", 0.4, 0.65},
                                           SoundCase{"ThrusterSide", "THRUSTR2.WAV", 0.4, 0.65},
                                           SoundCase{"LandOk", "LAND_OK.WAV", 0.8, 1.3},
                                           SoundCase{"LandBad", "LAND_BAD.WAV", 1.0, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qx
