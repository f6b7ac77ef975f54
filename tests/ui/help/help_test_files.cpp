// The sample help file and the temporary folders of the viewer tests.
#include "help_test_files.h"

#include "paths.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qx::test {

// Builds the sample help page in memory and gives a test its own base and data folders to write it
// into. The page loops over helpTopics once for the links and once for the sections, so the two
// cannot drift apart. A HelpFolders object must exist before a help file is looked up, because its
// constructor sets both paths.
QString sampleHelpHtml() {
    QString html = QStringLiteral("<html><head><style>h1 { color: #123456; }</style></head>"
                                  "<body><section id=\"contents\"><h1>Sample Contents</h1><ul>");
    for (int t : helpTopics)
        html += QStringLiteral("<li><a href=\"#topic-%1\">Heading %1</a></li>").arg(t);
    html += QStringLiteral("</ul></section>\n");
    // arg replaces every %1, so topic 13 gets 13 in its id, heading and marker alike.
    for (int t : helpTopics)
        html += QStringLiteral("<section id=\"topic-%1\"><h1>Heading %1</h1><p>[marker %1]</p>"
                               "<p><a href=\"#contents\">Contents</a></p></section>\n")
                    .arg(t);
    return html + QStringLiteral("</body></html>");
}

HelpFolders::HelpFolders() {
    // The ASSERT macros return from the function and cannot be used in a constructor, so a failure
    // here is recorded and construction goes on.
    EXPECT_TRUE(base_.isValid() && data_.isValid());
    setBasePath(base_.path());
    setDataPath(data_.path());
}

void HelpFolders::write(const QString& path, const QByteArray& text) {
    QFile f(path);
    // A failure leaves only this function; the calling test still continues.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(text), text.size());
}

} // namespace qx::test
