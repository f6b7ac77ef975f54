// The Weather Watch model: cursor moves and scrolling, the unsaved-data flag, and the
// file commands with their error path, on a folder held in memory.
#include "sims/weather/weather_model.h"

#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace {

using qx::WeatherKey;
using qx::WeatherModel;

// A base folder in memory; a write can be made to fail.
class MemoryFolder final : public qx::WeatherFiles {
  public:
    // The key is the whole name with its extension, such as "MYDATA.wwd". A test can add a file
    // here without going through the model, as another program would.
    std::map<std::string, std::string> files; // name on disk -> text
    bool failWrites = false;
    // This text has no final period, yet the message box shows one, so the model adds it. A test
    // that replaces the text with a full sentence checks that the period is not doubled.
    std::string writeError = "No space left on device";

    // Names come back with their extension and in the map's sorted order. Picking out data files
    // and cutting off the extension is left to the model.
    std::vector<std::string> entries() override {
        std::vector<std::string> out;
        for (const auto& [name, text] : files)
            out.push_back(name);
        return out;
    }
    // The lookup adds ".wwd" in lower case and matches exactly, so a file stored as "late.Wwd" is
    // listed by entries() but not found here. On a miss only the error is filled in.
    qx::DataFileRead read(const std::string& name) override {
        qx::DataFileRead r;
        const auto it = files.find(name + ".wwd");
        if (it == files.end()) {
            r.error = "No such file or directory";
            return r;
        }
        r.opened = true;
        r.fields = qx::readDataFields(it->second);
        return r;
    }
    // A refused write returns before the map is touched, so the old text survives. A successful
    // one replaces what was stored under that name.
    qx::DataFileWrite write(const std::string& name, const std::string& text) override {
        if (failWrites) return {false, writeError};
        files[name + ".wwd"] = text;
        return {true, {}};
    }
};

// Each test gets a new fixture object, so folder contents, cursor and waiting messages do not
// carry over from one test to the next.
class WeatherModelTest : public ::testing::Test {
  protected:
    const qx::WeatherState& s() const { return model.state(); }
    // The messages shown since the last call, as "title: text".
    std::vector<std::string> messages() {
        // Taking the effects empties the model's queue, so a second call returns just what came
        // later. std::get throws if an effect is of another kind than ShowMessage, which fails the
        // test.
        std::vector<std::string> out;
        for (const auto& e : model.takeEffects())
            out.push_back(std::get<qx::fx::ShowMessage>(e).title + ": " +
                          std::get<qx::fx::ShowMessage>(e).text);
        return out;
    }
    // Scrolling comes first because scrollTo moves the editing row along with the table; the other
    // way round, the chosen day would be lost. The top row is capped so that the last days can be
    // reached: goTo(60, 1) stops at the last top row and then picks day 60 on the screen.
    void goTo(int day, int field) {
        model.scrollTo(std::min(day, qx::kWeatherLastTopRow));
        model.selectCell(day, field);
    }
    // Declared before the model, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the folder outlives its user.
    MemoryFolder folder;
    WeatherModel model{{}, folder};
};

TEST_F(WeatherModelTest, OpensOnAnEmptyTableNamedNew) {
    EXPECT_EQ(s().title, "Weather Watch, Current File: NEW");
    EXPECT_TRUE(s().dataSaved);
    EXPECT_EQ(s().editRow, 1);
    EXPECT_EQ(s().editColumn, 1);
}

// The first three numbers set up the cursor and the top row before the key; the last three are
// what they must be after it. Days run from 1 to 60 and fields from 1 to 6.
struct MoveCase {
    const char* name;
    int day, field, top;
    WeatherKey key;
    int toDay, toField, toTop;
};
// GoogleTest finds this by argument type and prints the case name when a row fails, instead of the
// raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}
// WithParamInterface is added to the fixture because the fixture already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class MoveRows : public WeatherModelTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveRows, MovesTheCursorAndKeepsItInView) {
    const MoveCase& c = GetParam();
    model.scrollTo(c.top);
    model.selectCell(c.day, c.field);
    model.moveKey(c.key);
    EXPECT_EQ(s().editRow, c.toDay);
    EXPECT_EQ(s().editColumn, c.toField);
    EXPECT_EQ(s().topRow, c.toTop);
}

// Fifteen days are in view at once, so with top row 1 the last visible day is 15, and day 60 is
// last in view with top row 46 (46 + 14). Leaving the view by one row scrolls by one row.
INSTANTIATE_TEST_SUITE_P(
    Keys, MoveRows,
    ::testing::Values(
        MoveCase{"enterInCommentGoesToNextDate", 5, 6, 1, WeatherKey::TabOrEnter, 6, 1, 1},
        MoveCase{"enterInLastCommentStays", 60, 6, 46, WeatherKey::TabOrEnter, 60, 6, 46},
        MoveCase{"tabGoesRight", 3, 2, 1, WeatherKey::TabOrEnter, 3, 3, 1},
        MoveCase{"shiftTabAtFirstDateStays", 1, 1, 1, WeatherKey::ShiftTab, 1, 1, 1},
        MoveCase{"shiftTabGoesToPreviousComment", 7, 1, 1, WeatherKey::ShiftTab, 6, 6, 1},
        MoveCase{"downFromLastVisibleScrollsOne", 15, 3, 1, WeatherKey::Down, 16, 3, 2},
        MoveCase{"tabOffLastVisibleScrollsOne", 15, 6, 1, WeatherKey::TabOrEnter, 16, 1, 2},
        MoveCase{"upFromTopScrollsUp", 20, 2, 20, WeatherKey::Up, 19, 2, 19},
        MoveCase{"upAtDayOneStays", 1, 4, 1, WeatherKey::Up, 1, 4, 1},
        MoveCase{"downAtDaySixtyStays", 60, 4, 46, WeatherKey::Down, 60, 4, 46}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeatherModelTest, ScrollBarKeepsTheEditingRowsDistance) {
    model.selectCell(3, 2); // the third visible row
    // Day 3 is two rows below top row 1, so with the top at 46 the cursor lands on 46 + 2 = 48.
    // The column is untouched.
    model.scrollTo(46);
    EXPECT_EQ(s().topRow, 46);
    EXPECT_EQ(s().editRow, 48);
    EXPECT_EQ(s().editColumn, 2);
}

TEST_F(WeatherModelTest, TypingClearsSavedAndMovingToADifferentTextCountsToo) {
    model.editText("72");
    EXPECT_FALSE(s().dataSaved);
    EXPECT_EQ(s().text(1, 1), "72");
    // Clearing counts as a fresh start: the typed "72" is gone and the table is again regarded as
    // saved.
    model.clearRecords();
    EXPECT_TRUE(s().dataSaved);
    EXPECT_EQ(s().text(1, 1), "");
    model.moveKey(WeatherKey::TabOrEnter); // both cells empty: no change
    EXPECT_TRUE(s().dataSaved);
}

TEST_F(WeatherModelTest, SaveUnderATypedNameUpperCasesItAndLists) {
    model.editText("May 1");
    ASSERT_FALSE(model.saveReplacesExistingFile("mydata"));
    model.saveDataFile("mydata");
    EXPECT_EQ(s().title, "Weather Watch, Current File: MYDATA");
    EXPECT_EQ(s().currentFileName, "MYDATA");
    EXPECT_TRUE(s().dataSaved);
    // The list is read again after a save, and it holds the name without its extension.
    EXPECT_EQ(s().fileNames, std::vector<std::string>{"MYDATA"});
    // Empty fields are quoted too, six to a day, and the line ends with a carriage return and a
    // line feed.
    const std::string firstLine = "\"May 1\",\"\",\"\",\"\",\"\",\"\"\r\n";
    EXPECT_EQ(folder.files.at("MYDATA.wwd").substr(0, firstLine.size()), firstLine);
    EXPECT_TRUE(messages().empty());
}

TEST_F(WeatherModelTest, TwelveCharacterNameAsksToReplaceItsShortForm) {
    // The asked name is cut to its first eight characters, "springda", and compared with this one;
    // the upper-case extension still counts as a data file.
    folder.files["springda.WWD"] = "";
    model.listDataFiles();
    EXPECT_TRUE(model.saveReplacesExistingFile("springdata12"));
    EXPECT_FALSE(model.saveReplacesExistingFile("summer"));
}

TEST_F(WeatherModelTest, AFileMadeSinceTheListWasReadCountsForTheOverwriteQuestion) {
    ASSERT_TRUE(s().fileNames.empty());
    // The file is put in the folder behind the model's back, so the answer must come from a new
    // look at the folder, not from fileNames. Case is ignored in both name and extension, but the
    // whole name must match: LATER is free.
    folder.files["late.Wwd"] = "";
    EXPECT_TRUE(model.saveReplacesExistingFile("LATE"));
    EXPECT_FALSE(model.saveReplacesExistingFile("LATER"));
}

TEST_F(WeatherModelTest, ANameWithTwoDotsOpens) {
    // Two dots inside a name are harmless and must not be taken for a step to the parent folder.
    // Formatting an empty table gives all 60 lines, so the load has nothing to complain about.
    folder.files["JAN..FEB.wwd"] = qx::formatDataFile(qx::DayRecords{});
    model.listDataFiles();
    ASSERT_EQ(s().fileNames, std::vector<std::string>{"JAN..FEB"});
    model.loadDataFile("JAN..FEB");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().title, "Weather Watch, Current File: JAN..FEB");
}

TEST_F(WeatherModelTest, FailedSaveKeepsTheDataUnsavedAndTheTitle) {
    model.editText("x");
    folder.failWrites = true;
    model.saveDataFile("mydata");
    EXPECT_EQ(messages(), std::vector<std::string>{"Error Saving File: No space left on device."});
    EXPECT_FALSE(s().dataSaved);
    EXPECT_EQ(s().title, "Weather Watch, Current File: NEW");
}

// The writer's own reason, as the folder gives it, reaches the box with one period.
TEST_F(WeatherModelTest, AWriteRefusedWithItsOwnSentenceShowsItOnce) {
    model.editText("x");
    folder.failWrites = true;
    folder.writeError = "The file MYDATA.wwd is read-only, so it was not replaced.";
    model.saveDataFile("mydata");
    EXPECT_EQ(messages(), std::vector<std::string>{"Error Saving File: The file MYDATA.wwd is "
                                                   "read-only, so it was not replaced."});
    EXPECT_FALSE(s().dataSaved);
}

TEST_F(WeatherModelTest, NamesReachingOutsideTheFolderAreRefused) {
    model.saveDataFile("../x");
    model.loadDataFile("../../etc/passwd");
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // reason's wording free.
    EXPECT_EQ(shown[0].rfind("Error Saving File: ", 0), 0u);
    EXPECT_EQ(shown[1].rfind("Error Opening File: ", 0), 0u);
    EXPECT_TRUE(folder.files.empty());
}

TEST_F(WeatherModelTest, LoadReplacesTheTableAndResetsTheCursor) {
    folder.files["WEEK.wwd"] = "\"May 1\",72,55,0,30.1,\"sunny, warm\"\r\n";
    // One line per day is needed, 60 in all; with fewer, the load would report an error.
    for (int d = 2; d <= 60; ++d)
        folder.files["WEEK.wwd"] += "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    // The cursor and the view are moved away from day 1 first, so that the reset after the load
    // can be seen.
    goTo(30, 4);
    model.editText("old");
    model.loadDataFile("WEEK");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().text(1, 6), "sunny, warm");
    EXPECT_EQ(s().text(30, 4), "");
    EXPECT_TRUE(s().dataSaved);
    EXPECT_EQ(s().editRow, 1);
    EXPECT_EQ(s().topRow, 1);
    EXPECT_EQ(s().title, "Weather Watch, Current File: WEEK");
}

TEST_F(WeatherModelTest, FiftyNineLinesShowTheErrorWithTheirDaysLoaded) {
    std::string text;
    for (int d = 1; d <= 59; ++d)
        text += "\"" + std::to_string(d) + "\",\"\",\"\",\"\",\"\",\"\"\r\n";
    folder.files["SHORT.wwd"] = text;
    model.editText("keep"); // day 1, soon replaced
    // Day 60 is the one day the 59-line file does not reach, so text typed there shows whether a
    // short load leaves the rest alone.
    goTo(60, 1);
    model.editText("day sixty");
    model.loadDataFile("SHORT");
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Error Opening File: ", 0), 0u);
    EXPECT_EQ(shown[0].back(), '.');
    EXPECT_EQ(s().text(1, 1), "1");
    EXPECT_EQ(s().text(59, 1), "59");
    EXPECT_EQ(s().text(60, 1), "day sixty");
    // The table now mixes the file's days with the old day 60 and so matches no file, although the
    // title already names SHORT.
    EXPECT_FALSE(s().dataSaved);
    EXPECT_EQ(s().title, "Weather Watch, Current File: SHORT");
}

TEST_F(WeatherModelTest, MissingFileLeavesTitleAndTable) {
    model.editText("mine");
    model.setCurrentFileName("GONE");
    model.loadDataFile("GONE");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Error Opening File: No such file or directory."});
    EXPECT_EQ(s().title, "Weather Watch, Current File: NEW");
    // The name typed in the box stays after the failed load; only the title tells which file the
    // table came from.
    EXPECT_EQ(s().currentFileName, "GONE");
    EXPECT_EQ(s().text(1, 1), "mine");
}

TEST_F(WeatherModelTest, PlotKeepsTrendLabelsBetweenPlots) {
    model.editText("");
    goTo(1, 2);
    model.editText("70");
    goTo(2, 2);
    model.editText("71");
    goTo(1, 3);
    model.editText("50");
    model.plotWeather();
    // The highs 70 and 71 rise by 1 per entry, and over the 59 steps from day 1 to day 60 that
    // makes +59.0.
    EXPECT_EQ(s().summary.lblHT, "+59.0");
    model.clearRecords();
    model.plotWeather();
    // With no highs there is no new trend, so the label of the last plot stays, while the highest
    // temperature falls back to dashes.
    EXPECT_EQ(s().summary.lblHT, "+59.0");
    EXPECT_EQ(s().summary.lblTHH, "---");
}

} // namespace
