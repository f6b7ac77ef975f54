// Reading and cutting up the help file.
#include "help_file.h"

#include "regular_file.h"

#include <QFileInfo>
#include <QStringView>

#include <utility>

namespace qx {
namespace {

// The file is cut up by plain scanning, every character looked at a bounded number of
// times: a regular expression over a tag that never closes backtracks for minutes.

bool isSpace(QChar c) {
    return c.isSpace();
}

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ||
           c == QLatin1Char(':') || c == QLatin1Char('.');
}

// The position of the next "<name" that begins a tag of that name (not "<sectional"),
// or -1.
qsizetype findOpening(const QString& html, QLatin1String name, qsizetype from) {
    for (;;) {
        const qsizetype at =
            html.indexOf(QLatin1Char('<') + QString(name), from, Qt::CaseInsensitive);
        if (at < 0) return -1;
        const qsizetype after = at + 1 + name.size();
        if (after >= html.size() || !isNameChar(html[after])) return at;
        from = after;
    }
}

// The span of the next "</name>" (spaces allowed before the ">"), or {-1, -1}.
std::pair<qsizetype, qsizetype> findClosing(const QString& html, QLatin1String name,
                                            qsizetype from) {
    const QString tag = QStringLiteral("</") + QString(name);
    for (;;) {
        const qsizetype at = html.indexOf(tag, from, Qt::CaseInsensitive);
        if (at < 0) return {-1, -1};
        qsizetype i = at + tag.size();
        while (i < html.size() && isSpace(html[i]))
            ++i;
        if (i < html.size() && html[i] == QLatin1Char('>')) return {at, i + 1};
        from = at + tag.size();
    }
}

// The value of the id attribute of a tag's attribute text, empty when it has none.
QString idAttribute(QStringView attributes) {
    qsizetype i = 0;
    const qsizetype n = attributes.size();
    while (i < n) {
        while (i < n && !isNameChar(attributes[i]))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && isNameChar(attributes[i]))
            ++i;
        const QStringView name = attributes.mid(nameStart, i - nameStart);
        while (i < n && isSpace(attributes[i]))
            ++i;
        if (i >= n || attributes[i] != QLatin1Char('=')) continue; // an attribute without value
        ++i;
        while (i < n && isSpace(attributes[i]))
            ++i;
        qsizetype valueStart = i, valueEnd = i;
        if (i < n && (attributes[i] == QLatin1Char('"') || attributes[i] == QLatin1Char('\''))) {
            const QChar quote = attributes[i];
            valueStart = ++i;
            while (i < n && attributes[i] != quote)
                ++i;
            valueEnd = i;
            if (i < n) ++i;
        } else {
            while (i < n && !isSpace(attributes[i]) && attributes[i] != QLatin1Char('"') &&
                   attributes[i] != QLatin1Char('\''))
                ++i;
            valueEnd = i;
        }
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            return attributes.mid(valueStart, valueEnd - valueStart).trimmed().toString();
    }
    return QString();
}

} // namespace

HelpFile HelpFile::fromHtml(const QString& html) {
    HelpFile file;
    file.status_ = Status::Ok;
    const auto style = QLatin1String("style");
    if (const qsizetype at = findOpening(html, style, 0); at >= 0) {
        const qsizetype open = html.indexOf(QLatin1Char('>'), at);
        if (open >= 0) {
            const auto [close, closeEnd] = findClosing(html, style, open + 1);
            if (close >= 0) file.style_ = html.mid(open + 1, close - open - 1).trimmed();
        }
    }

    // Sections do not nest: each one runs from its opening tag to the next closing tag.
    const auto section = QLatin1String("section");
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = findOpening(html, section, pos);
        if (at < 0) break;
        const qsizetype tagEnd = html.indexOf(QLatin1Char('>'), at);
        if (tagEnd < 0) break; // a tag that never ends
        const qsizetype attributesStart = at + 1 + section.size();
        const QString id =
            idAttribute(QStringView(html).mid(attributesStart, tagEnd - attributesStart));
        if (id.isEmpty()) {
            pos = tagEnd + 1; // it names no topic: look on after the tag
            continue;
        }
        const auto [close, closeEnd] = findClosing(html, section, tagEnd + 1);
        if (close < 0) break; // cut off by the size cap, or never closed
        if (!file.sections_.contains(id)) {
            file.sections_.insert(id, html.mid(tagEnd + 1, close - tagEnd - 1));
            file.order_.append(id);
        }
        pos = closeEnd;
    }
    return file;
}

HelpFile HelpFile::withFallback(const HelpFile& translated, const HelpFile& english) {
    if (translated.status() != Status::Ok) return english;
    HelpFile merged = english;
    merged.status_ = Status::Ok;
    merged.path_ = translated.path();
    if (!translated.styleSheet().isEmpty()) merged.style_ = translated.styleSheet();
    for (const QString& id : translated.ids()) {
        if (!merged.sections_.contains(id)) merged.order_ << id;
        merged.sections_.insert(id, translated.section(id));
    }
    return merged;
}

HelpFile HelpFile::load(const QString& path) {
    HelpFile file;
    file.path_ = path;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return file; // Missing
    file.status_ = Status::Unreadable;
    const RegularFileRead read = readRegularFile(path, maxBytes);
    if (read.outcome != RegularFileRead::Read) return file;
    const bool truncated = read.truncated;

    HelpFile parsed = fromHtml(QString::fromUtf8(read.bytes));
    parsed.path_ = path;
    parsed.truncated_ = truncated;
    return parsed;
}

} // namespace qx
