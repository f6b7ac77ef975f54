// Ending the program from inside every kind of nested loop a window runs: a message box,
// a question, the print confirmation, a popup menu and a dialog, each ended by SIGTERM
// (logout) and by the session's quit request. The box lives on the window's stack, so
// the window must outlive the loop; the settings file holds what the window kept.
#include "fake_services.h"
#include "launcher_window.h"
#include "message_dialogs.h"
#include "quit_signals.h"
#include "settings_file.h"
#include "simulation_window.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

using qx::QuitReason;

// Each kind has its own branch in runLoop, which has no default, so a new kind needs a branch
// there and two rows in quitCases.
enum class Loop { Information, Question, ConfirmPrint, PopupMenu, Dialog };
// Sigterm reaches the launcher through the QuitSignals action, while SessionQuit calls endNow
// directly from inside the nested loop.
enum class Ending { Sigterm, SessionQuit };

// A window that runs one nested loop and, like the Water Wheel with its dialog open,
// has a value to keep that is not yet in the settings.
class NestingWindow : public qx::SimulationWindow {
  public:
    // Whatever its index, a window uses the "rocketry" section, so the tests can look for its
    // value in one place.
    explicit NestingWindow(const qx::SimContext& c) : SimulationWindow(c, "rocketry", 6000, 3000) {}

    // Blocks until the nested loop has ended, so the callback has to be queued first: a zero timer
    // fires on the loop's first pass. With this as its context, the callback is dropped if the
    // window goes away before then.
    void runLoop(Loop loop, std::function<void()> inside) {
        QTimer::singleShot(0, this, std::move(inside)); // runs once the loop is up
        switch (loop) {
        case Loop::Information:
            services().dialogs->information(this, windowTitle(), QStringLiteral("saved as"));
            break;
        case Loop::Question:
            answeredYes = services().dialogs->question(this, windowTitle(), QStringLiteral("?"));
            break;
        case Loop::ConfirmPrint:
            answeredYes = services().dialogs->confirmPrint(this, windowTitle());
            break;
        case Loop::PopupMenu: {
            // The menu is on the stack and also a child of this window. Destroying the window
            // while exec() runs would make Qt delete an object that is not on the heap; the dialog
            // below is in the same position.
            QMenu menu(this);
            menu.addAction(QStringLiteral("Save Data as CSV"));
            menu.exec(mapToGlobal(QPoint(10, 10)));
            break;
        }
        case Loop::Dialog: {
            QDialog dialog(this);
            dialog.exec();
            break;
        }
        }
        returnedFromLoop = true; // the window is still whole after its loop
    }
    // Puts the value into the settings only. The tests look for it in the file afterwards, so they
    // also prove that work is kept before the file is written.
    void keepWork(QuitReason reason) override {
        kept.push_back(reason);
        settings()["rocketMass"] = typedValue; // its own section: the rocket's
    }
    bool agreeToQuit() override {
        ++asked;
        return agree;
    }

    // 42.5 has an exact binary form, so it can be compared with == after its trip through the text
    // file.
    float typedValue = 42.5f;
    // Starts as true so that a false afterwards can only come from the box's answer.
    bool answeredYes = true;
    bool returnedFromLoop = false;
    bool agree = true;
    int asked = 0;
    // A list and not a flag, so that a second call or a wrong reason shows up in the comparison.
    std::vector<QuitReason> kept;
};

qx::SimulationFactories nestingFactories() {
    qx::SimulationFactories f;
    // Indexes 1 to 10 all make a NestingWindow, which is what makes the static_casts from
    // simulationWindow() valid.
    for (int i = 1; i <= 10; ++i)
        f[i] = [](const qx::SimContext& c) -> QWidget* { return new NestingWindow(c); };
    return f;
}

// Reads the file on disk and not the store in memory. If the file cannot be opened, the result is
// an empty store.
qx::SettingsStore readBack(const QString& path) {
    QFile f(path);
    qx::SettingsStore s;
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray text = f.readAll();
        qx::parseSettings(std::string_view(text.constData(), text.size()),
                          qx::suiteSettingsLayout(), s);
    }
    return s;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct QuitCase {
    const char* name;
    Loop loop;
    Ending ending;
};

class QuitFromANestedLoop : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitFromANestedLoop, KeepsTheWorkEndsEveryLoopAndDestroysTheWindowAfterwards) {
    const QuitCase& c = GetParam();
    qx::test::FakeEnvironment env;
    qx::MessageDialogs boxes; // real boxes: each one lives on the window's stack
    qx::Services services = env.services();
    services.dialogs = &boxes;
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("quorx4.ini"));
    auto launcher =
        std::make_unique<qx::LauncherWindow>(services, env.settings, ini, nestingFactories());
    // Declared after the launcher, so that when a failed ASSERT returns early it is destroyed
    // before the launcher its action captures.
    qx::QuitSignals quitSignals;
    quitSignals.setActions([&] { launcher->endNow(); }, [] {});
    launcher->show();
    launcher->choose(9);
    // A QPointer turns null when its object is destroyed, so the checks below can tell a living
    // window from a deleted one without touching freed memory.
    QPointer<NestingWindow> window = static_cast<NestingWindow*>(launcher->simulationWindow(9));
    ASSERT_TRUE(window);

    // Starts runLoop from inside exec() below, so two loops are nested when the quit arrives, and
    // both have to end.
    QTimer::singleShot(0, window, [&] {
        window->runLoop(c.loop, [&] {
            if (c.ending == Ending::Sigterm)
                std::raise(SIGTERM);
            else
                launcher->endNow(); // what the session's commit-data request calls
        });
    });
    QTimer guard; // a loop that never ended must not hang the suite
    guard.setSingleShot(true);
    guard.start(20000);
    // exit(1) also ends nested loops and makes exec() return 1, so a timeout fails the check below
    // and does not pass for a normal end.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    ASSERT_TRUE(window) << "no window may be destroyed under its own loop";
    EXPECT_TRUE(window->returnedFromLoop);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(launcher->isVisible());
    // One entry means the work was kept once. The reason is the one endNow gives; exitProgram
    // gives ChildAsked.
    EXPECT_EQ(window->kept, std::vector<QuitReason>{QuitReason::NobodyToAsk});
    // Only these two loops set answeredYes; after the others it still holds its initial true.
    if (c.loop == Loop::Question || c.loop == Loop::ConfirmPrint) {
        EXPECT_FALSE(window->answeredYes) << "an ended box answers No / Cancel";
    }
    EXPECT_EQ(readBack(ini).section("rocketry").get("rocketMass"), 42.5);
    launcher.reset();
    EXPECT_FALSE(window) << "the windows go with the launcher";
}

const QuitCase quitCases[] = {
    {"information_box_sigterm", Loop::Information, Ending::Sigterm},
    {"information_box_session_quit", Loop::Information, Ending::SessionQuit},
    {"question_sigterm", Loop::Question, Ending::Sigterm},
    {"question_session_quit", Loop::Question, Ending::SessionQuit},
    {"print_confirmation_sigterm", Loop::ConfirmPrint, Ending::Sigterm},
    {"print_confirmation_session_quit", Loop::ConfirmPrint, Ending::SessionQuit},
    {"popup_menu_sigterm", Loop::PopupMenu, Ending::Sigterm},
    {"popup_menu_session_quit", Loop::PopupMenu, Ending::SessionQuit},
    {"dialog_sigterm", Loop::Dialog, Ending::Sigterm},
    {"dialog_session_quit", Loop::Dialog, Ending::SessionQuit},
};

INSTANTIATE_TEST_SUITE_P(Cases, QuitFromANestedLoop, ::testing::ValuesIn(quitCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ChildAsksToQuit : public ::testing::Test {
  protected:
    qx::test::FakeEnvironment env;
    QTemporaryDir dir;
    QString ini() const { return dir.filePath(QStringLiteral("quorx4.ini")); }
    // Members are initialised in the order they are declared, so env and dir must stay above the
    // launcher, which uses both. They also outlive it.
    std::unique_ptr<qx::LauncherWindow> launcher = std::make_unique<qx::LauncherWindow>(
        env.services(), env.settings, ini(), nestingFactories());
    NestingWindow* open(int index) {
        launcher->choose(index);
        return static_cast<NestingWindow*>(launcher->simulationWindow(index));
    }
};

TEST_F(ChildAsksToQuit, AWindowThatSaysNoKeepsEverythingOpenAndUnsaved) {
    launcher->show();
    NestingWindow* weather = open(5);
    weather->agree = false;
    launcher->close();
    EXPECT_EQ(weather->asked, 1);
    // Consent comes first: a window that refuses is not told to keep its work, and no file is
    // written.
    EXPECT_TRUE(weather->kept.empty());
    EXPECT_TRUE(weather->isVisible());
    EXPECT_TRUE(launcher->isVisible()) << "the close box is refused";
    EXPECT_FALSE(QFile::exists(ini()));
    EXPECT_FALSE(launcher->hasEnded());

    weather->agree = true;
    launcher->exitProgram();
    EXPECT_EQ(weather->kept, std::vector<QuitReason>{QuitReason::ChildAsked});
    EXPECT_FALSE(weather->isVisible());
    EXPECT_EQ(readBack(ini()).section("rocketry").get("rocketMass"), 42.5);
}

TEST_F(ChildAsksToQuit, EveryOpenWindowIsAskedAndKeepsItsWorkOnce) {
    NestingWindow* a = open(2);
    NestingWindow* b = open(9);
    launcher->exitProgram();
    // The first call ends the program, so the two after it must neither ask nor keep again. The
    // launcher still owns both windows, so a and b stay valid.
    launcher->exitProgram();
    launcher->endNow();
    for (NestingWindow* w : {a, b}) {
        EXPECT_EQ(w->asked, 1);
        EXPECT_EQ(w->kept, std::vector<QuitReason>{QuitReason::ChildAsked});
    }
    EXPECT_TRUE(QFile::exists(ini()));
}

TEST(QuitSignals, ASignalBeforeItsActionIsSetIsKeptAndQuitWinsOverRaise) {
    // Must exist before the first raise, because the default action of both signals is to end the
    // process.
    qx::QuitSignals quitSignals;
    std::raise(SIGUSR1);
    std::raise(SIGTERM);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    int quits = 0, raises = 0;
    // No events are processed between this call and the checks, so the kept quit has to run inside
    // setActions. The raise is dropped although its signal came first.
    quitSignals.setActions([&] { ++quits; }, [&] { ++raises; });
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(raises, 0);
    std::raise(SIGUSR1);
    for (int i = 0; i < 10 && raises == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(raises, 1);
}

} // namespace
