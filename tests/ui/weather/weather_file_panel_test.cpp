// The file panel against the folder as it is: the overwrite question for a file made
// since the list was read, the unsaved-data question before a double click opens a file
// from the Save panel, names with two dots, and a save the folder refuses.
#include "weather_window_fixture.h"

namespace qx {
namespace {

using WeatherFilePanel = WeatherWindowTest;

TEST_F(WeatherFilePanel, SavingOverAFileMadeSinceTheListWasReadAsksFirst) {
    ASSERT_EQ(fileList()->count(), 0);
    writeFile(QStringLiteral("LATE.wwd"), "made elsewhere");
    type(QStringLiteral("May 1"));
    env.dialogs.answers = {false};
    saveFile(QStringLiteral("late"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("File Already Exists"));
    EXPECT_EQ(env.dialogs.shown[0].text, QStringLiteral("Overwrite existing file?"));
    EXPECT_EQ(fileText(QStringLiteral("LATE.wwd")), "made elsewhere");
    EXPECT_FALSE(state().dataSaved);

    env.dialogs.answers = {true};
    saveFile(QStringLiteral("late"));
    EXPECT_TRUE(fileText(QStringLiteral("LATE.wwd")).startsWith("\"May 1\","));
    EXPECT_TRUE(state().dataSaved);
}

TEST_F(WeatherFilePanel, DoubleClickInTheSavePanelAsksBeforeOpeningOverUnsavedData) {
    writeFile(QStringLiteral("JUNE.wwd"), weatherFile({"\"June 2\",\"75\",\"60\",,,"}));
    window->close();
    open();
    type(QStringLiteral("my week"));
    click(QStringLiteral("cmdSave"));
    env.dialogs.answers = {false};
    emit fileList()->itemDoubleClicked(fileList()->item(0));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Open File"));
    EXPECT_EQ(env.dialogs.shown[0].text,
              QStringLiteral("Data in unsaved file will be lost.  Do you still want to open a "
                             "file?"));
    // No: the table and the Save panel stay, so the week can still be saved.
    EXPECT_EQ(state().text(1, 1), "my week");
    EXPECT_TRUE(find<QGroupBox>(QStringLiteral("fraFiles"))->isVisible());
    EXPECT_EQ(state().fileMode, WeatherFileMode::Save);

    env.dialogs.answers = {true};
    emit fileList()->itemDoubleClicked(fileList()->item(0));
    EXPECT_EQ(state().text(1, 1), "June 2");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weather Watch, Current File: JUNE"));
}

TEST_F(WeatherFilePanel, DoubleClickInTheOpenPanelAsksOnlyOnce) {
    writeFile(QStringLiteral("JUNE.wwd"), weatherFile({"\"June 2\",,,,,"}));
    window->close();
    open();
    type(QStringLiteral("x"));
    env.dialogs.answers = {true};
    click(QStringLiteral("cmdOpen"));
    emit fileList()->itemDoubleClicked(fileList()->item(0));
    EXPECT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(state().text(1, 1), "June 2");
}

TEST_F(WeatherFilePanel, ANameWithTwoDotsIsListedSavedAndOpened) {
    writeFile(QStringLiteral("JAN..FEB.wwd"), weatherFile({"\"Jan 3\",\"30\",\"21\",,,"}));
    window->close();
    open();
    ASSERT_EQ(fileList()->count(), 1);
    EXPECT_EQ(fileList()->item(0)->text(), QStringLiteral("JAN..FEB"));
    openFile(fileList()->item(0)->text());
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_EQ(state().text(1, 1), "Jan 3");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weather Watch, Current File: JAN..FEB"));

    type(QStringLiteral("!"));
    saveFile(QStringLiteral("feb..mar"));
    EXPECT_TRUE(env.dialogs.shown.empty());
    EXPECT_TRUE(fileText(QStringLiteral("FEB..MAR.wwd")).startsWith("\"Jan 3!\","));
}

// The folder's reason reaches the child in a box, and nothing says the table was saved.
TEST_F(WeatherFilePanel, ASaveTheFolderRefusesIsShownAndReportsNoSuccess) {
    ASSERT_TRUE(QDir(base.path()).mkdir(QStringLiteral("BUSY.wwd")));
    type(QStringLiteral("May 1"));
    saveFile(QStringLiteral("busy"));
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, test::DialogRecord::Information);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Error Saving File"));
    EXPECT_EQ(env.dialogs.shown[0].text,
              QStringLiteral("There is something other than a data file by that name."));
    EXPECT_FALSE(state().dataSaved);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weather Watch, Current File: NEW"));
    EXPECT_EQ(fileList()->count(), 0);
    EXPECT_TRUE(editor()->isEnabled());
}

} // namespace
} // namespace qx
