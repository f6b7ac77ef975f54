// The data-export menu: a CSV file in the base folder named like the reports, the user
// told where it went or why it could not be written, and the menu reached by keyboard.
#include "data_export.h"
#include "fake_services.h"
#include "picture_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qx {
namespace {

CsvTable sample() {
    return {{"time (s)", "angle (deg)"}, {{"0.00", "30.0"}, {"0.10", "29.5"}}};
}

TEST(DataExport, SavesATableNamedLikeTheReportsAndSaysWhere) {
    test::FakeEnvironment env;
    QTemporaryDir dir;
    const QString path = saveCsvTable(env.services(), nullptr, dir.path(), "Pendulum", sample());
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Pendulum 20")));
    EXPECT_TRUE(path.endsWith(QStringLiteral(".csv")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("time (s),angle (deg)\r\n0.00,30.0\r\n0.10,29.5\r\n"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::Information);
    EXPECT_TRUE(env.dialogs.shown[0].text.contains(path));

    // A second save in the same second gets a name of its own.
    const QString second = saveCsvTable(env.services(), nullptr, dir.path(), "Pendulum", sample());
    EXPECT_NE(second, path);
}

TEST(DataExport, AnUnwritableFolderIsReportedAndNeverCalledDone) {
    test::FakeEnvironment env;
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/folder"));
    EXPECT_TRUE(saveCsvTable(env.services(), nullptr, missing, "Pendulum", sample()).isEmpty());
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::Critical);
}

TEST(DataExport, TheMenuOpensFromTheKeyboardAndCopiesThePicture) {
    test::FakeEnvironment env;
    QWidget window;
    auto* plot = new PictureBox(&window);
    plot->setGeometry(0, 0, 40, 30);
    plot->surface().line(0, 0, 39, 29, Qt::red);
    attachDataExport(plot, env.services(), {"Pendulum", sample, {}});
    window.show();
    plot->setFocus();
    EXPECT_NE(plot->focusPolicy(), Qt::NoFocus);
    QStringList seen;
    // The menu runs its own loop: choose "Copy Picture" from inside it.
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            seen << a->text().remove(QLatin1Char('&'));
        menu->actions().at(1)->trigger();
        menu->close();
    });
    QTest::keyClick(plot, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("Save Data as CSV"), QStringLiteral("Copy Picture")}));
    EXPECT_EQ(QApplication::clipboard()->image().size(), plot->image().size());
}

} // namespace
} // namespace qx
