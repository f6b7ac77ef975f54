// One copy of Quorvex per base folder: two copies writing one settings file at exit would
// lose whichever wrote first. The first copy holds a lock file in the base folder; a
// second start on this computer asks it (by SIGUSR1 to the process named in the lock)
// to bring its launcher to the front, and ends. A lock left by a copy that died, an
// empty one (a power cut leaves those) and one that is not a lock at all are taken over.
// A lock written on another computer (a shared home folder) is never signalled: whether
// that copy still runs cannot be known here, so the user decides.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace qx {

class InstanceLock {
  public:
    enum class Outcome {
        Owned,         // this copy now owns the folder
        Unlockable,    // the folder cannot hold a lock (read-only, say): run without one
        RunningHere,   // another copy on this computer has it, and was asked to come forward
        HeldElsewhere, // a copy on another computer (holderHost()) wrote it
    };

    explicit InstanceLock(const QString& folder);
    ~InstanceLock();

    // Install the SIGUSR1 handler before calling this, or a second start at the same
    // moment would end this copy with its signal.
    Outcome acquire();
    // After HeldElsewhere, when the user says that copy is gone: removes its lock and
    // takes the folder. False when it could not.
    bool takeOver();
    // Gives the folder up (at exit, and when the program must end at once).
    void release();

    const QString& path() const { return path_; }
    const QString& holderHost() const { return holderHost_; }

  private:
    bool retakeStale();

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QString holderHost_;
};

} // namespace qx
