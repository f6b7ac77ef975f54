// The fixed level table.
#include "sims/lander/lander_levels.h"

#include "translatable.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

// Holds the level rules as constant rows found by index. Rows must stay in the order of
// LanderLevelIndex, and values in the order of LanderLevel's fields, since both are matched by
// position.
constexpr std::array<LanderLevel, kLanderLevelCount> kLevels{{
    {QX_TR_NOOP("qx::LanderWindow", "Auto-Pilot"), 1, 2, true, true, false, false, false, false,
     false},
    {QX_TR_NOOP("qx::LanderWindow", "Beginner"), 0, 0, true, false, false, false, true, false,
     true},
    {QX_TR_NOOP("qx::LanderWindow", "Novice"), 0, 0, false, false, true, false, false, true, true},
    {QX_TR_NOOP("qx::LanderWindow", "Junior"), 0, 0, false, false, false, false, true, true, true},
    {QX_TR_NOOP("qx::LanderWindow", "Senior"), 1, 2, false, false, false, false, true, true, true},
    {QX_TR_NOOP("qx::LanderWindow", "Advanced"), 1, 2, false, false, false, true, true, true, true},
}};

} // namespace

const LanderLevel& landerLevel(int index) {
    // Index -1 gives Auto-Pilot and 9 gives Advanced. The reference points into the static table,
    // so it stays valid.
    return kLevels[static_cast<std::size_t>(std::clamp(index, 0, kLanderLevelCount - 1))];
}

std::string landerLevelCaption(int index) {
    // Joins the untranslated English name.
    return std::string(landerLevel(index).name) + " Level";
}

} // namespace qx
