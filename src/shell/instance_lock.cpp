#include "instance_lock.h"

#include <QDir>

#include <csignal>
#include <sys/types.h>

namespace qx {

InstanceLock::InstanceLock(const QString& folder)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("quorx4.lock")))) {}

bool InstanceLock::acquire() {
    // A lock whose process is gone counts as stale at once, whatever its age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return true;
    if (lock_->error() != QLockFile::LockFailedError) return true; // cannot lock: run anyway
    qint64 pid = 0;
    QString host, app;
    if (lock_->getLockInfo(&pid, &host, &app) && pid > 0) ::kill(static_cast<pid_t>(pid), SIGUSR1);
    return false;
}

} // namespace qx
