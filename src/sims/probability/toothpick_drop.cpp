// Dropping toothpicks on the lined board and counting the crossings.
#include "sims/probability/toothpick_drop.h"

#include "format.h"
#include "random_source.h"
#include "sims/probability/slot_layout.h"

#include <algorithm>
#include <cmath>

namespace qx {

ToothpickDrop::ToothpickDrop(RandomSource& random, int width, int height)
    : random_(random), width_(toInt16(width)), d_(toInt16(height / 7.0)) {
    for (int i = 0; i < kLines; ++i)
        lineY_[static_cast<size_t>(i)] = static_cast<std::int16_t>((i + 1) * d_);
}

void ToothpickDrop::setPickCount(int n) {
    group_ = static_cast<std::int16_t>(std::clamp(n, 1, kMaxGroup));
}

void ToothpickDrop::toggle() {
    pickRunning_ = !pickRunning_;
    if (pickRunning_) pickRunDrops_ = 0;
}

bool ToothpickDrop::tick() {
    if (!pickRunning_) return false;
    if (pickDrops_ >= kMaxTotal) {
        toggle();
        return false;
    }
    ++pickRunDrops_;
    last_ = dropOne();
    if (pickRunDrops_ >= group_) toggle();
    return true;
}

Toothpick ToothpickDrop::dropOne() {
    Toothpick t{};
    if (pickDrops_ >= kMaxTotal) return t;
    ++pickDrops_;
    cleared_ = false;
    const double d = d_;
    const double cx = toInt16(0.5 * d + random_.next() * (width_ - d));
    const double cy = toInt16(0.5 * d + random_.next() * 6 * d);
    const float theta = kPi - random_.next() * 2 * kPi;
    const double half = 0.5 * d;
    t.y1 = toInt16(cy - half * std::sin(theta));
    t.y2 = toInt16(cy + half * std::sin(theta));
    t.x1 = cx - half * std::cos(theta);
    t.x2 = cx + half * std::cos(theta);
    t.colour = randomBelow(random_, 6) + 9;
    // Lines are redrawn over the toothpick one by one until the first it meets; an end
    // lying exactly on a line counts as a crossing.
    for (int i = 0; i < kLines; ++i) {
        const double line = lineY_[static_cast<size_t>(i)];
        t.linesRedrawn = i + 1;
        if ((t.y2 >= line && t.y1 <= line) || (t.y1 >= line && t.y2 <= line)) {
            t.crossed = true;
            ++pickCrosses_;
            break;
        }
    }
    return t;
}

void ToothpickDrop::clear() {
    pickDrops_ = 0;
    pickCrosses_ = 0;
    cleared_ = true;
}

std::string ToothpickDrop::dropsText() const {
    return formatMask(pickDrops_, "####0");
}

std::string ToothpickDrop::hitsText() const {
    return formatMask(pickCrosses_, "####0");
}

std::string ToothpickDrop::piText() const {
    if (cleared_) return {};
    if (pickCrosses_ == 0) return "0";
    const int twiceDrops = 2 * pickDrops_; // at most 20000
    return formatMask(static_cast<double>(twiceDrops) / pickCrosses_, "0.0000000");
}

} // namespace qx
