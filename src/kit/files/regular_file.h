// Reading a file the user may have replaced by anything: only a regular file is read, and
// opening never waits (a FIFO of that name would block a plain open until some other
// program wrote to it).
#pragma once

#include <QByteArray>
#include <QString>

namespace qx {

struct RegularFileRead {
    enum Outcome { Read, Missing, Refused };
    Outcome outcome = Missing;
    QByteArray bytes;       // at most the limit's worth
    bool truncated = false; // the file holds more than the limit
    QString error;          // why it was not read, for the user ("It is not a regular file.")
};

RegularFileRead readRegularFile(const QString& path, qint64 limit);

} // namespace qx
