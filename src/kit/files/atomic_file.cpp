#include "atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace qx {
namespace {

// Temporaries are hidden and carry the program's name, so no file of the user's is ever
// taken for one: ".<name>.quorvex-XXXXXX" beside the file they replace.
QString temporaryPrefix(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".quorvex-"));
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& data, QString& error) {
    // QSaveFile would do, but it renames even after a failed flush (a full disk emptied
    // files that way) and it writes through symbolic links.
    const QByteArray native = QFile::encodeName(path);
    mode_t mode = 0;
    struct stat old = {};
    if (::stat(native.constData(), &old) == 0) {
        // The user's choice of who may read the file stays; a file nobody may write is
        // not the program's to replace.
        if ((old.st_mode & 0222) == 0 ||
            (::access(native.constData(), W_OK) != 0 && errno == EACCES)) {
            error = QCoreApplication::translate("AtomicFile",
                                                "The file is read-only, so it was not replaced.");
            return false;
        }
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    QTemporaryFile temp(temporaryPrefix(path) + QStringLiteral("XXXXXX"));
    temp.setAutoRemove(true);
    if (!temp.open()) {
        error = temp.errorString();
        return false;
    }
    if (::fchmod(temp.handle(), mode) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Straight to the file, so a short write (a disk filling part way) reports the
    // system's own reason rather than "Unknown error".
    const char* from = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(temp.handle(), from, static_cast<std::size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        from += n;
        left -= n;
    }
    if (::fsync(temp.handle()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QString tempName = temp.fileName();
    temp.close();
    if (temp.error() != QFileDevice::NoError) {
        error = temp.errorString();
        return false;
    }
    // rename() replaces the directory entry itself, a link included, in one step.
    if (std::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(path).constData()) !=
        0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    temp.setAutoRemove(false); // it is the new file now
    return true;
}

void removeStaleTemporaries(const QString& path) {
    const QFileInfo info(path);
    QDir folder = info.dir();
    // Matched by hand: a name filter would compile a regular expression (and load its
    // engine) at every start for one comparison.
    const QString prefix = QFileInfo(temporaryPrefix(path)).fileName();
    QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix)) continue;
        const QStringView tail = QStringView(name).mid(prefix.size());
        if (std::all_of(tail.begin(), tail.end(),
                        [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
            folder.remove(name);
    }
}

} // namespace qx
