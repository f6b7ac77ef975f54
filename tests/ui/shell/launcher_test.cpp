/*
 * Drives a real launcher window whose simulations are replaced by plain widgets, and checks its
 * layout, the opening and closing of simulations, the settings written on exit, and help. The
 * fixture supplies fake services, shared in-memory settings, a temporary folder for the ini file
 * and an array of build counters. Tests click buttons or call the launcher directly, then look at
 * its windows, the counters, and the dialogs and help topics the fakes recorded. The factories and
 * the launcher work on fixture members, so the window must not outlive the test body.
 */
#include "fake_services.h"
#include "launcher_window.h"
#include "settings_file.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using qx::test::FakeEnvironment;

// Every choice opens a stand-in with its simulation's title that counts how often it was
// built.
qx::SimulationFactories countingFactories(std::array<int, 11>& built) {
    qx::SimulationFactories f;
    for (const qx::RegisteredSimulation& s : qx::registeredSimulations()) {
        // The place indexes both the factories and the counters without a bounds check, so it must
        // stay within 0 to 10.
        const int i = s.entry.launcherPlace;
        const QString title = QString::fromUtf8(s.entry.windowTitle);
        // `i` and `title` are copied because they end with the loop pass, while `built` is a
        // reference, so the array must outlive every factory.
        f[i] = [i, title, &built](const qx::SimContext&) -> QWidget* {
            ++built[static_cast<std::size_t>(i)];
            auto* w = new QWidget;
            w->setWindowTitle(title);
            auto* exit = new QPushButton(QStringLiteral("E&xit"), w);
            // The exit test finds the button by this name among the simulation window's own
            // children, so the launcher's button of the same name does not interfere.
            exit->setObjectName(QStringLiteral("cmdExit"));
            QObject::connect(exit, &QPushButton::clicked, w, &QWidget::close);
            return w;
        };
    }
    return f;
}

class Launcher : public ::testing::Test {
  protected:
    FakeEnvironment env;
    QTemporaryDir dir;
    // Eleven slots let places 1 to 10 index directly. Each test gets a new fixture, so counting
    // starts at zero.
    std::array<int, 11> built{};
    QString iniPath() const { return dir.filePath(QStringLiteral("quorx4.ini")); }
    std::unique_ptr<qx::LauncherWindow> make() {
        return std::make_unique<qx::LauncherWindow>(env.services(), env.settings, iniPath(),
                                                    countingFactories(built));
    }
};

struct ButtonCase {
    int index;
    const char* caption;
    QRect pixels; // twips / 15
};

TEST_F(Launcher, HasTitleAndTheTenChoicesInTwoColumns) {
    auto w = make();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorvex, Version 4.0"));
    EXPECT_EQ(w->size(), QSize(554, 251));
    // Numbers run down the left column, then the right. Rows are 48 pixels apart: 8, 56, 104, 152,
    // 200. The left column ends at 176 + 185 = 361, 7 pixels before the right one starts at 368.
    const ButtonCase cases[] = {
        {1, "Levers", {176, 8, 185, 41}},          {2, "Pendulum", {176, 56, 185, 41}},
        {3, "Water Wheel", {176, 104, 185, 41}},   {4, "Moon Lander", {176, 152, 185, 41}},
        {5, "Weather Watch", {176, 200, 185, 41}}, {6, "Circuits", {368, 8, 177, 41}},
        {7, "Robotics", {368, 56, 177, 41}},       {8, "Trajectories", {368, 104, 177, 41}},
        {9, "Rocketry", {368, 152, 177, 41}},      {10, "Probability", {368, 200, 177, 41}},
    };
    for (const auto& c : cases) {
        auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdChoice_%1").arg(c.index));
        ASSERT_TRUE(b) << c.index;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(b->geometry(), c.pixels) << c.caption;
        EXPECT_TRUE(b->font().bold());
        EXPECT_EQ(b->font().pointSize(), 12);
    }
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdExit"))->text(),
              QStringLiteral("E&xit"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdHelp"))->text(),
              QStringLiteral("&Help"));
}

TEST_F(Launcher, SecondClickRaisesTheOpenWindowInsteadOfMakingAnother) {
    auto w = make();
    w->show();
    auto* pendulum = w->findChild<QPushButton*>(QStringLiteral("cmdChoice_2"));
    QTest::mouseClick(pendulum, Qt::LeftButton);
    QWidget* first = w->simulationWindow(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Pendulum"));
    QTest::mouseClick(pendulum, Qt::LeftButton);
    // The same pointer and a count of 1 together show that the second click built nothing.
    EXPECT_EQ(w->simulationWindow(2), first);
    EXPECT_EQ(built[2], 1);
    // 0 and 11 lie just outside the choices 1 to 10. The sum over all counters stays 1, so neither
    // call opened a window.
    w->choose(0);
    w->choose(11);
    EXPECT_EQ(std::accumulate(built.begin(), built.end(), 0), 1);
}

TEST_F(Launcher, ExitOnASimulationClosesItAndItCanOpenAgain) {
    auto w = make();
    w->show();
    w->choose(5);
    QWidget* weather = w->simulationWindow(5);
    ASSERT_TRUE(weather);
    EXPECT_EQ(weather->windowTitle(), QStringLiteral("Weather Watch, Current File: NEW"));
    QTest::mouseClick(weather->findChild<QPushButton*>(QStringLiteral("cmdExit")), Qt::LeftButton);
    QApplication::processEvents();
    // Qt does not run deferred deletions from a plain `processEvents` call outside an event loop,
    // so they are sent explicitly before the launcher is asked for the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->simulationWindow(5), nullptr);
    w->choose(5);
    EXPECT_EQ(built[5], 2);
}

TEST_F(Launcher, ClosingWithTwoWindowsOpenWritesTheSettingsAndAsksNothing) {
    auto w = make();
    w->show();
    w->choose(2);
    w->choose(10);
    // Changed after the launcher was made, so the file must hold the settings as they are at
    // closing, not as they were at the start.
    env.settings["pendulum"]["pendLength"] = 55.5f; // as an open window would have changed it
    env.settings["spare"]["spareReal2"] = 0.25f;
    // A QPointer turns null when its widget is destroyed. After `close` both widgets must still
    // exist, merely hidden, as they are dereferenced below; they go only with the launcher.
    const QPointer<QWidget> pendulum = w->simulationWindow(2),
                            probability = w->simulationWindow(10);
    w->close();
    EXPECT_FALSE(pendulum->isVisible());
    EXPECT_FALSE(probability->isVisible());
    EXPECT_TRUE(env.dialogs.shown.empty());
    QFile f(iniPath());
    // Opened without text mode, so the line endings counted below are the bytes really in the
    // file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_EQ(text.count("\r\n"), 19);
    qx::SettingsStore read;
    ASSERT_TRUE(qx::parseSettings(std::string_view(text.constData(), text.size()),
                                  qx::suiteSettingsLayout(), read)
                    .ok());
    // Both stores pass through the same formatter, so values are compared in the form the file
    // gives them.
    EXPECT_EQ(qx::formatSettings(qx::suiteSettingsLayout(), read),
              qx::formatSettings(qx::suiteSettingsLayout(), env.settings));
    w.reset();
    EXPECT_FALSE(pendulum);
    EXPECT_FALSE(probability);
}

TEST_F(Launcher, FailedExitWriteIsReported) {
    // The parent folders do not exist, so the file cannot be created there.
    qx::LauncherWindow w(env.services(), env.settings,
                         dir.filePath(QStringLiteral("no/such/folder/quorx4.ini")),
                         countingFactories(built));
    w.exitProgram();
    // Stops the test if nothing was recorded, before the first entry is read.
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, qx::test::DialogRecord::Critical);
    EXPECT_TRUE(env.dialogs.shown[0].text.contains(QStringLiteral("could not be saved")));
}

TEST_F(Launcher, HelpAndF1OpenTheContents) {
    auto w = make();
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdHelp")), Qt::LeftButton);
    EXPECT_EQ(env.help.topics, std::vector<int>{0});
    w->show();
    // A window's shortcuts answer only while it is active, so it is shown and activated before the
    // key is sent.
    QApplication::setActiveWindow(w.get());
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_EQ(env.help.topics, (std::vector<int>{0, 0}));
}

} // namespace
