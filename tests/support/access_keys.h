// The access keys (Alt+letter) a window's texts give: each must be given once in a window,
// in every language.
#pragma once

#include <QAbstractButton>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>

namespace qx::test {

// The letter after a single "&", lower case; none for a text without an access key.
inline QChar accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The buttons in `area` whose access key another one there has too, as "key: A, B".
inline QStringList sharedKeys(QWidget* area) {
    std::map<QChar, QStringList> owners;
    for (QAbstractButton* b : area->findChildren<QAbstractButton*>()) {
        const QChar key = accessKey(b->text());
        if (!key.isNull()) owners[key] << b->text();
    }
    QStringList shared;
    for (const auto& [key, texts] : owners)
        if (texts.size() > 1) shared << QString(key) + QStringLiteral(": ") + texts.join(", ");
    return shared;
}

} // namespace qx::test
