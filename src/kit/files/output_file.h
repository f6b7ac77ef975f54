// Names for the files a window writes into the base folder on the user's request (PDF
// reports without a printer, CSV tables): "<name> <yyyy-MM-dd HH-mm-ss>.<ext>", with
// characters no file name may hold replaced, and " (2)", " (3)" ... when the name is taken.
#pragma once

#include <QDateTime>
#include <QString>

namespace qx {

QString outputFileName(const QString& name, const QDateTime& when, const QString& extension);
// A path in `folder` that names no existing file.
QString freeOutputPath(const QString& folder, const QString& name, const QDateTime& when,
                       const QString& extension);

} // namespace qx
