// The fixed level table.
#include "sims/lander/lander_levels.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

constexpr std::array<LanderLevel, kLanderLevelCount> kLevels{{
    {"Auto-Pilot", 1, 2, true, true, false, false, false, false, false},
    {"Beginner", 0, 0, true, false, false, false, true, false, true},
    {"Novice", 0, 0, false, false, true, false, false, true, true},
    {"Junior", 0, 0, false, false, false, false, true, true, true},
    {"Senior", 1, 2, false, false, false, false, true, true, true},
    {"Advanced", 1, 2, false, false, false, true, true, true, true},
}};

} // namespace

const LanderLevel& landerLevel(int index) {
    return kLevels[static_cast<std::size_t>(std::clamp(index, 0, kLanderLevelCount - 1))];
}

std::string landerLevelCaption(int index) {
    return std::string(landerLevel(index).name) + " Level";
}

} // namespace qx
