// Writing a file so that it is either wholly replaced or left as it was: the text goes
// to a temporary file in the same folder, every write, the flush and the sync are
// checked, and only then is the temporary renamed over the old file. A path that is a
// symbolic link is replaced by the new file; the link's target is never written. The new
// file keeps the old one's mode (a new file gets the user's umask), and a file that is
// read-only is never replaced.
#pragma once

#include <QByteArray>
#include <QString>

namespace qx {

// False with `error` set (the system's reason) when the file could not be written; the
// old file is then untouched and no temporary is left behind.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString& error);

// Removes the temporaries (".<name>.quorvex-XXXXXX") a write that was killed half way
// left beside `path`, and nothing else. Call it only while no other copy of the program can be
// writing.
void removeStaleTemporaries(const QString& path);

} // namespace qx
