// What the help viewer shows for a section id, including its messages.
#include "help_pages.h"

#include "help_file.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace qx {
namespace {

// The heading is plain text and is escaped here, but the body goes in as HTML, so a caller must
// escape whatever it did not write itself. Both values go in through one arg call, so a "%1"
// inside a heading or a file path stays as it is.
QString page(const QString& heading, const QString& body) {
    return QStringLiteral("<h1>%1</h1>%2").arg(heading.toHtmlEscaped(), body);
}

// Gives an empty string for a file without a path, such as a default-constructed HelpFile, so the
// message page then simply ends without this line.
QString fileLocation(const HelpFile& file) {
    if (file.path().isEmpty()) return {};
    return QCoreApplication::translate("HelpPages", "<p class=\"where\">Looked for: %1</p>")
        .arg(file.path().toHtmlEscaped());
}

QString missingFilePage(const HelpFile& file) {
    return page(QCoreApplication::translate("HelpPages", "Help is not available"),
                QCoreApplication::translate(
                    "HelpPages", "<p>Sorry! The help pages could not be found. The help file "
                                 "<b>%1</b> is missing.</p>"
                                 "<p>All the simulations still work without it. Ask your teacher, "
                                 "or whoever set up Quorvex, to put the help file back.</p>")
                        .arg(QLatin1String(helpFileName)) +
                    fileLocation(file));
}

QString unreadableFilePage(const HelpFile& file) {
    return page(QCoreApplication::translate("HelpPages", "Help is not available"),
                QCoreApplication::translate(
                    "HelpPages", "<p>Sorry! The help file <b>%1</b> is there, but it could not be "
                                 "opened.</p>"
                                 "<p>All the simulations still work without it. Ask your teacher, "
                                 "or whoever set up Quorvex, to check the help file.</p>")
                        .arg(QLatin1String(helpFileName)) +
                    fileLocation(file));
}

QString missingSectionPage(const HelpFile& file, const QString& id) {
    // The optional minus matches because topicSectionId takes any int: -3 becomes "topic--3",
    // which captures "-3". An id such as "topic-abc" does not match and gets the general message,
    // where it is escaped. The captured number needs no escaping.
    static const QRegularExpression topicId(QStringLiteral("^topic-(-?\\d+)$"));
    QString what;
    if (const auto m = topicId.match(id); m.hasMatch())
        what = QCoreApplication::translate(
                   "HelpPages", "<p>Sorry, there is no help page for topic number %1.</p>")
                   .arg(m.captured(1));
    else if (id == contentsSectionId())
        what = QCoreApplication::translate(
            "HelpPages", "<p>Sorry, the list of help pages is missing from the help "
                         "file.</p>");
    else
        what = QCoreApplication::translate(
                   "HelpPages", "<p>Sorry, the help page \"%1\" is missing from the help file.</p>")
                   .arg(id.toHtmlEscaped());
    // The link is added only when the contents section exists and is not itself the page being
    // asked for, so it cannot lead to another message page.
    if (id != contentsSectionId() && file.has(contentsSectionId()))
        what += QCoreApplication::translate(
                    "HelpPages", "<p><a href=\"#%1\">Go to the list of help pages</a></p>")
                    .arg(contentsSectionId());
    return page(QCoreApplication::translate("HelpPages", "Page not found"), what);
}

} // namespace

QString contentsSectionId() {
    return QStringLiteral("contents");
}
// HelpViewerService::open compares this result with helpFileName to tell whether a second,
// translated file has to be loaded. Empty and "en" must therefore give exactly that name.
QString helpFileNameFor(const QString& language) {
    if (language.isEmpty() || language == QLatin1String("en")) return QLatin1String(helpFileName);
    return QStringLiteral("quorx_%1.hlp").arg(language);
}

// The "topic-" prefix is also tested in missingSectionPage and HelpWindow::followLink, so the
// three must change together.
QString topicSectionId(int topic) {
    return QStringLiteral("topic-%1").arg(topic);
}

QString helpStyleSheet() {
    return QStringLiteral("h1 { font-size: 20pt; color: #1f4e99; margin-bottom: 8px; }"
                          "h2 { font-size: 15pt; color: #2a6f2a; margin-top: 14px; }"
                          "p, li { margin-top: 4px; margin-bottom: 6px; }"
                          "a { color: #1f4e99; }"
                          "p.where { color: #666666; font-size: 10pt; }");
}

// The status is settled before any section is looked up, so a file that could not be read gives
// its own message, not one about a missing page.
QString helpPageHtml(const HelpFile& file, const QString& id) {
    switch (file.status()) {
    case HelpFile::Status::Missing:
        return missingFilePage(file);
    case HelpFile::Status::Unreadable:
        return unreadableFilePage(file);
    case HelpFile::Status::Ok:
        break;
    }
    // Asks has() and not whether the text is empty: a section that exists but holds nothing is
    // shown as a blank page, without a message.
    if (!file.has(id)) return missingSectionPage(file, id);
    QString html;
    if (!file.styleSheet().isEmpty())
        html = QStringLiteral("<style>%1</style>").arg(file.styleSheet());
    // The section is appended, not passed through arg, so percent signs in the help text stay
    // untouched.
    return html + file.section(id);
}

} // namespace qx
