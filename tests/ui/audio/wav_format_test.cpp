// The wave header parser against well-formed, padded, cut-off and damaged files.
#include "wav_bytes.h"
#include "wav_format.h"

#include <functional>
#include <gtest/gtest.h>

namespace qx {
namespace {

using namespace qx::test;

// Feeds parseWav byte arrays built in memory and compares the fault or the clip it reports with
// what the layout of the bytes implies. A table of cases drives one parameterised test; each case
// carries a function that builds its file and the values expected from it. Two further tests cover
// playing time after a cut, and the rule that an accepted clip stays inside its buffer. The spans
// passed to the parser borrow from a QByteArray, which has to outlive the call.
std::span<const std::uint8_t> bytesOf(const QByteArray& b) {
    return {reinterpret_cast<const std::uint8_t*>(b.constData()),
            static_cast<std::size_t>(b.size())};
}

// Writes the declared size apart from the bytes present, so the two can disagree, which
// appendChunk does not allow. No padding byte is added.
QByteArray dataChunkDeclaring(std::uint32_t declared, const QByteArray& present) {
    QByteArray c("data");
    appendU32(c, declared);
    c.append(present);
    return c;
}

// The rest is appended as raw bytes and may be malformed, while the RIFF size still matches what
// is really there.
QByteArray withFmt(const WavSpec& s, const QByteArray& rest) {
    QByteArray chunks;
    appendChunk(chunks, "fmt ", fmtBody(s));
    return riffWave(chunks + rest);
}

// The format body is 16 basic bytes, 2 for the extension size and 22 of extension, 40 in all. The
// samples therefore start at 12 + 8 + 40 + 8 = 68, the offset its case expects.
QByteArray extensiblePcm() {
    QByteArray f = fmtBody({0xFFFE, 2, 44100, 16});
    appendU16(f, 22); // extension size
    appendU16(f, 16); // valid bits
    appendU32(f, 3);  // front left and right
    appendU16(f, 1);  // sub-format: PCM, then the rest of its GUID
    f.append(QByteArray::fromHex("000000001000800000AA00389B71"));
    QByteArray chunks;
    appendChunk(chunks, "fmt ", f);
    appendChunk(chunks, "data", QByteArray(400, '\0'));
    return riffWave(chunks);
}

struct ParseCase {
    const char* name;
    // A function, so that the bytes are built when the test runs and not when the table is set up.
    std::function<QByteArray()> file;
    WavError error;
    // Cases that expect a fault leave these at their defaults, because the test returns before it
    // compares them.
    int channels = 0, rate = 0, bits = 0;
    std::size_t dataOffset = 0, dataBytes = 0;
    bool truncated = false;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class WavParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(WavParseTest, ReadsTheHeaderOrNamesTheFault) {
    const ParseCase& c = GetParam();
    // Held in a named variable because the span given to the parser points into it.
    const QByteArray file = c.file();
    const WavParse p = parseWav(bytesOf(file));
    // Fatal on a mismatch, since the clip fields mean nothing when the parser took another path.
    ASSERT_EQ(p.error, c.error);
    if (!p.ok()) return;
    EXPECT_EQ(p.clip.channels, c.channels);
    EXPECT_EQ(p.clip.sampleRate, c.rate);
    EXPECT_EQ(p.clip.bitsPerSample, c.bits);
    EXPECT_EQ(p.clip.dataOffset, c.dataOffset);
    EXPECT_EQ(p.clip.dataBytes, c.dataBytes);
    EXPECT_EQ(p.clip.truncated, c.truncated);
    // Whatever size the header declares, the reported samples must lie inside the buffer handed
    // in.
    EXPECT_LE(p.clip.dataOffset + p.clip.dataBytes, static_cast<std::size_t>(file.size()));
}

const WavSpec kMono16{};
const WavSpec kStereo8{1, 2, 11025, 8};

// The usual data offset is 44: 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data
// header. A tenth of a second at 22050 Hz is 2205 frames, or 4410 bytes in mono 16-bit. At 11025
// Hz it is 1102.5, cut to 1102 frames, or 2204 bytes in 8-bit stereo.
INSTANTIATE_TEST_SUITE_P(
    Files, WavParseTest,
    ::testing::Values(
        ParseCase{"Mono16", [] { return toneWav(0.1); }, WavError::None, 1, 22050, 16, 44, 4410},
        ParseCase{"Stereo8", [] { return toneWav(0.1, kStereo8); }, WavError::None, 2, 11025, 8, 44,
                  2204},
        // The loader may hand over a buffer longer than the file.
        ParseCase{"FillerAfterData", [] { return toneWav(0.1) + QByteArray(1000, 'x'); },
                  WavError::None, 1, 22050, 16, 44, 4410},
        ParseCase{"ChunkAfterData",
                  [] {
                      // The LIST chunk behind the samples must not be counted as sound, so 100
                      // bytes are expected and not 400 or more.
                      QByteArray rest;
                      appendChunk(rest, "data", QByteArray(100, '\1'));
                      appendChunk(rest, "LIST", QByteArray(300, '\2'));
                      return withFmt(kMono16, rest);
                  },
                  WavError::None, 1, 22050, 16, 44, 100},
        // Odd-sized chunks are padded to an even length.
        ParseCase{"OddChunkBeforeData",
                  [] {
                      // The LIST chunk takes 8 header bytes, 7 of body and 1 of padding, which
                      // moves the samples on by 16. Without the padding step the parser would look
                      // for the next tag one byte early.
                      QByteArray rest;
                      appendChunk(rest, "LIST", QByteArray(7, 'a'));
                      appendChunk(rest, "data", QByteArray(20, '\0'));
                      return withFmt(kMono16, rest);
                  },
                  WavError::None, 1, 22050, 16, 44 + 16, 20},
        ParseCase{"DataBeforeFormat",
                  [] {
                      // The samples start at 12 + 8 = 20. The parser has to remember where they
                      // are until the format chunk behind them has been read.
                      QByteArray chunks;
                      appendChunk(chunks, "data", QByteArray(40, '\0'));
                      appendChunk(chunks, "fmt ", fmtBody(kMono16));
                      return riffWave(chunks);
                  },
                  WavError::None, 1, 22050, 16, 20, 40},
        ParseCase{"ExtensiblePcm", extensiblePcm, WavError::None, 2, 44100, 16, 68, 400},
        // Cut short inside a frame: only whole frames are played.
        ParseCase{"TruncatedData",
                  [] { return withFmt(kMono16, dataChunkDeclaring(2000, QByteArray(1001, '\0'))); },
                  WavError::None, 1, 22050, 16, 44, 1000, true},
        ParseCase{"DataHeaderOnly", [] { return withFmt(kMono16, dataChunkDeclaring(2000, {})); },
                  WavError::None, 1, 22050, 16, 44, 0, true},
        ParseCase{
            "DataSizeAtMaximum",
            [] { return withFmt(kMono16, dataChunkDeclaring(0xFFFFFFFFu, QByteArray(64, '\0'))); },
            WavError::None, 1, 22050, 16, 44, 64, true},
        ParseCase{"Empty", [] { return QByteArray(); }, WavError::TooShort},
        ParseCase{"RiffOnly", [] { return QByteArray("RIFF"); }, WavError::TooShort},
        ParseCase{"Garbage",
                  [] {
                      // The first byte is 0, so the buffer is long enough for a header but cannot
                      // start with the RIFF tag.
                      QByteArray g;
                      for (int i = 0; i < 3000; ++i)
                          g.append(static_cast<char>((i * 7919) % 251));
                      return g;
                  },
                  WavError::NotRiffWave},
        ParseCase{"RiffOfAnotherKind",
                  [] {
                      // Bytes 8 to 11 hold the kind of RIFF file; the rest remains a valid tone
                      // file.
                      QByteArray b = toneWav(0.01);
                      b.replace(8, 4, "AVI ");
                      return b;
                  },
                  WavError::NotRiffWave},
        ParseCase{"NoFormatChunk",
                  [] {
                      QByteArray chunks;
                      appendChunk(chunks, "data", QByteArray(40, '\0'));
                      return riffWave(chunks);
                  },
                  WavError::NoFormatChunk},
        ParseCase{"FormatCutOff", [] { return riffWave(QByteArray("fmt \x10\0\0\0\1\0\1\0", 12)); },
                  WavError::NoFormatChunk},
        ParseCase{"NoDataChunk", [] { return withFmt(kMono16, {}); }, WavError::NoDataChunk},
        // A chunk claiming nearly 4 GB must not wrap the position around.
        ParseCase{"HugeChunkBeforeData",
                  [] {
                      // The LIST body starts at 44, and adding 0xFFFFFFF0 in 32 bits would wrap
                      // round to 28, back inside the format chunk. The intact data chunk behind it
                      // falls within the claimed body, so it must not be found.
                      QByteArray rest("LIST");
                      appendU32(rest, 0xFFFFFFF0u);
                      appendChunk(rest, "data", QByteArray(40, '\0'));
                      return withFmt(kMono16, rest);
                  },
                  WavError::NoDataChunk},
        ParseCase{"FloatSamples",
                  [] {
                      return withFmt({3, 1, 22050, 32}, dataChunkDeclaring(8, QByteArray(8, '\0')));
                  },
                  WavError::NotPcm},
        ParseCase{
            "Compressed",
            [] {
                // Zero bits per sample would also be a bad layout, yet NotPcm is expected: the
                // format tag is judged first.
                return withFmt({0x55, 1, 22050, 0}, dataChunkDeclaring(8, QByteArray(8, '\0')));
            },
            WavError::NotPcm},
        ParseCase{"TwentyFourBit",
                  [] {
                      // Six bytes are two whole 24-bit frames, so the sample width is the reason
                      // for the refusal and not a short chunk.
                      return withFmt({1, 1, 22050, 24}, dataChunkDeclaring(6, QByteArray(6, '\0')));
                  },
                  WavError::UnsupportedLayout},
        ParseCase{"NoChannels",
                  [] {
                      // With no channels a frame has no bytes, and there would be nothing to
                      // divide the data size by.
                      return withFmt({1, 0, 22050, 16}, dataChunkDeclaring(4, QByteArray(4, '\0')));
                  },
                  WavError::UnsupportedLayout},
        ParseCase{
            "SixChannels",
            [] {
                // Twelve bytes make one whole frame of six 16-bit samples, which leaves the
                // channel count as the cause.
                return withFmt({1, 6, 22050, 16}, dataChunkDeclaring(12, QByteArray(12, '\0')));
            },
            WavError::UnsupportedLayout},
        ParseCase{"RateZero",
                  [] {
                      return withFmt({1, 1, 0, 16}, dataChunkDeclaring(4, QByteArray(4, '\0')));
                  },
                  WavError::UnsupportedLayout}),
    [](const auto& info) { return std::string(info.param.name); });

// The full tone has 11025 frames in 22050 bytes. Keeping 11025 of those bytes leaves 5512 whole
// frames and one odd byte, which must not count towards the time; the result is 249977
// microseconds after integer division.
TEST(WavClipTest, DurationCountsOnlyTheSamplesPresent) {
    const QByteArray full = toneWav(0.5);
    EXPECT_EQ(parseWav(bytesOf(full)).clip.durationUs(), 500000);
    // Half the samples cut off: half the playing time.
    const QByteArray cut = full.left(44 + 11025);
    const WavParse p = parseWav(bytesOf(cut));
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p.clip.truncated);
    EXPECT_EQ(p.clip.frames(), 5512u);
    EXPECT_EQ(p.clip.durationUs(), 5512LL * 1000000 / 22050);
}

// Every prefix of a valid file, and every single-byte corruption of its header, parses
// without reading outside the buffer (the sanitizer build catches the reads).
TEST(WavParseRobustness, PrefixesAndCorruptHeadersStayInBounds) {
    const QByteArray file = toneWav(0.01, kStereo8);
    for (qsizetype n = 0; n <= file.size(); ++n) {
        // A copy of its own, not a shorter span over file, so that a read past the cut does not
        // quietly land on the rest of the valid file.
        const QByteArray prefix = file.left(n);
        const WavParse p = parseWav(bytesOf(prefix));
        // A prefix may parse or be refused; the test ties down the bounds of those that parse.
        if (p.ok()) {
            EXPECT_LE(p.clip.dataOffset + p.clip.dataBytes, static_cast<std::size_t>(n));
        }
    }
    // The first 44 bytes are everything ahead of the samples. The four values try zero, all bits
    // set and both sides of the sign bit in each place.
    for (int at = 0; at < 44; ++at)
        for (int v : {0x00, 0x7F, 0x80, 0xFF}) {
            // Starts again from the intact file, so damage from one round does not carry into the
            // next.
            QByteArray damaged = file;
            damaged[at] = static_cast<char>(v);
            const WavParse p = parseWav(bytesOf(damaged));
            if (p.ok()) {
                EXPECT_LE(p.clip.dataOffset + p.clip.dataBytes,
                          static_cast<std::size_t>(file.size()));
            }
        }
}

} // namespace
} // namespace qx
