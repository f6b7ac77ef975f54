#include "instance_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace qx {
namespace {

// A copy that starts at this very moment has created its lock but may not yet have
// written it: an unreadable lock younger than this is given time before it counts as
// stale.
constexpr qint64 kWritingGraceMs = 1000;

// The name of the program a local process runs, from its executable; empty when it
// cannot be read (gone, or another user's).
QString programOf(qint64 pid) {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
}

} // namespace

InstanceLock::InstanceLock(const QString& folder)
    : path_(QDir(folder).filePath(QStringLiteral("quorx4.lock"))),
      lock_(std::make_unique<QLockFile>(path_)) {
    // A lock whose process is gone counts as stale at once, whatever its age.
    lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::retakeStale() {
    return lock_->removeStaleLockFile() && lock_->tryLock(0);
}

InstanceLock::Outcome InstanceLock::acquire() {
    for (;;) {
        if (lock_->tryLock(0)) return Outcome::Owned;
        if (lock_->error() != QLockFile::LockFailedError) return Outcome::Unlockable;
        qint64 pid = 0;
        QString host, app;
        if (!lock_->getLockInfo(&pid, &host, &app) || pid <= 0) {
            const QDateTime written = QFileInfo(path_).lastModified();
            const qint64 age = written.msecsTo(QDateTime::currentDateTime());
            if (written.isValid() && age >= 0 && age < kWritingGraceMs) {
                QThread::msleep(50);
                continue;
            }
            if (retakeStale()) return Outcome::Owned;
            return Outcome::Unlockable;
        }
        if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
            holderHost_ = host;
            return Outcome::HeldElsewhere;
        }
        // Qt found a live process of that number; make sure it is a copy of this program
        // before signalling it (after a restart the number may belong to anything).
        const QString self = programOf(::getpid());
        const QString holder = programOf(pid);
        if (holder.isEmpty() || holder != self) {
            if (retakeStale()) return Outcome::Owned;
            return Outcome::Unlockable;
        }
        ::kill(static_cast<pid_t>(pid), SIGUSR1);
        return Outcome::RunningHere;
    }
}

bool InstanceLock::takeOver() {
    return retakeStale();
}

void InstanceLock::release() {
    lock_->unlock();
}

} // namespace qx
