/*
 * Exercises loading and saving of the settings file on real files, comparing the outcome, the
 * message, the store and the bytes on disk. Most tests put a file, a link, a folder or a FIFO into
 * a fresh temporary folder, then load it over a small set of defaults or save in its place. The
 * mode tests run one save for each row of a table, and the last test parses and formats the
 * settings file found through QX_DATA_DIR. The umask and the file size limit act on the whole
 * process, so they are held only around the save itself.
 */
#include "file_size_limit.h"
#include "settings_file.h"
#include "settings_io.h"
#include "simulation_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsIo : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("quorx4.ini")); }
    // Replaces the file's contents. The bytes are on disk when this returns, because f is closed
    // as it goes out of scope.
    void write(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Holds just three values, so a test can tell a value taken from here from one read in the
    // file, and from one that neither has.
    static qx::SettingsStore defaults() {
        qx::SettingsStore d;
        d["pendulum"]["pendLength"] = 70;
        d["probability"]["probDice"] = 2;
        d["probability"]["probRolls"] = 100;
        return d;
    }
};

TEST_F(SettingsIo, MissingFileStartsFromDefaultsAndSaysWhereItWillBeWritten) {
    qx::SettingsStore s;
    const auto load = qx::loadSettingsFile(path(), qx::suiteSettingsLayout(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Missing);
    EXPECT_TRUE(load.message.contains(path()));
    EXPECT_EQ(s, defaults());
}

TEST_F(SettingsIo, DamagedFileKeepsReadValuesTakesDefaultsAndIsKeptAsBad) {
    // Nine values on the first line and three good ones on the second make "hello" the 13th, the
    // number the message must name. The ninth value lands in circuitGrid9 and the tenth, 1.5, in
    // leverFulcrum.
    const QByteArray damaged = "1,2,3,4,5,6,7,8,9\r\n1.5,2,3,hello\r\n";
    write(damaged);
    qx::SettingsStore s;
    const auto load = qx::loadSettingsFile(path(), qx::suiteSettingsLayout(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Damaged);
    EXPECT_TRUE(load.message.contains(QStringLiteral("Value 13"))) << load.message.toStdString();
    EXPECT_EQ(s["circuits"]["circuitGrid9"], 9);
    EXPECT_EQ(s["levers"]["leverFulcrum"], 1.5f);
    EXPECT_EQ(s["levers"]["leverLoad"], 0.0f); // the bad value itself is the default's
    // Reading stops at the bad value, so the sections after it come from defaults().
    EXPECT_EQ(s["pendulum"]["pendLength"], 70.0f);
    EXPECT_EQ(s["probability"]["probRolls"], 100);
    QFile bad(path() + QStringLiteral(".bad"));
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    // The copy is compared byte for byte, so it must be the file as found, CR LF included, and not
    // a rewritten form of what was parsed.
    EXPECT_EQ(bad.readAll(), damaged);
}

TEST_F(SettingsIo, HugeFileIsNotReadWhole) {
    write(QByteArray(4 * 1024 * 1024, '1'));
    qx::SettingsStore s;
    const auto load = qx::loadSettingsFile(path(), qx::suiteSettingsLayout(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Damaged);
}

TEST_F(SettingsIo, SaveThenLoadIsByteForByteStable) {
    qx::SettingsStore s = defaults();
    // 0.1 has no exact binary form, so this checks that such a number formats to the same text
    // after it has been parsed.
    s["pendulum"]["pendFriction"] = 0.1f;
    s["spare"]["spareInt1"] = 42;
    QString error;
    ASSERT_TRUE(qx::saveSettingsFile(path(), qx::suiteSettingsLayout(), s, error))
        << error.toStdString();
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    qx::SettingsStore read;
    // With empty defaults, a value can reach the store only from the file.
    EXPECT_EQ(qx::loadSettingsFile(path(), qx::suiteSettingsLayout(), {}, read).outcome,
              qx::SettingsLoad::Read);
    // s holds only the keys set above. Comparing the formatted texts needs no entry in it for the
    // rest.
    EXPECT_EQ(qx::formatSettings(qx::suiteSettingsLayout(), read),
              qx::formatSettings(qx::suiteSettingsLayout(), s));
    ASSERT_TRUE(qx::saveSettingsFile(path(), qx::suiteSettingsLayout(), read, error));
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
    EXPECT_FALSE(qx::saveSettingsFile(blocked + QStringLiteral("/quorx4.ini"),
                                      qx::suiteSettingsLayout(), defaults(), error));
    EXPECT_FALSE(error.isEmpty());
    // The folder "missing" does not exist: a save reports that and does not create it.
    EXPECT_FALSE(qx::saveSettingsFile(dir.filePath(QStringLiteral("missing/quorx4.ini")),
                                      qx::suiteSettingsLayout(), defaults(), error));
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old contents"));
}

using qx::test::FileSizeLimit;

TEST_F(SettingsIo, AWriteThatRunsOutOfRoomKeepsTheOldFileAndSaysSo) {
    qx::SettingsStore s = defaults();
    QString error;
    ASSERT_TRUE(qx::saveSettingsFile(path(), qx::suiteSettingsLayout(), s, error));
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // A changed value makes the new text differ from the old, so a file that was replaced after
    // all would show.
    s["pendulum"]["pendLength"] = 123;
    {
        // The limit ends with this block, so it covers the save and not the reads that follow.
        const FileSizeLimit full(100);
        EXPECT_FALSE(qx::saveSettingsFile(path(), qx::suiteSettingsLayout(), s, error));
    }
    EXPECT_EQ(error, QStringLiteral("File too large")) << "the system's own reason";
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Hidden is needed here: the save's temporaries have names that start with a dot and would
    // otherwise not be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary left";
}

TEST_F(SettingsIo, ALinkIsReplacedAndItsTargetNeverWritten) {
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    {
        QFile t(target);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("keep me");
    }
    // path() is the link and elsewhere.txt is what it points to. A save that opened path() for
    // writing would follow the link and overwrite "keep me"; a rename replaces the link itself.
    ASSERT_TRUE(QFile::link(target, path()));
    QString error;
    ASSERT_TRUE(qx::saveSettingsFile(path(), qx::suiteSettingsLayout(), defaults(), error))
        << error.toStdString();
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
    const auto load = qx::loadSettingsFile(path(), qx::suiteSettingsLayout(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Unreadable);
    // Writing at exit would replace a file whose values were never read, so the load result has to
    // forbid it.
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
        // The cast comes before the shift because 1 << 31 does not fit a 32-bit int. The size is
        // 2,147,483,648 bytes.
        ASSERT_TRUE(f.resize(qint64(1) << 31)); // sparse: 2 GB that take no room
    }
    qx::SettingsStore s;
    EXPECT_EQ(qx::loadSettingsFile(path(), qx::suiteSettingsLayout(), defaults(), s).outcome,
              qx::SettingsLoad::Damaged);
    // At most 65,536 bytes may be copied, whatever the size of the original.
    EXPECT_LE(QFileInfo(path() + QStringLiteral(".bad")).size(), 64 * 1024);
}

TEST_F(SettingsIo, OnlyTheProgramsOwnTemporariesAreRemovedAtStart) {
    // One value is too few for the layout, so the load also finds the file damaged and makes the
    // .bad copy checked at the end.
    write("1");
    // A temporary's name is a dot, the file's name, ".quorvex-" and six letters or digits. Only
    // the first name fits: the next two lack the dot and the marker, "a.b" has three characters,
    // one of them a dot, and "toolong" has seven.
    const QString names[] = {
        QStringLiteral(".quorx4.ini.quorvex-aB3xYz"), // a killed write's
        QStringLiteral("quorx4.ini.backup"), QStringLiteral("quorx4.ini.aB3xYz"),
        QStringLiteral(".quorx4.ini.quorvex-a.b"), QStringLiteral(".quorx4.ini.quorvex-toolong")};
    for (const QString& name : names) {
        QFile stray(dir.filePath(name));
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    }
    qx::SettingsStore s;
    qx::loadSettingsFile(path(), qx::suiteSettingsLayout(), defaults(), s);
    EXPECT_FALSE(QFile::exists(dir.filePath(names[0])));
    for (std::size_t i = 1; i < std::size(names); ++i)
        EXPECT_TRUE(QFile::exists(dir.filePath(names[i]))) << names[i].toStdString();
    EXPECT_TRUE(QFile::exists(path() + QStringLiteral(".bad"))) << "the damaged file's copy stays";
}

TEST_F(SettingsIo, AFifoInTheFilesPlaceIsRefusedWithoutWaiting) {
    // Opening a FIFO to read normally waits for a writer. There is none here, so a load that
    // waited would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0644), 0);
    qx::SettingsStore s;
    const auto load = qx::loadSettingsFile(path(), qx::suiteSettingsLayout(), defaults(), s);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Unreadable);
    EXPECT_TRUE(load.message.contains(QStringLiteral("It is not a regular file.")))
        << load.message.toStdString();
    EXPECT_EQ(s, defaults());
    // This reader returns only a store, so its refusal shows as an empty one.
    EXPECT_EQ(qx::readDefaultSettings(path(), qx::suiteSettingsLayout()), qx::SettingsStore{});
}

struct ModeCase {
    const char* name;
    mode_t before; // 0: no file yet
    // Its bits are taken off a new file's 0666: 022 gives 0644 and 077 gives 0600.
    mode_t umask;
    mode_t after; // 0: the write is refused
};

class SettingsFileMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SettingsFileMode, AWriteKeepsTheFilesModeAndNeverReplacesAReadOnlyFile) {
    const ModeCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorx4.ini"));
    const QByteArray native = QFile::encodeName(path);
    if (c.before) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        // chmod sets the exact mode, which creating the file would not, since the umask applies
        // there.
        ASSERT_EQ(::chmod(native.constData(), c.before), 0);
    }
    // Put back straight after the save, before a failed ASSERT can return and leave the mask set
    // for later tests.
    const mode_t oldMask = ::umask(c.umask);
    QString error;
    const bool saved =
        qx::saveSettingsFile(path, qx::suiteSettingsLayout(), qx::SettingsStore{}, error);
    ::umask(oldMask);
    struct stat st = {};
    ASSERT_EQ(::stat(native.constData(), &st), 0);
    if (c.after) {
        EXPECT_TRUE(saved) << error.toStdString();
        // st_mode also holds the file's type; 07777 leaves the permission bits and the setuid,
        // setgid and sticky bits.
        EXPECT_EQ(st.st_mode & 07777, c.after);
    } else {
        // A rename needs write permission on the folder, not on the file it replaces, so the
        // system would allow this one. The refusal has to come from the save itself.
        EXPECT_FALSE(saved);
        EXPECT_TRUE(error.contains(QStringLiteral("read-only"))) << error.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old"));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1u);
}

// The 0664 row shows that an existing file's mode is not cut by the umask, which would make it
// 0644.
const ModeCase modeCases[] = {
    {"private_file_stays_private", 0600, 022, 0600}, {"group_writable_stays_so", 0664, 022, 0664},
    {"read_only_is_not_replaced", 0444, 022, 0},     {"new_file_follows_the_umask", 0, 022, 0644},
    {"new_file_under_a_strict_umask", 0, 077, 0600},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileMode, ::testing::ValuesIn(modeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST(ShippedSettings, HoldAllValuesAndSurviveAWriteUnchanged) {
    const QString path = qEnvironmentVariable("QX_DATA_DIR") + QStringLiteral("/quorx4.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray text = f.readAll();
    qx::SettingsStore s;
    const auto r = qx::parseSettings(std::string_view(text.constData(), text.size()),
                                     qx::suiteSettingsLayout(), s);
    ASSERT_TRUE(r.ok()) << r.problem;
    // Formatting gives one text for one set of values, so the file must be exactly as the program
    // writes it. An edit that only spells a number differently fails here.
    EXPECT_EQ(QByteArray::fromStdString(qx::formatSettings(qx::suiteSettingsLayout(), s)), text);
    EXPECT_EQ(qx::readDefaultSettings(path, qx::suiteSettingsLayout()), s);
}

} // namespace
