// Dropping toothpicks on the lined board and counting the crossings.
#include "sims/probability/toothpick_drop.h"

#include "clamp.h"
#include "format.h"
#include "legacy_pi.h"
#include "random_source.h"

#include <algorithm>
#include <cmath>

namespace qx {

std::string pickCountText(int count) {
    return formatMask(count, "####0");
}

std::string pickEstimateText(const ToothpickState& state) {
    if (state.cleared) return {};
    if (state.crosses == 0) return "0";
    const int twiceDrops = 2 * state.drops; // at most 20000
    return formatMask(static_cast<double>(twiceDrops) / state.crosses, "0.0000000");
}

ToothpickDrop::ToothpickDrop(RandomSource& random, int width, int height) : random_(random) {
    layLines(width, height);
}

void ToothpickDrop::setBoardSize(int width, int height) {
    layLines(width, height);
    effects_.post(ClearBoard{});
}

void ToothpickDrop::layLines(int width, int height) {
    width_ = toInt16(width);
    d_ = toInt16(height / 7.0);
    for (int i = 0; i < kLines; ++i)
        lineY_[static_cast<size_t>(i)] = static_cast<std::int16_t>((i + 1) * d_);
}

void ToothpickDrop::setPickCount(int n) {
    state_.perRun = clampInto(n, 1, kMaxGroup);
}

void ToothpickDrop::toggle() {
    run_.toggle(state_.perRun);
    publish();
}

bool ToothpickDrop::tick() {
    const TickOutcome t = run_.tick([this] {
        last_ = drop();
        effects_.post(DrawToothpick{last_});
    });
    if (t.ended) effects_.post(RunEnded{});
    publish();
    return t.stepped;
}

Toothpick ToothpickDrop::dropOne() {
    if (!run_.countOne()) return {};
    const Toothpick t = drop();
    publish();
    return t;
}

Toothpick ToothpickDrop::drop() {
    Toothpick t{};
    state_.cleared = false;
    const double d = d_;
    // The crossing is decided on the exact place and heights; only the drawing is
    // rounded to whole pixels. Rounding the heights first made every toothpick reach
    // half a pixel further and pulled 2D/C below pi.
    const double cx = 0.5 * d + random_.next() * (width_ - d);
    const double cy = 0.5 * d + random_.next() * 6 * d;
    const float theta = kLegacyPiSingle - random_.next() * 2 * kLegacyPiSingle;
    const double half = 0.5 * d;
    const double rise = half * std::sin(theta);
    const double y1 = cy - rise, y2 = cy + rise;
    const double drawnX = toInt16(cx), drawnY = toInt16(cy);
    t.y1 = toInt16(drawnY - rise);
    t.y2 = toInt16(drawnY + rise);
    t.x1 = drawnX - half * std::cos(theta);
    t.x2 = drawnX + half * std::cos(theta);
    t.colour = randomBelow(random_, 6) + 9;
    // Lines are redrawn over the toothpick one by one until the first it meets; an end
    // lying exactly on a line counts as a crossing.
    for (int i = 0; i < kLines; ++i) {
        const double line = lineY_[static_cast<size_t>(i)];
        t.linesRedrawn = i + 1;
        if ((y2 >= line && y1 <= line) || (y1 >= line && y2 <= line)) {
            t.crossed = true;
            ++state_.crosses;
            break;
        }
    }
    record_.push_back(t);
    return t;
}

void ToothpickDrop::clear() {
    run_.clear();
    state_.crosses = 0;
    state_.cleared = true;
    record_.clear();
    effects_.post(ClearBoard{});
    publish();
}

void ToothpickDrop::publish() {
    state_.run = run_.state();
    state_.drops = run_.total();
}

std::string ToothpickDrop::dropsText() const {
    return pickCountText(state_.drops);
}

std::string ToothpickDrop::hitsText() const {
    return pickCountText(state_.crosses);
}

std::string ToothpickDrop::piText() const {
    return pickEstimateText(state_);
}

} // namespace qx
