// Ending the program with unsaved data: the launcher's question, the recovery file kept
// when nobody can answer (also while one of the window's own boxes is open), and the
// offer of that table when Weather Watch next opens.
#include "weather_window_fixture.h"

#include <QFileInfo>
#include <functional>

namespace qx {
namespace {

// The fake dialogs, with a moment "while the next question box is open" for the test.
class DialogsWithAMoment final : public DialogService {
  public:
    explicit DialogsWithAMoment(test::FakeDialogs& fake) : fake_(fake) {}
    std::function<void()> whileOpen;

    void information(QWidget* p, const QString& t, const QString& x) override {
        fake_.information(p, t, x);
    }
    bool question(QWidget* p, const QString& t, const QString& x) override {
        if (whileOpen) std::exchange(whileOpen, nullptr)();
        return fake_.question(p, t, x);
    }
    void critical(QWidget* p, const QString& t, const QString& x) override {
        fake_.critical(p, t, x);
    }
    bool confirmPrint(QWidget* p, const QString& t) override { return fake_.confirmPrint(p, t); }

  private:
    test::FakeDialogs& fake_;
};

class WeatherEnding : public WeatherWindowTest {
  protected:
    bool recoveryExists() const { return QFileInfo::exists(WeatherWindow::recoveryPath()); }
    // The launcher deletes its windows as the program ends; the next start opens anew.
    void endAndStartAgain() {
        window.reset();
        env.dialogs.shown.clear();
        open();
    }
    const QString exitQuestion =
        QStringLiteral("Data in unsaved file will be lost.  Do you still want to exit?");
};

TEST_F(WeatherEnding, TheLauncherAsksTheExitQuestionOnlyOverUnsavedData) {
    EXPECT_TRUE(window->agreeToQuit());
    EXPECT_TRUE(env.dialogs.shown.empty());
    type(QStringLiteral("May 1"));
    env.dialogs.answers = {false, true};
    EXPECT_FALSE(window->agreeToQuit());
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::Question);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Exit Program"));
    EXPECT_EQ(env.dialogs.shown[0].text, exitQuestion);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state().text(1, 1), "May 1");
    EXPECT_TRUE(window->agreeToQuit());
    // The child agreed to lose the table: nothing is kept.
    window->keepWork(QuitReason::ChildAsked);
    EXPECT_FALSE(recoveryExists());
}

TEST_F(WeatherEnding, ATableEndedWithNobodyToAskComesBackAtTheNextOpening) {
    writeFile(QStringLiteral("JUNE.wwd"), weatherFile({"\"June 2\",\"75\",\"60\",,,\"Caf\xE9\""}));
    openFile(QStringLiteral("june"));
    grid()->setCurrentCell(1, kHigh);
    type(QStringLiteral("77"));
    click(QStringLiteral("cmdSave")); // the panel is showing as the desktop ends the program
    window->keepWork(QuitReason::NobodyToAsk);
    EXPECT_TRUE(env.dialogs.shown.empty());
    ASSERT_TRUE(recoveryExists());

    env.dialogs.answers = {true};
    endAndStartAgain();
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Unsaved Data"));
    EXPECT_TRUE(env.dialogs.shown[0].text.contains(QStringLiteral("june")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weather Watch, Current File: june"));
    EXPECT_EQ(grid()->item(0, kComment)->text(), QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(grid()->item(1, kHigh)->text(), QStringLiteral("77"));
    EXPECT_EQ(editor()->text(), QStringLiteral("June 2"));
    EXPECT_FALSE(state().dataSaved);
    // The data files only: the recovery file is never one to open.
    ASSERT_EQ(fileList()->count(), 1);
    EXPECT_EQ(fileList()->item(0)->text(), QStringLiteral("JUNE"));

    // Kept until the table is in its file, which keeps its own code page.
    EXPECT_TRUE(recoveryExists());
    env.dialogs.answers = {true};
    saveFile(QStringLiteral("june"));
    EXPECT_FALSE(recoveryExists());
    EXPECT_TRUE(fileText(QStringLiteral("JUNE.wwd"))
                    .startsWith("\"June 2\",\"75\",\"60\",\"\",\"\",\"Caf\xE9\"\r\n"
                                "\"\",\"77\",\"\",\"\",\"\",\"\"\r\n"));
}

TEST_F(WeatherEnding, NoToTheOfferRemovesTheRecoveryFile) {
    type(QStringLiteral("May 1"));
    window->keepWork(QuitReason::NobodyToAsk);
    env.dialogs.answers = {false};
    endAndStartAgain();
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].text,
              QStringLiteral("Weather Watch was closed before the data in its table was saved.  "
                             "Do you want that data back?"));
    EXPECT_FALSE(recoveryExists());
    EXPECT_EQ(state().text(1, 1), "");
    EXPECT_TRUE(state().dataSaved);
    endAndStartAgain();
    EXPECT_TRUE(env.dialogs.shown.empty());
}

TEST_F(WeatherEnding, ASavedTableLeavesNoRecoveryFile) {
    window->keepWork(QuitReason::NobodyToAsk);
    EXPECT_FALSE(recoveryExists());
    type(QStringLiteral("x"));
    saveFile(QStringLiteral("mine"));
    window->keepWork(QuitReason::NobodyToAsk);
    EXPECT_FALSE(recoveryExists());
}

TEST_F(WeatherEnding, TheTableIsKeptWhileTheWindowsOwnQuestionIsOpen) {
    DialogsWithAMoment dialogs(env.dialogs);
    Services services = env.services();
    services.dialogs = &dialogs;
    window = std::make_unique<WeatherWindow>(SimContext{services, &env.settings, &launcher});
    window->show();
    QApplication::processEvents();
    type(QStringLiteral("a week"));
    std::size_t boxesThen = 0;
    dialogs.whileOpen = [&] {
        boxesThen = env.dialogs.shown.size();
        window->keepWork(QuitReason::NobodyToAsk);
        EXPECT_EQ(env.dialogs.shown.size(), boxesThen); // no box of its own
    };
    env.dialogs.answers = {false};
    click(QStringLiteral("cmdExit_0"));
    EXPECT_EQ(env.dialogs.shown.back().text, exitQuestion);
    ASSERT_TRUE(recoveryExists());

    env.dialogs.answers = {true};
    endAndStartAgain();
    EXPECT_EQ(state().text(1, 1), "a week");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weather Watch, Current File: NEW"));
    // Given up on purpose: Exit, Yes.
    env.dialogs.answers = {true};
    click(QStringLiteral("cmdExit_0"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(recoveryExists());
}

TEST_F(WeatherEnding, AFileByThatNameThatIsNoRecoveryIsLeftAlone) {
    writeFile(QFileInfo(WeatherWindow::recoveryPath()).fileName(), "notes of my own");
    endAndStartAgain();
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_EQ(fileText(QFileInfo(WeatherWindow::recoveryPath()).fileName()), "notes of my own");
}

} // namespace
} // namespace qx
