// Reading and cutting up the help file.
#include "help_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qx {
namespace {

const QRegularExpression& openTag() {
    static const QRegularExpression re(
        QStringLiteral(
            R"re(<section\b[^>]*?\bid\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+))[^>]*>)re"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& closeTag() {
    static const QRegularExpression re(QStringLiteral(R"(</section\s*>)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& styleBlock() {
    static const QRegularExpression re(QStringLiteral(R"(<style\b[^>]*>(.*?)</style\s*>)"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    return re;
}

} // namespace

HelpFile HelpFile::fromHtml(const QString& html) {
    HelpFile file;
    file.status_ = Status::Ok;
    if (const auto style = styleBlock().match(html); style.hasMatch())
        file.style_ = style.captured(1).trimmed();

    // Sections do not nest: each one runs from its opening tag to the next closing tag.
    qsizetype pos = 0;
    for (;;) {
        const auto open = openTag().match(html, pos);
        if (!open.hasMatch()) break;
        const auto close = closeTag().match(html, open.capturedEnd());
        if (!close.hasMatch()) break; // cut off by the size cap, or never closed
        QString id;
        for (int i = 1; i <= 3 && id.isEmpty(); ++i)
            id = open.captured(i).trimmed();
        if (!id.isEmpty() && !file.sections_.contains(id)) {
            file.sections_.insert(
                id, html.mid(open.capturedEnd(), close.capturedStart() - open.capturedEnd()));
            file.order_.append(id);
        }
        pos = close.capturedEnd();
    }
    return file;
}

HelpFile HelpFile::load(const QString& path) {
    HelpFile file;
    file.path_ = path;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return file; // Missing
    file.status_ = Status::Unreadable;
    if (!info.isFile()) return file;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return file;
    const QByteArray bytes = f.read(maxBytes);
    if (bytes.isEmpty() && f.error() != QFileDevice::NoError) return file;
    const bool truncated = !f.atEnd();

    HelpFile parsed = fromHtml(QString::fromUtf8(bytes));
    parsed.path_ = path;
    parsed.truncated_ = truncated;
    return parsed;
}

} // namespace qx
