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

// The access keys of the buttons shown in the window `top` itself (not in its dialogs),
// one entry a button.
inline QStringList accessKeysShownIn(QWidget* top) {
    QStringList keys;
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
        if (b->window() == top && b->isVisible()) {
            const QChar key = accessKey(b->text());
            if (!key.isNull()) keys << QString(key);
        }
    return keys;
}

// The access key of each visible button in `window` that has one, by the button's name.
inline std::map<QString, QChar> accessKeysByButton(QWidget* window) {
    std::map<QString, QChar> keys;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QChar key = accessKey(b->text());
        if (!key.isNull() && b->isVisibleTo(window)) keys[b->objectName()] = key;
    }
    return keys;
}

// What is wrong with the keys a translation gives, against the English ones: a button that
// lost its key or got one it did not have ("lost: name", "new: name"), and a key given
// twice ("shared: k").
inline QStringList keysNotKeptOrShared(const std::map<QString, QChar>& english,
                                       const std::map<QString, QChar>& translated) {
    QStringList wrong;
    for (const auto& entry : english)
        if (!translated.contains(entry.first)) wrong << QStringLiteral("lost: ") + entry.first;
    std::map<QChar, int> uses;
    for (const auto& [name, key] : translated) {
        if (!english.contains(name)) wrong << QStringLiteral("new: ") + name;
        if (++uses[key] == 2) wrong << QStringLiteral("shared: ") + key;
    }
    return wrong;
}

} // namespace qx::test
