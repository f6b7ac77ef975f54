// Saving a control's data the way a keyboard user does: Shift+F10 opens its menu, the
// first entry ("Save Data as CSV") is chosen, and the one file written into `folder` is
// read back line by line and removed (so the next save is again the only file).
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx::test {

// Opens `target`'s data menu with Shift+F10 and chooses entry `index` (0 "Save Data as
// CSV", 1 "Copy Picture").
inline void chooseMenuEntry(QWidget* target, int index) {
    target->setFocus();
    // The menu runs its own loop: choose from inside it.
    QTimer::singleShot(50, [index] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->actions().at(index)->trigger();
            menu->close();
        }
    });
    QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
}

inline QStringList saveCsvThroughMenu(QWidget* target, const QString& folder,
                                      const QString& namePrefix) {
    chooseMenuEntry(target, 0);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.csv")});
    EXPECT_EQ(files.size(), 1);
    if (files.size() != 1) return {};
    EXPECT_TRUE(files[0].startsWith(namePrefix)) << files[0].toStdString();
    QFile f(QDir(folder).filePath(files[0]));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    f.remove();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace qx::test
