// A file-name list filtered by a pattern (e.g. "*.wwd") in one folder, sorted by name:
// the old file list box.
#pragma once

#include <QListWidget>

namespace qx {

class FileList : public QListWidget {
    Q_OBJECT
  public:
    explicit FileList(QWidget* parent = nullptr);

    void setPattern(const QString& pattern);
    void setFolder(const QString& folder);
    // Reads the folder again (after a file was saved or deleted).
    void refresh();
    QStringList fileNames() const;

  private:
    QString pattern_ = QStringLiteral("*");
    QString folder_;
};

} // namespace qx
