#include "atomic_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace qx {

bool writeFileAtomically(const QString& path, const QByteArray& data, QString& error) {
    // QSaveFile would do, but it renames even after a failed flush (a full disk emptied
    // files that way) and it writes through symbolic links.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(true);
    if (!temp.open()) {
        error = temp.errorString();
        return false;
    }
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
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
    // "<name>.??????" matched by hand: a name filter would compile a regular expression
    // (and load its engine) at every start for one comparison.
    const QString prefix = info.fileName() + QLatin1Char('.');
    QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix)) folder.remove(name);
    }
}

} // namespace qx
