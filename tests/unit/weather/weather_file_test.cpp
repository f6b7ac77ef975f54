// The data file: its exact text, the tolerant reader, the name rules, and the folder on
// disk (listing and bounded reading; saves are tested with the window's writer).
#include "sims/weather/weather_data_folder.h"
#include "sims/weather/weather_records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using qx::DayRecords;

std::string repeat(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

// Six pairs of quotes, five commas and CR LF make 12 + 5 + 2 = 19 bytes, one day's record with
// nothing entered.
const std::string kEmptyLine = "\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

TEST(DataFileText, EmptyTableIsSixtyLinesOfEmptyQuotedFields) {
    EXPECT_EQ(kEmptyLine.size(), 19u);
    EXPECT_EQ(qx::formatDataFile(DayRecords{}), repeat(kEmptyLine, 60));
}

// The reader returns one flat list, six fields to a day, so field 5 of day 59 is found at 59 x 6 +
// 5 = 359.
TEST(DataFileText, CommasInFieldsReadBackUnchanged) {
    DayRecords r;
    r[0] = {"Mon, 3 May", "72", "-5", "0.25", "30.12", "rain, then sun, then rain"};
    r[59][5] = "last, day";
    const auto read = qx::readDataFields(qx::formatDataFile(r));
    ASSERT_TRUE(read.complete());
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(read.fields[static_cast<std::size_t>(f)], r[0][static_cast<std::size_t>(f)]);
    EXPECT_EQ(read.fields[359], "last, day");
}

// Only the first fields are compared, so a text of 360 need not list them all; the count covers
// the rest.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> firstFields; // the start of what is read
    std::size_t count;                    // fields read
};
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}
class ReaderRows : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReaderRows, ReadsTheFieldsInOrder) {
    const ReadCase& c = GetParam();
    const auto read = qx::readDataFields(c.text);
    ASSERT_EQ(read.fields.size(), c.count);
    for (std::size_t i = 0; i < c.firstFields.size(); ++i)
        EXPECT_EQ(read.fields[i], c.firstFields[i]) << "field " << i + 1;
}

// A line need not hold six fields: 360 lines of one field give as many as 60 full lines, while 59
// full lines give 354. Blank lines add nothing, yet the comma in "a," opens a second, empty field.
// Inside quotes a comma is text, so an unclosed quote takes in all that follows it.
INSTANTIATE_TEST_SUITE_P(
    Files, ReaderRows,
    ::testing::Values(
        ReadCase{"bareFieldsReadAsQuoted",
                 "\"May 1\",72,55,0,30.1,\"sunny\"\r\n" + repeat(kEmptyLine, 59),
                 {"May 1", "72", "55", "0", "30.1", "sunny"},
                 360},
        ReadCase{"blanksAroundBareFieldsDropped", " 72 ,  55\t,x\r\n", {"72", "55", "x"}, 3},
        // No field holds a quote; a save would write this one as the field's end.
        ReadCase{"quoteInABareFieldDropped", "warm\",a\"b \"\r\n", {"warm", "ab"}, 2},
        ReadCase{"textAfterClosingQuoteSkipped", "\"a\"junk,\"b\"\r\n", {"a", "b"}, 2},
        ReadCase{
            "lettersInHighTakenAsTheyAre", "\"d\",\"warm\",\"cool\"\r\n", {"d", "warm", "cool"}, 3},
        ReadCase{"allOnOneLine", repeat("\"1\",", 359) + "\"last\"", {"1", "1"}, 360},
        ReadCase{"onlyLineEnds", repeat("x\n", 360), {"x", "x"}, 360},
        ReadCase{
            "restAfter360Ignored", repeat(kEmptyLine, 60) + "\"extra\",\"more\"\r\n", {""}, 360},
        ReadCase{"fiftyNineLines", repeat(kEmptyLine, 59), {""}, 354},
        ReadCase{
            "emptyLinesBetweenRecords", "\"a\",\"b\"\r\n\r\n\r\n\"c\"\r\n", {"a", "b", "c"}, 3},
        ReadCase{"commaAtEndOpensEmptyField", "a,", {"a", ""}, 2},
        ReadCase{"unclosedQuoteRunsToTheEnd", "\"a,b", {"a,b"}, 1},
        ReadCase{"emptyFile", "", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag tells whether the text ends the file. With more to come, the bare 7 may be the start of
// 72, so only the quoted field counts; at the end of the file it is a field of its own.
TEST(DataFileReader, AFieldCutByTheEndOfAChunkWaitsForTheRest) {
    EXPECT_EQ(qx::readDataFields("\"a\",7", false).fields.size(), 1u);
    EXPECT_EQ(qx::readDataFields("\"a\",7", true).fields.size(), 2u);
}

struct NameCase {
    const char* name;
    const char* typed;
    const char* saved;
    bool valid;
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}
class NameRows : public ::testing::TestWithParam<NameCase> {};

// Validity is checked on the normalised name, so a name typed too long is cut first and not
// rejected for its length.
TEST_P(NameRows, NormalisesAndChecks) {
    const NameCase& c = GetParam();
    EXPECT_EQ(qx::normaliseSaveName(c.typed), c.saved);
    EXPECT_EQ(qx::validDataFileName(qx::normaliseSaveName(c.typed)), c.valid);
}

// The cut counts characters, not bytes: the accented name keeps eight characters, which are ten
// bytes in UTF-8 because each accented letter takes two. Upper-casing leaves those letters as they
// are.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRows,
    ::testing::Values(
        NameCase{"upperCased", "mydata", "MYDATA", true},
        NameCase{"twelveCutToEight", "springdata12", "SPRINGDA", true},
        NameCase{"separator", "a/b", "A/B", false}, NameCase{"backslash", "a\\b", "A\\B", false},
        // Without a separator, dots stay inside the folder: "JAN..FEB" is a name like any.
        NameCase{"dotsInside", "jan..feb", "JAN..FEB", true},
        NameCase{"dotsAlone", "..", "..", true},
        NameCase{"parentPath", "../../x", "../../X", false},
        NameCase{"rejectedCharacter", "a*b", "A*B", false}, NameCase{"empty", "", "", false},
        NameCase{"accentKeptWhole", "\xC3\xA9t\xC3\xA9 2024 x", "\xC3\xA9T\xC3\xA9 2024", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypingFilter, FieldsTakeTheirCharactersUpToTheirLength) {
    EXPECT_TRUE(qx::weatherAccepts(qx::kHigh, '-'));
    EXPECT_FALSE(qx::weatherAccepts(qx::kHigh, '.'));
    EXPECT_TRUE(qx::weatherAccepts(qx::kPrec, '.'));
    EXPECT_FALSE(qx::weatherAccepts(qx::kPress, '-'));
    EXPECT_FALSE(qx::weatherAccepts(qx::kComment, '"'));
    EXPECT_TRUE(qx::weatherAccepts(qx::kDate, 8));
    // Rejected characters go before the cut: without its quotes the date is cut to ten characters.
    // What is left closes up, so -1.5x9 becomes -159.
    EXPECT_EQ(qx::weatherFiltered(qx::kDate, "\"May\" 1, 2024!"), "May 1, 202");
    EXPECT_EQ(qx::weatherFiltered(qx::kLow, "-1.5x9"), "-159");
}

// The folder's reading side; its saves belong to the window library.
class ReadingFolder final : public qx::WeatherDataFolder {
  public:
    using WeatherDataFolder::WeatherDataFolder;
    qx::DataFileWrite write(const std::string&, const std::string&) override { return {}; }
};

// A fresh folder for each test, removed afterwards.
class DataFolder : public ::testing::Test {
  protected:
    DataFolder() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer of its own.
        std::string pattern = (fs::temp_directory_path() / "weather-test-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        folder = std::make_unique<ReadingFolder>(dir.string() + "/");
    }
    ~DataFolder() override {
        ::chmod(dir.c_str(), 0700);
        fs::remove_all(dir);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before a test reads the file.
    void put(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string contents(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
    std::unique_ptr<ReadingFolder> folder;
};

// The listing holds plain files whatever their extension, but not a directory, even one named like
// a data file. Reading takes the name without its extension and ignores case in both.
TEST_F(DataFolder, NamesMatchWhateverTheirCase) {
    put("lower.WWD", repeat(kEmptyLine, 60));
    put("notes.txt", "x");
    fs::create_directory(dir / "DIR.wwd");
    std::vector<std::string> names = folder->entries();
    // A directory is listed in no specified order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lower.WWD", "notes.txt"}));
    const qx::DataFileRead r = folder->read("LOWER");
    EXPECT_TRUE(r.opened);
    EXPECT_TRUE(r.fields.complete());
}

TEST_F(DataFolder, MissingFileGivesThePlatformText) {
    const qx::DataFileRead r = folder->read("NOSUCH");
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(r.error, "No such file or directory");
}

// One endless bare field never makes 360, so only the limit ends the reading. The file still
// counts as opened: a caller learns of the cut from the error text and complete().
TEST_F(DataFolder, HugeFileStopsAtTheReadLimit) {
    put("HUGE.wwd", std::string(3 * qx::WeatherDataFolder::kReadLimit, 'x'));
    const qx::DataFileRead r = folder->read("HUGE");
    EXPECT_TRUE(r.opened);
    EXPECT_FALSE(r.fields.complete());
    EXPECT_FALSE(r.error.empty());
}

// The first 60 lines already hold the 360 fields, so the reading ends there and the length of the
// rest is no error.
TEST_F(DataFolder, LongFileIsReadOnlyToItsFieldsNeeded) {
    put("LONG.wwd",
        repeat(kEmptyLine, 60) + std::string(3 * qx::WeatherDataFolder::kReadLimit, ','));
    const qx::DataFileRead r = folder->read("LONG");
    EXPECT_TRUE(r.fields.complete());
    EXPECT_TRUE(r.error.empty());
}

// Opening a pipe for reading normally waits until something opens it for writing, which nothing
// does here. If read() waited like that, this test would hang instead of failing.
TEST_F(DataFolder, APipeByThatNameDoesNotHang) {
    ASSERT_EQ(::mkfifo((dir / "PIPE.wwd").c_str(), 0600), 0);
    const qx::DataFileRead r = folder->read("PIPE");
    EXPECT_FALSE(r.opened);
}

} // namespace
