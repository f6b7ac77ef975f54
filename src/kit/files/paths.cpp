/*
 * Holds the base and data folders for the whole process and looks up shipped files in them. Both
 * are empty until set and are stored with a trailing separator, so a file name can be appended
 * directly.
 */
#include "paths.h"

#include <QDir>
#include <QFileInfo>

namespace qx {
namespace {

QString& basePath() {
    static QString p;
    return p;
}
QString& dataPath() {
    static QString p;
    return p;
}

QString withSeparator(const QString& folder) {
    QString p = QDir::toNativeSeparators(folder);
    if (!p.endsWith(QDir::separator())) p += QDir::separator();
    return p;
}

} // namespace

QString BasePath() {
    return basePath();
}
void setBasePath(const QString& folder) {
    basePath() = withSeparator(folder);
}
QString DataPath() {
    return dataPath();
}
void setDataPath(const QString& folder) {
    dataPath() = withSeparator(folder);
}

QString shippedFile(const QString& name) {
    const QString inBase = BasePath() + name;
    // With no base folder set, a relative name would be looked up in the current directory.
    if (!BasePath().isEmpty() && QFileInfo(inBase).isFile()) return inBase;
    return DataPath() + name;
}

} // namespace qx
