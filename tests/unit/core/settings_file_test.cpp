/*
 * Checks the settings file's text in both directions. formatSettings writes a store as
 * comma-separated lines in the order of the layout, and parseSettings walks the same layout to
 * fill a store, returning how many values it read and what went wrong. The text carries no field
 * names, so position alone decides where a value goes; that is why the tests on extra, missing and
 * malformed values matter. The tests share one layout, and several start from the store built by
 * awkwardStore, whose values are chosen to be hard to write and read back exactly.
 */
#include "settings_file.h"
#include "suite_settings_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>

namespace {

// Built on first use and then shared, so the tests hold references to one layout that stays valid
// to the end of the run.
const qx::SettingsLayout& layout() {
    static const qx::SettingsLayout suite = qx::test::suiteSettingsLayout();
    return suite;
}

// A store with a different, awkward value in every field.
qx::SettingsStore awkwardStore() {
    qx::SettingsStore s;
    // Gives -7, -4, -1 and so on up to 17, so the first line mixes signs and lengths.
    for (int i = 1; i <= 9; ++i)
        s["circuits"]["circuitGrid" + std::to_string(i)] = i * 3 - 10;
    // Reals are given as floats because the reader yields single precision: a plain 0.1 is a
    // different double from 0.1f, and the stores would not compare equal after a round trip.
    s["levers"]["leverFulcrum"] = 5.25f;
    s["levers"]["leverEffortPos"] = -3.1f;
    s["levers"]["leverLoadPos"] = 0.1f;
    s["levers"]["leverLoad"] = 1.0f / 3.0f; // needs 9 significant digits to restore
    s["lander"]["landerUnits"] = 1;
    s["lander"]["landerLevel"] = 5;
    s["pendulum"]["pendUnits"] = 0;
    s["pendulum"]["pendMass"] = 1000;
    s["pendulum"]["pendLength"] = 69.85f;
    s["pendulum"]["pendFriction"] = 0.1f;
    s["pendulum"]["pendAngle"] = 30;
    s["waterwheel"]["wheelUnits"] = 1;
    s["waterwheel"]["wheelCans"] = 8;
    s["waterwheel"]["wheelStickLength"] = 30.5f;
    s["waterwheel"]["wheelStickMass"] = 1e-5f;
    s["waterwheel"]["wheelCanDiameter"] = 123456.7f;
    s["waterwheel"]["wheelCanHeight"] = 16777216.0f;
    // Written as "0" and so read back as plain zero; the stores still match because -0.0 == 0.0.
    s["waterwheel"]["wheelCanMass"] = -0.0f;
    s["waterwheel"]["wheelEmptyTime"] = 3e-8f;
    s["waterwheel"]["wheelFillTime"] = 2.5f;
    s["waterwheel"]["wheelFriction"] = 0.0625f;
    // This value and the next are the two ends of the signed 16-bit range.
    s["trajectories"]["arrowAngle"] = -32768;
    s["trajectories"]["arrowSpeed"] = 32767;
    s["trajectories"]["arrowTargetX"] = 850;
    s["trajectories"]["arrowTargetY"] = 0;
    s["robotics"]["robotMode"] = 2;
    s["robotics"]["robotAngle1"] = 45;
    s["robotics"]["robotAngle2"] = -90;
    s["robotics"]["robotResolution1"] = 1;
    s["robotics"]["robotResolution2"] = 3;
    s["robotics"]["robotL1"] = 5;
    s["robotics"]["robotL2"] = 4;
    s["robotics"]["robotMoveOrder"] = 1;
    s["robotics"]["robotDirection1"] = 0;
    s["robotics"]["robotDirection2"] = 1;
    s["robotics"]["robotElbow"] = 1;
    s["robotics"]["robotEndX"] = 3.3f;
    s["robotics"]["robotEndY"] = -7.7f;
    s["robotics"]["robotPathSteps"] = 10;
    s["spare"]["spareInt1"] = 11;
    s["spare"]["spareInt2"] = -12;
    s["spare"]["spareReal1"] = 1.5f;
    s["spare"]["spareReal2"] = -2.75f;
    s["rocketry"]["rocketThrust"] = 9.8f;
    s["rocketry"]["rocketBurnTime"] = 1.6f;
    s["rocketry"]["rocketMass"] = 85.05f;
    s["rocketry"]["rocketUnits"] = 1;
    s["rocketry"]["rocketChute"] = 1;
    s["probability"]["probToothpicks"] = 500;
    s["probability"]["probCoins"] = 3;
    s["probability"]["probFlips"] = 100;
    s["probability"]["probDice"] = 5;
    s["probability"]["probRolls"] = 1000;
    return s;
}

// Splits at CRLF pairs only. A lone line feed stays inside its line and a last piece without CRLF
// is marked, so either one shows up in the comparisons. Text that ends in CRLF gives no empty last
// line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        const auto end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            out.push_back(text.substr(pos) + "<no CRLF>");
            break;
        }
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

TEST(SettingsFile, TheSimulationsDeclareNineteenLinesOfSixtyTwoValuesEachLineOneSections) {
    EXPECT_EQ(layout().size(), 62u);
    EXPECT_EQ(qx::settingsLineCount(layout()), 19u);
    // Maps each line number to the section first seen on it. emplace leaves an existing entry
    // alone, so for a later field on the same line first is false and the sections must match.
    std::map<int, std::string> owner;
    for (const qx::LaidOutField& f : layout()) {
        EXPECT_GE(f.line, 1);
        EXPECT_LE(f.line, 19);
        const auto [it, first] = owner.emplace(f.line, f.section);
        EXPECT_TRUE(first || it->second == f.section)
            << "line " << f.line << " is " << it->second << "'s and " << f.section << "'s";
    }
}

TEST(SettingsFile, RoundTripRestoresEveryValueBitForBit) {
    const qx::SettingsStore original = awkwardStore();
    const std::string text = qx::formatSettings(layout(), original);
    qx::SettingsStore read;
    const auto r = qx::parseSettings(text, layout(), read);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(r.valuesRead, std::size_t{62});
    EXPECT_EQ(read, original);
    EXPECT_EQ(static_cast<float>(*read.section("levers").get("leverLoad")), 1.0f / 3.0f);
    // Writing what was read gives the same bytes: a start/exit cycle changes nothing.
    EXPECT_EQ(qx::formatSettings(layout(), read), text);
}

TEST(SettingsFile, WritesNineteenCompactCrLfLines) {
    const auto l = lines(qx::formatSettings(layout(), awkwardStore()));
    // Asserted first because the indexes below reach 18; l[n] is line n + 1 of the file.
    ASSERT_EQ(l.size(), std::size_t{19});
    EXPECT_EQ(l[0], "-7,-4,-1,2,5,8,11,14,17");
    // pendUnits has a line to itself, apart from the other four pendulum values.
    EXPECT_EQ(l[3], "0");
    EXPECT_EQ(l[4], "1000,69.85,0.1,30");
    EXPECT_EQ(l[13], "11,-12");
    EXPECT_EQ(l[14], "1.5,-2.75");
    EXPECT_EQ(l[18], "5,1000");
    for (const auto& line : l)
        EXPECT_EQ(line.find(' '), std::string::npos) << line;
}

struct RealCase {
    const char* name;
    float value;
    const char* text;
};
class SettingsReal : public ::testing::TestWithParam<RealCase> {};

// Whole values carry no point, small ones no exponent (1e-5f is "0.00001"), and negative zero
// loses its sign.
TEST_P(SettingsReal, PlainDecimalWithoutPointForWholeValues) {
    EXPECT_EQ(qx::settingsRealText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Reals, SettingsReal,
    ::testing::Values(RealCase{"whole", 70.0f, "70"}, RealCase{"half", 0.5f, "0.5"},
                      RealCase{"negative", -3.25f, "-3.25"}, RealCase{"small", 1e-5f, "0.00001"},
                      RealCase{"negativeZero", -0.0f, "0"}, RealCase{"tenth", 0.1f, "0.1"},
                      RealCase{"large", 16777216.0f, "16777216"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, ReaderTakesValuesInSequenceWhateverTheLineBreaks) {
    const qx::SettingsStore original = awkwardStore();
    std::string text = qx::formatSettings(layout(), original);
    // All 62 values on one line, with spaces and explicit signs and exponents.
    std::string oneLine;
    // Each line feed becomes a comma, including the one that ends the file. The text therefore
    // ends in a comma after value 62, which the reader must not take for a further value.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        oneLine += text[i] == '\n' ? std::string(" , ") : std::string(1, text[i]);
    }
    qx::SettingsStore read;
    auto r = qx::parseSettings(oneLine, layout(), read);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(read, original);

    // Unix line ends, no trailing newline.
    std::string unix;
    for (char c : text)
        if (c != '\r') unix += c;
    // Drops the final line feed, so the last value is ended by the end of the text alone.
    unix.pop_back();
    qx::SettingsStore read2;
    r = qx::parseSettings(unix, layout(), read2);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(read2, original);
}

TEST(SettingsFile, NumberFormsTheReaderAccepts) {
    std::string text = "1,2,3,4,5,6,7,8,9\r\n.5, 0.5 ,+2.5E+1,-1e-1\r\n";
    qx::SettingsStore s;
    const auto r = qx::parseSettings(text, layout(), s);
    // Nine grid values and four lever values. The text stops far short of 62, so the count and the
    // values are checked here but not ok().
    EXPECT_EQ(r.valuesRead, 13u);
    EXPECT_EQ(s["levers"]["leverFulcrum"], 0.5f);
    EXPECT_EQ(s["levers"]["leverEffortPos"], 0.5f);
    EXPECT_EQ(s["levers"]["leverLoadPos"], 25.0f);
    EXPECT_EQ(s["levers"]["leverLoad"], -0.1f);
    EXPECT_EQ(s["circuits"]["circuitGrid9"], 9);
}

struct BadCase {
    const char* name;
    // A std::string with its length given, because the binary case holds a zero byte at which a C
    // string would end.
    std::string text;
    size_t valuesRead;
    const char* problemWords;
};
class SettingsBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(SettingsBadInput, KeepsWhatWasReadAndLeavesTheRest) {
    const auto& c = GetParam();
    qx::SettingsStore s;
    // These are the last two fields of the layout, which none of the bad texts gets as far as.
    s["probability"]["probRolls"] = 77; // stands for a default the read must not touch
    s["probability"]["probDice"] = 66;
    const auto r = qx::parseSettings(c.text, layout(), s);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.valuesRead, c.valuesRead);
    EXPECT_NE(r.problem.find(c.problemWords), std::string::npos) << r.problem;
    EXPECT_EQ(s["probability"]["probRolls"], 77);
    EXPECT_EQ(s["probability"]["probDice"], 66);
}

// A "Value n" problem names the item that failed, one past the count read: in "1,2,x,4" two are
// read and value 3 is at fault. The nan, inf and 1e40 cases first fill the nine grid fields so
// that the tenth item lands in leverFulcrum, a real field; 1e40 is beyond the largest float, about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Bad, SettingsBadInput,
    ::testing::Values(BadCase{"empty", "", 0, "ends after 0"},
                      BadCase{"short", "1,2,3\r\n", 3, "ends after 3"},
                      BadCase{"word", "1,2,x,4", 2, "Value 3"},
                      BadCase{"emptyItem", "1,,3", 1, "Value 2"},
                      BadCase{"nan", "1,2,3,4,5,6,7,8,9,nan", 9, "not a number"},
                      BadCase{"infinity", "1,2,3,4,5,6,7,8,9,inf", 9, "not a number"},
                      BadCase{"realTooLarge", "1,2,3,4,5,6,7,8,9,1e40", 9, "too large"},
                      BadCase{"integerTooLarge", "40000", 0, "too large"},
                      BadCase{"binary", std::string("\x01\x02\xff\x00garbage", 11), 0, "Value 1"},
                      BadCase{"doubleSign", "--1", 0, "Value 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, IntegerFieldsRoundRealsHalfToEven) {
    qx::SettingsStore s;
    // The result is ignored because three values are too few for a whole file; what was read is
    // kept all the same.
    qx::parseSettings("2.5,3.5,-2.5", layout(), s);
    EXPECT_EQ(s["circuits"]["circuitGrid1"], 2);
    EXPECT_EQ(s["circuits"]["circuitGrid2"], 4);
    EXPECT_EQ(s["circuits"]["circuitGrid3"], -2);
}

TEST(SettingsFile, ValuesBeyondTheLastAreDamageAndAnExtraValueShiftsNothing) {
    const qx::SettingsStore written = awkwardStore();
    const std::string text = qx::formatSettings(layout(), written);

    // One value too many on one line: the 62 are read, the file still counts as damaged.
    std::string oneLine;
    // CR becomes the comma between lines and LF a space, so the joined text ends in a comma and
    // the 99 appended below is value 63.
    for (char c : text)
        oneLine += (c == '\r') ? ',' : (c == '\n' ? ' ' : c);
    qx::SettingsStore a;
    auto r = qx::parseSettings(oneLine + "99", layout(), a);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.problem.find("more than 62"), std::string::npos) << r.problem;
    EXPECT_EQ(a, written);

    // An extra value in line 5 (the pendulum's): lines 1-4 are kept, the rest untouched.
    auto ls = lines(text);
    ls[4] += ",7";
    std::string shifted;
    for (const auto& l : ls)
        shifted += l + "\r\n";
    qx::SettingsStore b;
    b["probability"]["probRolls"] = 77;
    r = qx::parseSettings(shifted, layout(), b);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.valuesRead, 9u + 4 + 2 + 1);
    EXPECT_EQ(b["pendulum"].get("pendUnits"), written.section("pendulum").get("pendUnits"));
    EXPECT_FALSE(b["pendulum"].get("pendMass")) << "not the shifted value";
    EXPECT_EQ(b["probability"]["probRolls"], 77);
}

// Going through double rounds twice: the decimal text can land on a double exactly midway between
// two floats, and the second rounding then picks the even neighbour, which may be the wrong one.
TEST(SettingsFile, RealsReadStraightToSinglePrecision) {
    // Read as a double and narrowed, these two come back one unit off.
    for (const float v : {0x1.5c87fap-84f, -0x1.5c87fap-84f}) {
        qx::SettingsStore s;
        s["levers"]["leverLoad"] = v;
        qx::SettingsStore back;
        // The store holds a single value, so formatSettings has to write something for the other
        // 61 fields, or the reader would report a text that ends early.
        ASSERT_TRUE(qx::parseSettings(qx::formatSettings(layout(), s), layout(), back).ok());
        EXPECT_EQ(back["levers"]["leverLoad"], v);
    }
}

} // namespace
