/*
 * Reads a file's bytes up to a limit, or gives a reason the user can be shown. The kind is checked
 * with fstat on the descriptor already opened, so check and reading concern the same file even if
 * the path is replaced meanwhile. The outcome starts as Missing, turns to Refused once something
 * is open, and becomes Read only when the loop ends without an error.
 */
#include "regular_file.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx {
namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
}

} // namespace

RegularFileRead readRegularFile(const QString& path, qint64 limit) {
    RegularFileRead r;
    if (path.isEmpty()) return r;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno. Only ENOENT leaves the outcome at
        // Missing.
        const int why = errno;
        if (why != ENOENT) r.outcome = RegularFileRead::Refused;
        r.error = systemReason(why);
        return r;
    }
    r.outcome = RegularFileRead::Refused;
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        r.error = systemReason(errno);
    } else if (S_ISDIR(st.st_mode)) {
        r.error = QCoreApplication::translate("RegularFile", "It is a folder.");
    } else if (!S_ISREG(st.st_mode)) {
        r.error = QCoreApplication::translate("RegularFile", "It is not a regular file.");
    } else {
        // One byte past the limit tells a file that is too long from one that fits; the
        // size the file claims only sizes the buffer (it may grow while it is read).
        const qint64 want = limit + 1;
        r.bytes.reserve(static_cast<qsizetype>(std::min<qint64>(st.st_size + 1, want)));
        char chunk[64 * 1024];
        // With a limit of 10 the loop asks for 11 bytes: if 11 arrive, the result is truncated and
        // cut back to 10; exactly 10 is a whole file.
        while (r.bytes.size() < want) {
            const auto ask =
                static_cast<size_t>(std::min<qint64>(sizeof chunk, want - r.bytes.size()));
            const ssize_t n = ::read(fd, chunk, ask);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.error = systemReason(errno);
                break;
            }
            if (n == 0) break;
            r.bytes.append(chunk, static_cast<qsizetype>(n));
        }
        if (r.error.isEmpty()) {
            r.truncated = r.bytes.size() > limit;
            if (r.truncated) r.bytes.truncate(static_cast<qsizetype>(limit));
            r.outcome = RegularFileRead::Read;
        } else {
            // A failure part way drops what was read, so Refused comes without bytes.
            r.bytes.clear();
        }
    }
    ::close(fd);
    return r;
}

} // namespace qx
