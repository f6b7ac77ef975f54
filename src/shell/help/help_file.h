// The help file "quorx.hlp": an HTML file cut into sections by <section id="..."> tags,
// read once per request with a size cap so that a huge file cannot stall the viewer.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace qx {

class HelpFile {
  public:
    enum class Status { Ok, Missing, Unreadable };

    // At most this many bytes are read; sections beyond it are not found.
    static constexpr qint64 maxBytes = qint64(1) << 20;

    HelpFile() = default;
    static HelpFile load(const QString& path);
    // Cuts `html` into its sections (what load does with the text it read).
    static HelpFile fromHtml(const QString& html);
    // The help in another language: each section from `translated` where it has it,
    // from `english` where not, so a topic not translated yet is shown in English.
    static HelpFile withFallback(const HelpFile& translated, const HelpFile& english);

    Status status() const { return status_; }
    const QString& path() const { return path_; }
    bool truncated() const { return truncated_; }

    bool has(const QString& id) const { return sections_.contains(id); }
    // The HTML between a section's opening and closing tags; empty when there is none.
    QString section(const QString& id) const { return sections_.value(id); }
    // Section ids in the order they appear in the file.
    const QStringList& ids() const { return order_; }
    // The text of the file's first <style> block, applied to every section shown.
    const QString& styleSheet() const { return style_; }

  private:
    Status status_ = Status::Missing;
    QString path_;
    bool truncated_ = false;
    QHash<QString, QString> sections_;
    QStringList order_;
    QString style_;
};

} // namespace qx
