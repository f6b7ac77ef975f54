// Converting a clip for a device that will not take its own format.
#include "pcm_convert.h"
#include "wav_bytes.h"

#include <cstring>
#include <gtest/gtest.h>

namespace qx {
namespace {

using namespace qx::test;

// Builds small wave files in memory, parses them and checks what convertPcm returns for a
// different channel count, rate or sample type. file16 joins the file bytes to the clip parsed
// from them, and each test passes both on, because the clip describes where the samples lie in
// those bytes. The 16-bit results go through asInt16 so that they can be compared as numbers.
struct Parsed {
    QByteArray file;
    WavClip clip;
    // The span borrows the storage of file, so it is valid only while this object lives and file
    // is left unchanged.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(file.constData()),
                static_cast<std::size_t>(file.size())};
    }
};

// A file holding exactly `samples` (16-bit) in `channels` channels at `rate`.
Parsed file16(const std::vector<std::int16_t>& samples, std::uint16_t channels,
              std::uint32_t rate) {
    QByteArray data;
    // The cast keeps the bit pattern: -2000 becomes 0xF830 and is stored as the bytes 30 F8.
    for (std::int16_t s : samples)
        appendU16(data, static_cast<std::uint16_t>(s));
    QByteArray chunks;
    appendChunk(chunks, "fmt ", fmtBody({1, channels, rate, 16}));
    appendChunk(chunks, "data", data);
    // The file is stored first and the clip filled in afterwards, since parsing needs the finished
    // bytes.
    Parsed p{riffWave(chunks), {}};
    p.clip = parseWav(p.bytes()).clip;
    return p;
}

std::vector<std::int16_t> asInt16(const std::vector<std::uint8_t>& v) {
    // Whole samples are counted, so an odd last byte would be dropped. Copying with memcpy avoids
    // reading 16-bit values through a byte pointer.
    std::vector<std::int16_t> out(v.size() / 2);
    std::memcpy(out.data(), v.data(), out.size() * 2);
    return out;
}

TEST(PcmConvert, MonoIsCopiedToEveryChannel) {
    const Parsed p = file16({1000, -2000, 3000}, 1, 22050);
    const auto out = asInt16(convertPcm(p.bytes(), p.clip, {2, 22050, SampleType::Int16}));
    EXPECT_EQ(out, (std::vector<std::int16_t>{1000, 1000, -2000, -2000, 3000, 3000}));
}

// The frames are (1000, 3000) and (-4000, 0), with means 2000 and -2000. The margin of 1 leaves
// room for rounding.
TEST(PcmConvert, StereoToMonoAveragesTheChannels) {
    const Parsed p = file16({1000, 3000, -4000, 0}, 2, 22050);
    const auto out = asInt16(convertPcm(p.bytes(), p.clip, {1, 22050, SampleType::Int16}));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0], 2000, 1);
    EXPECT_NEAR(out[1], -2000, 1);
}

// At twice the rate, output frame i lies at source position i / 2. Frame 1 is halfway between 0
// and 10000, and frame 5, at 2.5, is halfway between 20000 and 30000.
TEST(PcmConvert, DoublingTheRateInterpolatesBetweenFrames) {
    const Parsed p = file16({0, 10000, 20000, 30000}, 1, 22050);
    const auto out = asInt16(convertPcm(p.bytes(), p.clip, {1, 44100, SampleType::Int16}));
    ASSERT_EQ(out.size(), 8u);
    EXPECT_NEAR(out[1], 5000, 2);
    EXPECT_NEAR(out[2], 10000, 2);
    EXPECT_NEAR(out[5], 25000, 2);
}

TEST(PcmConvert, EightBitSilenceStaysSilentAsFloat) {
    QByteArray chunks;
    appendChunk(chunks, "fmt ", fmtBody({1, 1, 8000, 8}));
    // Eight-bit wave samples are unsigned with their midpoint at 0x80, so these 16 bytes are
    // silence and must become exactly 0.0.
    appendChunk(chunks, "data", QByteArray(16, char(0x80)));
    Parsed p{riffWave(chunks), {}};
    p.clip = parseWav(p.bytes()).clip;
    const auto out = convertPcm(p.bytes(), p.clip, {1, 8000, SampleType::Float});
    ASSERT_EQ(out.size(), 16u * 4);
    for (std::size_t i = 0; i < 16; ++i) {
        float v;
        std::memcpy(&v, out.data() + i * 4, 4);
        EXPECT_EQ(v, 0.0f);
    }
}

// The two extremes are where a scaling slip would overflow. In eight bits they must land on 255
// and 0, the ends of the unsigned range.
TEST(PcmConvert, FullScaleComesBackUnchangedAndDoesNotWrap) {
    const Parsed p = file16({32767, -32768}, 1, 22050);
    const auto out16 = asInt16(convertPcm(p.bytes(), p.clip, {1, 22050, SampleType::Int16}));
    EXPECT_EQ(out16, (std::vector<std::int16_t>{32767, -32768}));
    const auto out8 = convertPcm(p.bytes(), p.clip, {1, 22050, SampleType::UInt8});
    EXPECT_EQ(out8, (std::vector<std::uint8_t>{255, 0}));
}

// Having no frames, no output channels or a zero output rate gives an empty result, not an error
// value.
TEST(PcmConvert, NothingForAnEmptyClipOrAnUnusableTarget) {
    const Parsed empty = file16({}, 1, 22050);
    EXPECT_TRUE(convertPcm(empty.bytes(), empty.clip, {1, 22050, SampleType::Int16}).empty());
    const Parsed p = file16({1, 2}, 1, 22050);
    EXPECT_TRUE(convertPcm(p.bytes(), p.clip, {0, 22050, SampleType::Int16}).empty());
    EXPECT_TRUE(convertPcm(p.bytes(), p.clip, {1, 0, SampleType::Int16}).empty());
}

} // namespace
} // namespace qx
