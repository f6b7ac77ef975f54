// Texts as files hold them: UTF-8 or the Windows code page 1252 field by field, the
// bytes a save writes, the typing rules applied only to what an edit puts in, and the
// recovery file's text.
#include "sims/weather/weather_encoding.h"
#include "sims/weather/weather_model.h"
#include "sims/weather/weather_recovery.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using qx::WeatherEncoding;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text; // UTF-8
};
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}
class DecodeRows : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeRows, ReadsUtf8OrElseTheCodePageAndRoundTrips) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(qx::decodeStoredField(c.bytes), c.text);
    // Only code page input is turned back. Valid UTF-8 is passed through as it is, so its original
    // bytes cannot be told from the text.
    if (!qx::isValidUtf8(c.bytes)) {
        EXPECT_EQ(qx::utf8ToWindows1252(c.text), c.bytes);
    }
}

// A single bad sequence sends the whole field to the code page, byte by byte: E9 alone becomes C3
// A9, and the cut C3 at the end of "na" becomes a letter of its own. Overlong forms and surrogates
// are refused as UTF-8 although their bit pattern looks right. Bytes 81 and 9D have no character
// in the code page and keep their number as code point.
INSTANTIATE_TEST_SUITE_P(
    Fields, DecodeRows,
    ::testing::Values(
        DecodeCase{"ascii", "sunny, 72", "sunny, 72"},
        DecodeCase{"utf8Accent", "Caf\xC3\xA9", "Caf\xC3\xA9"},
        DecodeCase{"codePageAccent", "Caf\xE9", "Caf\xC3\xA9"},
        DecodeCase{"codePageEuroAndQuotes", "\x80\x93\x94", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D"},
        DecodeCase{"undefinedBytesKeepTheirNumbers", "a\x81\x9D", "a\xC2\x81\xC2\x9D"},
        DecodeCase{"overlongSlashIsNotUtf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        DecodeCase{"surrogateIsNotUtf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        DecodeCase{"cutSequenceIsNotUtf8", "na\xC3", "na\xC3\x83"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodeCase {
    const char* name;
    std::string text;
    std::string codePageBytes; // as a Windows-1252 file writes it
};
void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}
class EncodeRows : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeRows, WritesTheCodePageWhenItReadsBackTheSame) {
    const EncodeCase& c = GetParam();
    const std::string bytes = qx::encodeStoredField(c.text, WeatherEncoding::Windows1252);
    EXPECT_EQ(bytes, c.codePageBytes);
    // Whatever form was chosen, reading it again must give the same text; this is the rule that
    // decides between the code page and UTF-8.
    EXPECT_EQ(qx::decodeStoredField(bytes), c.text);
    EXPECT_EQ(qx::encodeStoredField(c.text, WeatherEncoding::Utf8), c.text);
}

// Some literals are split because a hex escape swallows the hex digits after it: "\x80" followed
// directly by 5 would be read as one escape, and so would "\xB3" followed by d.
INSTANTIATE_TEST_SUITE_P(
    Fields, EncodeRows,
    ::testing::Values(EncodeCase{"accent", "No\xC3\xABl", "No\xEBl"},
                      EncodeCase{"euro",
                                 "\xE2\x82\xAC"
                                 "5",
                                 "\x80"
                                 "5"},
                      // No place in the code page: the field stays UTF-8, nothing is lost.
                      EncodeCase{"polishLetters",
                                 "\xC5\x81\xC3\xB3"
                                 "d\xC5\xBA",
                                 "\xC5\x81\xC3\xB3"
                                 "d\xC5\xBA"},
                      // "Ã©" in the code page is C3 A9, which reads back as "é": kept UTF-8.
                      EncodeCase{"codePageBytesThatAreUtf8", "\xC3\x83\xC2\xA9",
                                 "\xC3\x83\xC2\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredFields, AFieldUnchangedSinceItWasReadKeepsItsBytes) {
    // One flat list, six fields to a day: index 0 is the date of day 1 and index 5 its comment.
    std::vector<std::string> fields(qx::kWeatherFieldCount);
    fields[0] = "Caf\xE9";
    fields[5] = "\xC3\xA9t\xC3\xA9"; // UTF-8 in a code-page file: written by another program
    qx::DayRecords texts, bytes;
    // Starts as the other value, so that the check below proves the call set it. One field that is
    // not UTF-8 is enough to make the file a code page file.
    WeatherEncoding encoding = WeatherEncoding::Utf8;
    EXPECT_EQ(qx::decodeStoredDays(fields, texts, bytes, encoding), qx::kWeatherDays);
    EXPECT_EQ(encoding, WeatherEncoding::Windows1252);
    EXPECT_EQ(texts[0][5], "\xC3\xA9t\xC3\xA9");
    // A new text with no stored bytes of its own, so it has to be encoded in the file's code page.
    texts[1][0] = "\xC3\xA0 bient\xC3\xB4t";
    // A field whose text still matches its bytes is written from those bytes. Without that, the
    // UTF-8 comment of day 1 would be rewritten in the code page by a save that never touched it.
    const qx::DayRecords out = qx::storedBytes(texts, bytes, encoding);
    EXPECT_EQ(out[0][0], "Caf\xE9");
    EXPECT_EQ(out[0][5], "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(out[1][0], "\xE0 bient\xF4t");
}

// The edit is given as the whole text before and after it; with the cursor, which stands at the
// end of what was put in, the inserted part can be found. Cursor positions are in bytes, so an
// accented letter moves them by 2.
struct EditCase {
    const char* name;
    int field;
    std::string before, after;
    std::size_t cursor; // where the editor's cursor is after the edit (bytes)
    std::string kept;
    std::size_t keptCursor;
};
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}
class EditRows : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditRows, TypingRulesApplyToWhatTheEditPutsIn) {
    const EditCase& c = GetParam();
    const qx::FieldEdit e = qx::weatherEdited(c.field, c.before, c.after, c.cursor);
    EXPECT_EQ(e.text, c.kept);
    EXPECT_EQ(e.cursor, c.keptCursor);
}

// It has 34 characters, well over the 10 that typing allows in a date, as a file from elsewhere
// may hold.
const std::string k34 = "Tuesday the 3rd of May, in the sun";

// Text already there is left alone even when it breaks the rules, so long dates can be shortened
// and "warm" can lose a letter. In pasteCutToTheRoomLeft, "abc-987" goes in between 1 and 2: the
// letters drop out, the limit of 5 leaves room for 3 characters, so "-98" stays, giving "1-982"
// with the cursor at 1 + 3 = 4. Quotes are dropped because they mark the fields in the file.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditRows,
    ::testing::Values(
        EditCase{"backspaceInALongDate", qx::kDate, k34, k34.substr(0, 33), 33, k34.substr(0, 33),
                 33},
        EditCase{"typingIntoALongDateRefused", qx::kDate, k34, k34 + "x", 35, k34, 34},
        EditCase{"deleteInTheMiddle", qx::kDate, k34, k34.substr(0, 5) + k34.substr(6), 5,
                 k34.substr(0, 5) + k34.substr(6), 5},
        EditCase{"lettersInHighKept", qx::kHigh, "warm", "war", 3, "war", 3},
        EditCase{"typingUpToTheLimit", qx::kHigh, "123", "12345", 5, "12345", 5},
        EditCase{"pasteCutToTheRoomLeft", qx::kHigh, "12", "1abc-9872", 8, "1-982", 4},
        EditCase{"pastedQuotesDropped", qx::kComment, "say ", "say \"hi\"", 8, "say hi", 6},
        EditCase{"replacingAllTakesTheWholeLimit", qx::kDate, k34, "May 1, 2024!", 12, "May 1, 202",
                 10},
        EditCase{"accentCountsAsOneCharacter", qx::kHigh, "", "\xC3\xA9", 2, "", 0},
        EditCase{"accentBesideAnother", qx::kDate, "\xC3\xA9", "\xC3\xA9\xC3\xA8", 4,
                 "\xC3\xA9\xC3\xA8", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A base folder with one data file in the Windows code page.
class OneFile final : public qx::WeatherFiles {
  public:
    std::string text;
    std::vector<std::string> entries() override { return {"JUNE.wwd"}; }
    // The name is ignored here and in write, so the one text answers for whichever file is asked
    // for.
    qx::DataFileRead read(const std::string&) override {
        return {true, {}, qx::readDataFields(text)};
    }
    qx::DataFileWrite write(const std::string&, const std::string& t) override {
        text = t;
        return {true, {}};
    }
};

TEST(RecoveryFile, BringsBackTheTableItsFileAndItsCodePage) {
    OneFile folder;
    qx::DayRecords day1;
    // These are raw file bytes, not UTF-8 text. The lone E9 is what makes the load choose the code
    // page.
    day1[0] = {"Caf\xE9", "72", "", "", "", ""};
    folder.text = qx::formatDataFile(day1);
    qx::WeatherModel model({}, folder);
    model.loadDataFile("JUNE");
    model.selectCell(2, qx::kComment);
    model.editText("\xC3\xA0 demain");
    const std::string kept = model.recoveryText();
    // The first line names the kind of file, the data file the table belongs to and its encoding,
    // none of which the table itself could tell.
    EXPECT_EQ(kept.substr(0, kept.find('\n') + 1),
              "\"Weather Watch recovery\",\"JUNE\",\"Windows-1252\"\r\n");

    // The second model's folder holds a blank table, so whatever it shows after the restore can
    // only come from the recovery text.
    OneFile empty;
    empty.text = qx::formatDataFile({});
    qx::WeatherModel next({}, empty);
    ASSERT_TRUE(next.restoreRecovery(kept));
    const qx::WeatherState& s = next.state();
    // The restored edits are not in the data file yet, so the table must count as unsaved.
    EXPECT_FALSE(s.dataSaved);
    EXPECT_EQ(s.title, "Weather Watch, Current File: JUNE");
    EXPECT_EQ(s.currentFileName, "JUNE");
    EXPECT_EQ(s.text(1, qx::kDate), "Caf\xC3\xA9");
    EXPECT_EQ(s.text(2, qx::kComment), "\xC3\xA0 demain");
    EXPECT_EQ(s.encoding, WeatherEncoding::Windows1252);
    next.saveDataFile("JUNE");
    // Both the old and the new text go out as single code page bytes, E9 and E0, so the encoding
    // survived the trip through the recovery file.
    const std::string firstDays =
        "\"Caf\xE9\",\"72\",\"\",\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\",\"\",\"\xE0 demain\"\r\n";
    EXPECT_EQ(empty.text.substr(0, firstDays.size()), firstDays);
}

TEST(RecoveryFile, OtherTextIsNotARecovery) {
    OneFile folder;
    qx::WeatherModel model({}, folder);
    // The last text has the right shape but a different first field, so the marker must match in
    // full. Refused text leaves the model as it was, still saved.
    for (const char* text : {"", "notes", "\"Weather Watch\",\"JUNE\",\"UTF-8\"\r\n"})
        EXPECT_FALSE(model.restoreRecovery(text)) << text;
    EXPECT_TRUE(model.state().dataSaved);
}

} // namespace
