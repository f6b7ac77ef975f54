// Loading sound files into memory: what reaches the caller for missing, empty and
// ordinary files, and which folder a shipped file comes from.
#include "paths.h"
#include "sound_buffer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace qx {
namespace {

QByteArray patternBytes(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(static_cast<char>((i * 31 + 7) & 0xFF));
    return b;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A base folder and a data folder of their own for each test, restored afterwards.
class SoundLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid() && data_.isValid());
        savedBase_ = BasePath();
        savedData_ = DataPath();
        setBasePath(base_.path());
        setDataPath(data_.path());
    }
    void TearDown() override {
        setBasePath(savedBase_);
        setDataPath(savedData_);
    }
    QString inBase(const QString& name) const { return base_.filePath(name); }
    QString inData(const QString& name) const { return data_.filePath(name); }

  private:
    QTemporaryDir base_, data_;
    QString savedBase_, savedData_;
};

struct LoaderCase {
    const char* name;
    const char* request;                // the bare name asked for
    std::optional<QByteArray> baseFile; // "s.wav" in the base folder
    std::optional<QByteArray> dataFile; // "s.wav" in the data folder
    QByteArray expected;                // empty: the buffer must be empty
};

void PrintTo(const LoaderCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadSoundBufferCases : public SoundLoaderTest,
                             public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LoadSoundBufferCases, GivesTheFileOrAnEmptyBuffer) {
    const LoaderCase& c = GetParam();
    if (c.baseFile) writeFile(inBase("s.wav"), *c.baseFile);
    if (c.dataFile) writeFile(inData("s.wav"), *c.dataFile);
    const SoundBuffer b = LoadSoundBuffer(QString::fromLatin1(c.request));
    if (c.expected.isEmpty()) {
        EXPECT_TRUE(b.isEmpty());
    } else {
        // Filler after the file is allowed; the player reads the length from the header.
        ASSERT_GE(b.size(), c.expected.size());
        EXPECT_EQ(b.left(c.expected.size()), c.expected);
    }
}

const QByteArray kBaseBytes = patternBytes(2500);
const QByteArray kDataBytes = QByteArray(300, 'd');

INSTANTIATE_TEST_SUITE_P(
    Files, LoadSoundBufferCases,
    ::testing::Values(LoaderCase{"EmptyName", "", kBaseBytes, kDataBytes, {}},
                      LoaderCase{"MissingName", "nothere.wav", kBaseBytes, kDataBytes, {}},
                      LoaderCase{"ZeroByteFile", "s.wav", QByteArray(), std::nullopt, {}},
                      LoaderCase{"FileOf2500Bytes", "s.wav", kBaseBytes, std::nullopt, kBaseBytes},
                      LoaderCase{"BaseFolderWins", "s.wav", kBaseBytes, kDataBytes, kBaseBytes},
                      LoaderCase{"DataFolderWhenNotInBase", "s.wav", std::nullopt, kDataBytes,
                                 kDataBytes}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundLoaderTest, AFolderOfTheSoundsNameIsNoSound) {
    ASSERT_TRUE(QDir(inBase("")).mkdir("folder.wav"));
    EXPECT_TRUE(LoadSoundBuffer("folder.wav").isEmpty());
}

TEST_F(SoundLoaderTest, LoadFromAFullPathFillsTheCallersBuffer) {
    writeFile(inBase("x.wav"), kBaseBytes);
    SoundBuffer b("stale");
    EXPECT_EQ(LoadSoundBufferFrom(inBase("x.wav"), b), 0);
    ASSERT_GE(b.size(), kBaseBytes.size());
    EXPECT_EQ(b.left(kBaseBytes.size()), kBaseBytes);
}

TEST_F(SoundLoaderTest, LoadFromAMissingPathEmptiesTheCallersBuffer) {
    SoundBuffer b("stale");
    EXPECT_EQ(LoadSoundBufferFrom(inBase("gone.wav"), b), 0);
    EXPECT_TRUE(b.isEmpty());
    b = "stale";
    EXPECT_EQ(LoadSoundBufferFrom(QString(), b), 0);
    EXPECT_TRUE(b.isEmpty());
}

} // namespace
} // namespace qx
