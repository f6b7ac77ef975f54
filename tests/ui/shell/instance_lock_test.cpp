// Who owns a base folder: odd lock files are taken over, a lock from another computer is
// never answered with a signal, and a live process that is not Quorvex is never signalled.
#include "instance_lock.h"

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Outcome = qx::InstanceLock::Outcome;

// A child process that only sleeps, standing for some unrelated program.
class Sleeper {
  public:
    Sleeper() : pid_(::fork()) {
        if (pid_ == 0) {
            ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~Sleeper() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }
    bool alive() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

  private:
    pid_t pid_;
};

class LockFile : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("quorx4.lock")); }
    void write(const QByteArray& bytes, qint64 ageSeconds = 3600) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.flush(); // the time set below is the last change
        f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                      QFileDevice::FileModificationTime);
    }
    static QByteArray lockText(qint64 pid, const QString& host) {
        return QByteArray::number(pid) + "\nquorvex\n" + host.toUtf8() + "\n";
    }
};

struct OddLock {
    const char* name;
    const char* bytes;
};

class OddLockFile : public LockFile, public ::testing::WithParamInterface<OddLock> {};

TEST_P(OddLockFile, IsTakenOverAsStale) {
    write(GetParam().bytes);
    qx::InstanceLock lock(dir.path());
    EXPECT_EQ(lock.acquire(), Outcome::Owned);
    EXPECT_TRUE(QFile(path()).size() > 0) << "the lock is now this copy's";
}

const OddLock oddLocks[] = {
    {"empty_after_a_power_cut", ""},
    {"garbage", "\x7f"
                "ELF\x01\x02 not a lock at all"},
    {"no_number", "quorvex\nvm\n"},
    {"negative_number", "-5\nquorvex\nvm\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OddLockFile, ::testing::ValuesIn(oddLocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockFile, AnEmptyLockBeingWrittenThisMomentIsWaitedForThenTakenOver) {
    write("", 0);
    qx::InstanceLock lock(dir.path());
    EXPECT_EQ(lock.acquire(), Outcome::Owned);
}

TEST_F(LockFile, ALockFromAnotherComputerIsNeverSignalledAndCanBeTakenOver) {
    Sleeper other; // the same number on this computer is some other program
    write(lockText(other.pid(), QStringLiteral("another-computer-") + QSysInfo::machineHostName()));
    qx::InstanceLock lock(dir.path());
    EXPECT_EQ(lock.acquire(), Outcome::HeldElsewhere);
    EXPECT_TRUE(lock.holderHost().startsWith(QStringLiteral("another-computer-")));
    EXPECT_TRUE(other.alive()) << "a process here was signalled for a lock from elsewhere";
    EXPECT_TRUE(lock.takeOver());
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith(QByteArray::number(::getpid())));
}

TEST_F(LockFile, ALiveProcessOfAnotherProgramIsNotSignalledAndItsLockIsStale) {
    Sleeper reused; // after a restart the lock's number may name anything
    write(lockText(reused.pid(), QSysInfo::machineHostName()));
    qx::InstanceLock lock(dir.path());
    EXPECT_EQ(lock.acquire(), Outcome::Owned);
    EXPECT_TRUE(reused.alive());
}

TEST_F(LockFile, ReleaseLetsTheNextCopyIn) {
    qx::InstanceLock first(dir.path());
    ASSERT_EQ(first.acquire(), Outcome::Owned);
    first.release();
    EXPECT_FALSE(QFile::exists(path()));
    qx::InstanceLock second(dir.path());
    EXPECT_EQ(second.acquire(), Outcome::Owned);
}

} // namespace
