#include "settings_file.h"
#include "settings_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class SettingsIo : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("quorx4.ini")); }
    void write(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static qx::SettingsStore defaults() {
        qx::SettingsStore d;
        d.pendLength = 70;
        d.probDice = 2;
        d.probRolls = 100;
        return d;
    }
};

TEST_F(SettingsIo, MissingFileStartsFromDefaultsAndSaysWhereItWillBeWritten) {
    qx::SettingsStore s;
    const auto load = qx::loadSettingsFile(path(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Missing);
    EXPECT_TRUE(load.message.contains(path()));
    EXPECT_EQ(s, defaults());
}

TEST_F(SettingsIo, DamagedFileKeepsReadValuesTakesDefaultsAndIsKeptAsBad) {
    const QByteArray damaged = "1,2,3,4,5,6,7,8,9\r\n1.5,2,3,hello\r\n";
    write(damaged);
    qx::SettingsStore s;
    const auto load = qx::loadSettingsFile(path(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Damaged);
    EXPECT_TRUE(load.message.contains(QStringLiteral("Value 13"))) << load.message.toStdString();
    EXPECT_EQ(s.circuitGrid[9], 9);
    EXPECT_EQ(s.leverFulcrum, 1.5f);
    EXPECT_EQ(s.leverLoad, 0.0f); // the bad value itself is the default's
    EXPECT_EQ(s.pendLength, 70.0f);
    EXPECT_EQ(s.probRolls, 100);
    QFile bad(path() + QStringLiteral(".bad"));
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_EQ(bad.readAll(), damaged);
}

TEST_F(SettingsIo, HugeFileIsNotReadWhole) {
    write(QByteArray(4 * 1024 * 1024, '1'));
    qx::SettingsStore s;
    const auto load = qx::loadSettingsFile(path(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Damaged);
}

TEST_F(SettingsIo, SaveThenLoadIsByteForByteStable) {
    qx::SettingsStore s = defaults();
    s.pendFriction = 0.1f;
    s.spareInt1 = 42;
    QString error;
    ASSERT_TRUE(qx::saveSettingsFile(path(), s, error)) << error.toStdString();
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    qx::SettingsStore read;
    EXPECT_EQ(qx::loadSettingsFile(path(), {}, read).outcome, qx::SettingsLoad::Read);
    EXPECT_EQ(read, s);
    ASSERT_TRUE(qx::saveSettingsFile(path(), read, error));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), first);
    EXPECT_EQ(first.count("\r\n"), 19);
}

TEST_F(SettingsIo, FailedWriteReportsWhyAndLeavesTheOldFileWhole) {
    write("old contents");
    // A folder in the file's place cannot be replaced by the rename.
    const QString blocked = dir.filePath(QStringLiteral("sub"));
    QDir().mkpath(blocked + QStringLiteral("/quorx4.ini"));
    QString error;
    EXPECT_FALSE(qx::saveSettingsFile(blocked + QStringLiteral("/quorx4.ini"), defaults(), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(qx::saveSettingsFile(dir.filePath(QStringLiteral("missing/quorx4.ini")),
                                      defaults(), error));
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old contents"));
}

// While it lives, no file of this process may grow past `bytes`: writes beyond fail
// as they do on a full disk, and the signal that would end the process is ignored.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = old_;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SettingsIo, AWriteThatRunsOutOfRoomKeepsTheOldFileAndSaysSo) {
    qx::SettingsStore s = defaults();
    QString error;
    ASSERT_TRUE(qx::saveSettingsFile(path(), s, error));
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    s.pendLength = 123;
    {
        const FileSizeLimit full(100);
        EXPECT_FALSE(qx::saveSettingsFile(path(), s, error));
    }
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary left";
}

TEST_F(SettingsIo, ALinkIsReplacedAndItsTargetNeverWritten) {
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    {
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("keep me");
    }
    ASSERT_TRUE(QFile::link(target, path()));
    QString error;
    ASSERT_TRUE(qx::saveSettingsFile(path(), defaults(), error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("keep me"));
}

TEST_F(SettingsIo, AFileThatCannotBeReadIsNotMissingAndIsNotReplacedAtExit) {
    write("777,123,.25,33");
    QFile::setPermissions(path(), QFileDevice::WriteOwner);
    if (::geteuid() == 0) { // the superuser reads every file; a folder stands in
        QFile::remove(path());
        QDir().mkpath(path());
    }
    qx::SettingsStore s;
    const auto load = qx::loadSettingsFile(path(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Unreadable);
    EXPECT_FALSE(load.saveAtExit());
    EXPECT_TRUE(load.message.contains(QStringLiteral("cannot be read")))
        << load.message.toStdString();
    EXPECT_FALSE(load.message.contains(QStringLiteral("No settings file")));
    EXPECT_EQ(s, defaults());
}

TEST_F(SettingsIo, AHugeFileKeepsOnlyWhatWasReadAsBad) {
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(1) << 31)); // sparse: 2 GB that take no room
    }
    qx::SettingsStore s;
    EXPECT_EQ(qx::loadSettingsFile(path(), defaults(), s).outcome, qx::SettingsLoad::Damaged);
    EXPECT_LE(QFileInfo(path() + QStringLiteral(".bad")).size(), 64 * 1024);
}

TEST_F(SettingsIo, TemporariesOfAKilledWriteAreRemovedAtStart) {
    write("1");
    QFile stray(path() + QStringLiteral(".aB3xYz"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    qx::SettingsStore s;
    qx::loadSettingsFile(path(), defaults(), s);
    EXPECT_FALSE(stray.exists());
    EXPECT_TRUE(QFile::exists(path() + QStringLiteral(".bad"))) << "the damaged file's copy stays";
}

} // namespace

namespace {

TEST(ShippedSettings, HoldAllValuesAndSurviveAWriteUnchanged) {
    const QString path = qEnvironmentVariable("QX_DATA_DIR") + QStringLiteral("/quorx4.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray text = f.readAll();
    qx::SettingsStore s;
    const auto r = qx::parseSettings(std::string_view(text.constData(), text.size()), s);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(QByteArray::fromStdString(qx::formatSettings(s)), text);
    EXPECT_EQ(qx::readDefaultSettings(path), s);
}

} // namespace
