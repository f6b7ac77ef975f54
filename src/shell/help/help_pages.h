// Section names of the help file and the friendly pages the viewer shows when the file or
// a page in it cannot be found.
#pragma once

#include <QString>

namespace qx {

class HelpFile;

inline constexpr const char* helpFileName = "quorx.hlp";
// The help file in `language`: "quorx_de.hlp"; English is helpFileName.
QString helpFileNameFor(const QString& language);
inline constexpr const char* helpWindowTitle = QT_TRANSLATE_NOOP("qx::HelpWindow", "Quorvex Help");

QString contentsSectionId();       // "contents"
QString topicSectionId(int topic); // "topic-2"

// The look of every page: readable text size, clear headings, short paragraphs.
QString helpStyleSheet();

// The HTML to show for section `id` of `file`: the section itself, or a message page that
// says why it cannot be shown (missing or unreadable file, no such topic).
QString helpPageHtml(const HelpFile& file, const QString& id);

} // namespace qx
