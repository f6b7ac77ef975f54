// One copy of Quorvex per base folder: two copies writing one settings file at exit would
// lose whichever wrote first. The first copy holds a lock file in the base folder; a
// second start asks it (by a signal to the process named in the lock) to bring its
// launcher to the front, and ends. A lock left by a copy that died is taken over.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace qx {

class InstanceLock {
  public:
    explicit InstanceLock(const QString& folder);
    // True when this copy now owns the folder; false when another running copy does
    // (it has then been asked to come to the front).
    bool acquire();

  private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace qx
