#include "settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

// A store with a different, awkward value in every field.
qx::SettingsStore awkwardStore() {
    qx::SettingsStore s;
    for (int i = 1; i <= 9; ++i)
        s.circuitGrid[i] = static_cast<std::int16_t>(i * 3 - 10);
    s.leverFulcrum = 5.25f;
    s.leverEffortPos = -3.1f;
    s.leverLoadPos = 0.1f;
    s.leverLoad = 1.0f / 3.0f; // needs 9 significant digits to restore
    s.landerUnits = 1;
    s.landerLevel = 5;
    s.pendUnits = 0;
    s.pendMass = 1000;
    s.pendLength = 69.85f;
    s.pendFriction = 0.1f;
    s.pendAngle = 30;
    s.wheelUnits = 1;
    s.wheelCans = 8;
    s.wheelStickLength = 30.5f;
    s.wheelStickMass = 1e-5f;
    s.wheelCanDiameter = 123456.7f;
    s.wheelCanHeight = 16777216.0f;
    s.wheelCanMass = -0.0f;
    s.wheelEmptyTime = 3e-8f;
    s.wheelFillTime = 2.5f;
    s.wheelFriction = 0.0625f;
    s.arrowAngle = -32768;
    s.arrowSpeed = 32767;
    s.arrowTargetX = 850;
    s.arrowTargetY = 0;
    s.robotMode = 2;
    s.robotAngle = {45, -90};
    s.robotResolution = {1, 3};
    s.robotL1 = 5;
    s.robotL2 = 4;
    s.robotMoveOrder = 1;
    s.robotDirection = {0, 1};
    s.robotElbow = 1;
    s.robotEndX = 3.3f;
    s.robotEndY = -7.7f;
    s.robotPathSteps = 10;
    s.spareInt1 = 11;
    s.spareInt2 = -12;
    s.spareReal1 = 1.5f;
    s.spareReal2 = -2.75f;
    s.rocketThrust = 9.8f;
    s.rocketBurnTime = 1.6f;
    s.rocketMass = 85.05f;
    s.rocketUnits = 1;
    s.rocketChute = 1;
    s.probToothpicks = 500;
    s.probCoins = 3;
    s.probFlips = 100;
    s.probDice = 5;
    s.probRolls = 1000;
    return s;
}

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

TEST(SettingsFile, RoundTripRestoresEveryValueBitForBit) {
    const qx::SettingsStore original = awkwardStore();
    const std::string text = qx::formatSettings(original);
    qx::SettingsStore read;
    const auto r = qx::parseSettings(text, read);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(r.valuesRead, qx::kSettingsValueCount);
    EXPECT_EQ(read, original);
    EXPECT_EQ(std::memcmp(&read.leverLoad, &original.leverLoad, sizeof(float)), 0);
    // Writing what was read gives the same bytes: a start/exit cycle changes nothing.
    EXPECT_EQ(qx::formatSettings(read), text);
}

TEST(SettingsFile, WritesNineteenCompactCrLfLines) {
    const auto l = lines(qx::formatSettings(awkwardStore()));
    ASSERT_EQ(l.size(), qx::kSettingsLineCount);
    EXPECT_EQ(l[0], "-7,-4,-1,2,5,8,11,14,17");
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
    std::string text = qx::formatSettings(original);
    // All 62 values on one line, with spaces and explicit signs and exponents.
    std::string oneLine;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        oneLine += text[i] == '\n' ? std::string(" , ") : std::string(1, text[i]);
    }
    qx::SettingsStore read;
    auto r = qx::parseSettings(oneLine, read);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(read, original);

    // Unix line ends, no trailing newline.
    std::string unix;
    for (char c : text)
        if (c != '\r') unix += c;
    unix.pop_back();
    qx::SettingsStore read2;
    r = qx::parseSettings(unix, read2);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(read2, original);
}

TEST(SettingsFile, NumberFormsTheReaderAccepts) {
    std::string text = "1,2,3,4,5,6,7,8,9\r\n.5, 0.5 ,+2.5E+1,-1e-1\r\n";
    qx::SettingsStore s;
    const auto r = qx::parseSettings(text, s);
    EXPECT_EQ(r.valuesRead, 13u);
    EXPECT_EQ(s.leverFulcrum, 0.5f);
    EXPECT_EQ(s.leverEffortPos, 0.5f);
    EXPECT_EQ(s.leverLoadPos, 25.0f);
    EXPECT_EQ(s.leverLoad, -0.1f);
    EXPECT_EQ(s.circuitGrid[9], 9);
}

struct BadCase {
    const char* name;
    std::string text;
    size_t valuesRead;
    const char* problemWords;
};
class SettingsBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(SettingsBadInput, KeepsWhatWasReadAndLeavesTheRest) {
    const auto& c = GetParam();
    qx::SettingsStore s;
    s.probRolls = 77; // stands for a default the read must not touch
    s.probDice = 66;
    const auto r = qx::parseSettings(c.text, s);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.valuesRead, c.valuesRead);
    EXPECT_NE(r.problem.find(c.problemWords), std::string::npos) << r.problem;
    EXPECT_EQ(s.probRolls, 77);
    EXPECT_EQ(s.probDice, 66);
}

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
    qx::parseSettings("2.5,3.5,-2.5", s);
    EXPECT_EQ(s.circuitGrid[1], 2);
    EXPECT_EQ(s.circuitGrid[2], 4);
    EXPECT_EQ(s.circuitGrid[3], -2);
}

TEST(SettingsFile, ValuesBeyondTheLastAreDamageAndAnExtraValueShiftsNothing) {
    const qx::SettingsStore written = awkwardStore();
    const std::string text = qx::formatSettings(written);

    // One value too many on one line: the 62 are read, the file still counts as damaged.
    std::string oneLine;
    for (char c : text)
        oneLine += (c == '\r') ? ',' : (c == '\n' ? ' ' : c);
    qx::SettingsStore a;
    auto r = qx::parseSettings(oneLine + "99", a);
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
    b.probRolls = 77;
    r = qx::parseSettings(shifted, b);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.valuesRead, 9u + 4 + 2 + 1);
    EXPECT_EQ(b.pendUnits, written.pendUnits);
    EXPECT_EQ(b.pendMass, 0.0f); // not the shifted value
    EXPECT_EQ(b.probRolls, 77);
}

TEST(SettingsFile, RealsReadStraightToSinglePrecision) {
    // Read as a double and narrowed, these two come back one unit off.
    for (const float v : {0x1.5c87fap-84f, -0x1.5c87fap-84f}) {
        qx::SettingsStore s;
        s.leverLoad = v;
        qx::SettingsStore back;
        ASSERT_TRUE(qx::parseSettings(qx::formatSettings(s), back).ok());
        EXPECT_EQ(back.leverLoad, v);
    }
}

} // namespace
