/*
 * Fills a list widget with the names of the readable files in folder_ that match pattern_; setting
 * either one reads the folder again at once.
 */
#include "file_list.h"

#include <QDir>

namespace qx {

FileList::FileList(QWidget* parent) : QListWidget(parent) {}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refresh();
}

void FileList::setFolder(const QString& folder) {
    folder_ = folder;
    refresh();
}

void FileList::refresh() {
    clear();
    // QDir takes an empty path as the current directory, whose files would be listed otherwise.
    if (folder_.isEmpty()) return;
    const QDir dir(folder_);
    addItems(
        dir.entryList({pattern_}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase));
}

QStringList FileList::fileNames() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

} // namespace qx
