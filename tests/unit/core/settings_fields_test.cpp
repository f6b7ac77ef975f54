// Settings declared once: loading pulls each stored value into its declared range (NaN
// to the minimum), keeps the default for what was never stored, runs the rules between
// fields last, and saving and the file layout follow from the same list.
#include "settings_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace qx {
namespace {

// A sample settings type that exercises each range rule used here. fields() is the single list
// that loading, saving and the layout walk, so a member left out of it, like lastTails, is neither
// stored nor laid out.
struct KiteSettings {
    int units = 1;              // a code: 0 or 1, anything else is the default
    std::int16_t tails = 3;     // 1..5
    float lineCm = 250;         // 10..1000
    int speedPos = 40;          // a bar in tenths: 2.0..9.0 stored as 20..90
    bool reel = true;           // stored 0 or 1
    std::int16_t lastTails = 0; // follows tails (settle)
    // Self is deduced, so the same list also accepts a const object that is only read. The first
    // argument of each field is its line in the file, and the order of the calls is the order in
    // the layout.
    template <class Self, class Fields> static void fields(Self& s, Fields& f) {
        f.field(7, "kiteUnits", s.units, withinElseDefault(0, 1));
        f.field(7, "kiteTails", s.tails, within(1, 5));
        f.field(8, "kiteLine", s.lineCm, within(10, 1000));
        // A scale of 10 with bar ends 20 and 90: a stored 4.5 becomes position 45, and 45 is saved
        // as 4.5.
        f.field(8, "kiteSpeed", s.speedPos, positions(10, 20, 90));
        f.field(8, "kiteReel", s.reel, within(0, 1));
    }
    // Runs after the fields have been pulled into range, so a stored 9 reaches lastTails as 5, not
    // 9.
    void settle() { lastTails = tails; }
};
static_assert(DeclaredSettings<KiteSettings>);

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct LoadCase {
    const char* name;
    const char* field;
    double stored;
    double want; // the member, as a double
};

// Any name not matched before the last line is taken as the reel flag, so a new field needs its
// own comparison here.
double member(const KiteSettings& k, const std::string& field) {
    if (field == "kiteUnits") return k.units;
    if (field == "kiteTails") return k.tails;
    if (field == "kiteLine") return k.lineCm;
    if (field == "kiteSpeed") return k.speedPos;
    return k.reel ? 1 : 0;
}

class SettingsFieldLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SettingsFieldLoad, PullsTheStoredValueIntoItsRange) {
    const LoadCase& c = GetParam();
    SettingsSection stored;
    stored[c.field] = c.stored;
    EXPECT_EQ(member(loadSettings<KiteSettings>(stored), c.field), c.want);
}

// NaN depends on the rule: a code falls back to its default, 1, while a range or a position takes
// its minimum, 10 or 20. In the tie case 2.25 times 10 is 22.5, which goes to the even 22. The
// in-range real is compared with 69.85f, not 69.85, because the member holds a single.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFieldLoad,
    ::testing::Values(LoadCase{"CodeInRange", "kiteUnits", 0, 0},
                      LoadCase{"CodeOutsideIsTheDefault", "kiteUnits", 7, 1},
                      LoadCase{"CodeNaNIsTheDefault", "kiteUnits", kNaN, 1},
                      LoadCase{"WholeBelowIsTheMinimum", "kiteTails", -40, 1},
                      LoadCase{"WholeAboveIsTheMaximum", "kiteTails", 32767, 5},
                      LoadCase{"RealInRange", "kiteLine", 69.85f, 69.85f},
                      LoadCase{"RealNaNIsTheMinimum", "kiteLine", kNaN, 10},
                      LoadCase{"RealAboveIsTheMaximum", "kiteLine", 1e30, 1000},
                      LoadCase{"PositionOfAStoredValue", "kiteSpeed", 4.5f, 45},
                      LoadCase{"PositionTiesToEven", "kiteSpeed", 2.25f, 22},
                      LoadCase{"PositionNaNIsTheMinimum", "kiteSpeed", kNaN, 20},
                      LoadCase{"PositionAboveIsTheMaximum", "kiteSpeed", 100, 90},
                      LoadCase{"FlagOn", "kiteReel", 1, 1},
                      LoadCase{"FlagOffBelow", "kiteReel", -3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFields, WhatWasNeverStoredKeepsItsDefaultAndRulesBetweenFieldsRunLast) {
    SettingsSection stored;
    stored["kiteTails"] = 9;
    const KiteSettings k = loadSettings<KiteSettings>(stored);
    EXPECT_EQ(k.units, 1);
    EXPECT_EQ(k.lineCm, 250.f);
    EXPECT_EQ(k.tails, 5);
    EXPECT_EQ(k.lastTails, 5) << "settle sees the values already in range";
}

TEST(SettingsFields, SavingWritesWhatLoadingReadsBack) {
    // Each value differs from its default, so a field that was not saved or not read back would
    // show up as a mismatch.
    KiteSettings k;
    k.units = 0;
    k.tails = 2;
    k.lineCm = 1.0f / 3.0f * 100;
    k.speedPos = 73;
    k.reel = false;
    SettingsSection stored;
    saveSettings(k, stored);
    EXPECT_EQ(stored.get("kiteSpeed"), static_cast<double>(7.3f)) << "a position saves its value";
    EXPECT_EQ(stored.get("kiteReel"), 0.0);
    const KiteSettings back = loadSettings<KiteSettings>(stored);
    EXPECT_EQ(back.units, 0);
    EXPECT_EQ(back.tails, 2);
    EXPECT_EQ(back.lineCm, k.lineCm);
    EXPECT_EQ(back.speedPos, 73);
    EXPECT_FALSE(back.reel);
}

TEST(SettingsFields, TheLayoutNamesEachFieldItsTypeLineAndDefault) {
    SettingsLayout layout;
    describeSettings<KiteSettings>(layout, "kite");
    // Stops here on a wrong count, before the lambda indexes the entries.
    ASSERT_EQ(layout.size(), 5u);
    const auto is = [&](std::size_t i, const char* name, LaidOutField::Type type, int line,
                        double def) {
        EXPECT_EQ(layout[i].section, "kite");
        EXPECT_EQ(layout[i].name, name);
        EXPECT_EQ(layout[i].type, type) << name;
        EXPECT_EQ(layout[i].line, line) << name;
        EXPECT_EQ(layout[i].defaultValue, def) << name;
    };
    using T = LaidOutField::Type;
    // The type follows the stored form, not the member: the int speedPos is laid out as Real and
    // the bool reel as Integer with default 1.
    is(0, "kiteUnits", T::Integer, 7, 1);
    is(1, "kiteTails", T::Integer, 7, 3);
    is(2, "kiteLine", T::Real, 8, 250);
    is(3, "kiteSpeed", T::Real, 8, 4); // a position is stored as the value it stands for
    is(4, "kiteReel", T::Integer, 8, 1);
}

} // namespace
} // namespace qx
