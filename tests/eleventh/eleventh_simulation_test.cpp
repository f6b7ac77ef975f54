// A simulation added from its own folder alone (tests/eleventh/tally) takes the
// launcher's eleventh place in a third column, opens from it, and its setting goes into
// the settings file on a line of its own after the suite's nineteen, which stay as they
// were.
#include "fake_services.h"
#include "launcher_window.h"
#include "settings_file.h"
#include "settings_io.h"
#include "simulation_table.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using qx::test::FakeEnvironment;

std::vector<std::string> fileLines(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<std::string> lines;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.isEmpty()) lines.push_back(l.trimmed().toStdString());
    return lines;
}

TEST(EleventhSimulation, AppearsOpensStoresItsSettingAndCloses) {
    ASSERT_EQ(qx::registeredSimulations().size(), 11u);
    EXPECT_STREQ(qx::simulationEntry("tally").caption, "Tally");

    FakeEnvironment env;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("quorx4.ini"));
    qx::LauncherWindow launcher(env.services(), env.settings, ini,
                                qx::registeredSimulationWindows());
    launcher.show();

    // A third column: the launcher widens by one column of buttons.
    EXPECT_EQ(launcher.size(), QSize(746, 251));
    auto* choice = launcher.findChild<QPushButton*>(QStringLiteral("cmdChoice_11"));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->text(), QStringLiteral("Tally"));
    EXPECT_EQ(choice->geometry(), QRect(560, 8, 177, 41));
    EXPECT_NE(launcher.findChild<QPushButton*>(QStringLiteral("cmdChoice_10")), nullptr);

    choice->click();
    QWidget* tally = launcher.simulationWindow(11);
    ASSERT_NE(tally, nullptr);
    EXPECT_EQ(tally->windowTitle(), QStringLiteral("Tally"));
    auto* add = tally->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
    ASSERT_NE(add, nullptr);
    add->click();
    add->click();
    tally->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    QApplication::processEvents();
    EXPECT_EQ(env.settings.section("tally").get("tallyCount"), 2.0);

    // The settings file: the suite's nineteen lines, then the tally's.
    QString error;
    ASSERT_TRUE(qx::saveSettingsFile(ini, qx::suiteSettingsLayout(), env.settings, error))
        << error.toStdString();
    const std::vector<std::string> lines = fileLines(ini);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[19], "2");

    // Read back at the next start, the count is there again.
    qx::SettingsStore next;
    const qx::SettingsLoad load =
        qx::loadSettingsFile(ini, qx::suiteSettingsLayout(), qx::SettingsStore(), next);
    EXPECT_EQ(load.outcome, qx::SettingsLoad::Read) << load.message.toStdString();
    EXPECT_EQ(next.section("tally").get("tallyCount"), 2.0);
}

} // namespace
