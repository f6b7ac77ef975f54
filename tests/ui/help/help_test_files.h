// Help files for the viewer tests: written into a temporary folder that the base and data
// folders point at.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace qx::test {

// The topic numbers the suite opens, in the order of the contents page.
inline constexpr int helpTopics[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16};

// A small help file: a contents page linking every topic, and one section per topic whose
// heading is "Heading <n>" and whose text holds "[marker <n>]".
QString sampleHelpHtml();

// Two empty temporary folders made the base and the data folder for one test.
class HelpFolders {
  public:
    HelpFolders();
    QString base(const QString& name) const { return base_.filePath(name); }
    QString data(const QString& name) const { return data_.filePath(name); }
    // Writes `text` (UTF-8) to `path`.
    static void write(const QString& path, const QByteArray& text);

  private:
    QTemporaryDir base_;
    QTemporaryDir data_;
};

} // namespace qx::test
