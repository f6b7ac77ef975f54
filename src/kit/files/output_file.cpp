/*
 * Builds a dated file name and, while that name is taken, tries numbered ones; nothing is created
 * here, so the path is free only as of the check.
 */
#include "output_file.h"

#include <QDir>
#include <QFileInfo>

namespace qx {

QString outputFileName(const QString& name, const QDateTime& when, const QString& extension) {
    QString safe = name;
    for (QChar& c : safe)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() < 32)
            c = QLatin1Char('-');
    // Passing all three values in one arg() call keeps a "%1" or "%2" inside the name from being
    // replaced.
    return QStringLiteral("%1 %2.%3")
        .arg(safe, when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")), extension);
}

QString freeOutputPath(const QString& folder, const QString& name, const QDateTime& when,
                       const QString& extension) {
    const QDir dir(folder);
    QString path = dir.filePath(outputFileName(name, when, extension));
    // Two files in the same second get distinct names.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(outputFileName(name + QStringLiteral(" (%1)").arg(n), when, extension));
    return path;
}

} // namespace qx
