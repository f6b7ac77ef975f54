// The Weather Watch window opened on fake services in a base folder of its own, with
// the ways a user reaches its cells and the files in that folder.
#pragma once

#include "paths.h"
#include "sims/weather/weather_window.h"
#include "window_test.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace qx {

class WeatherWindowTest : public test::WindowTest<WeatherWindow> {
  protected:
    WeatherWindowTest() { setBasePath(base.path()); }
    void SetUp() override { open(); }

    QLineEdit* editor() const { return find<QLineEdit>(QStringLiteral("txtEdit")); }
    QTableWidget* grid() const { return find<QTableWidget>(QStringLiteral("grdData")); }
    QScrollBar* rowBar() const { return find<QScrollBar>(QStringLiteral("vsbRow")); }
    const WeatherState& state() const { return window->model().state(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(editor(), k, m);
    }
    void type(const QString& text) {
        // QTest types Latin-1 only; a keyboard layout sends any character as a key's text.
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(editor(), c.toLatin1());
                continue;
            }
            for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(t, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(editor(), &e);
            }
        }
    }
    // Moves the cursor to (day, field) the way a user would: the scroll bar, then a click.
    void goTo(int day, int field) {
        rowBar()->setValue(std::min(day, kWeatherLastTopRow));
        rowBar()->setValue(std::min(day, kWeatherLastTopRow)); // keeps the distance: row 1
        grid()->setCurrentCell(day - 1, field);
    }
    void writeFile(const QString& name, const QByteArray& text) {
        QFile f(QDir(base.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray fileText(const QString& name) {
        QFile f(QDir(base.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QListWidget* fileList() const { return find<QListWidget>(QStringLiteral("cboFiles_list")); }
    // The file panel's way: the button, the name typed, OK.
    void throughPanel(const QString& button, const QString& name) {
        click(button);
        find<QLineEdit>(QStringLiteral("cboFiles"))->setText(name);
        click(QStringLiteral("cmdOK"));
    }
    void openFile(const QString& name) { throughPanel(QStringLiteral("cmdOpen"), name); }
    void saveFile(const QString& name) { throughPanel(QStringLiteral("cmdSave"), name); }

    QTemporaryDir base;
};

// A data file: `days` as the first lines, each already in the file's form, then empty
// days up to 60.
inline QByteArray weatherFile(const QList<QByteArray>& days) {
    QByteArray text;
    for (const QByteArray& day : days)
        text += day + "\r\n";
    for (qsizetype d = days.size(); d < kWeatherDays; ++d)
        text += "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    return text;
}

} // namespace qx
