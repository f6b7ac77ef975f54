// The falling, landing and counting of marbles on the peg board.
#include "sims/probability/marble_board.h"

#include "format.h"
#include "random_source.h"
#include "sims/probability/count_caption.h"
#include "sims/probability/slot_layout.h"

#include <cmath>

namespace qx {

std::string marbleCountText(int count) {
    return formatMask(count, "#0");
}

const char* marbleCaption(int marbles) {
    return marbles == 0 ? QX_TR_NOOP("qx::MarblePage", "Totals for %1 Marbles")
                        : QX_TR_NOOP("qx::MarblePage", "Totals For %1 Marbles");
}

MarbleBoard::MarbleBoard(RandomSource& random) : random_(random) {
    showCount();
}

// Out of line: GCC 12 takes the inlined move of a variant holding a string for a read
// of uninitialised memory (a false alarm that -Werror would turn into a failure).
[[gnu::noinline]] void MarbleBoard::post(MarbleEffect effect) {
    effects_.post(std::move(effect));
}

void MarbleBoard::toggle() {
    if (!running()) {
        state_.run = RunState::Running;
        if (state_.batchDone) clear();
        startMarble();
        return;
    }
    // A marble resting in its bin has landed: it is counted before the pause.
    if (state_.landing) {
        land();
        if (!running()) return; // that was the 32nd: the batch ended by itself
    }
    state_.run = RunState::Ready;
    if (state_.marbleRow < 7) erase();
}

void MarbleBoard::startMarble() {
    state_.marbleCol = kStartCol;
    state_.marbleRow = kStartRow;
    state_.marbleColor = static_cast<std::int16_t>(randomBelow(random_, 5));
    draw();
}

void MarbleBoard::tick() {
    if (!running()) return;
    if (state_.landing) land();
    if (running()) step();
}

void MarbleBoard::step() {
    post(fx::PlaySound{kBoingSound, fx::SoundMode::Asynchronous});
    erase();
    state_.marbleRow += 1;
    if (state_.marbleRow > 2)
        state_.marbleCol += 1.0f - 2.0f * static_cast<float>(randomBelow(random_, 2));
    draw();
    if (state_.marbleRow >= 6) state_.landing = true;
}

void MarbleBoard::land() {
    state_.landing = false;
    const int bin = static_cast<int>(std::floor(state_.marbleCol / 2));
    post(fx::PlaySound{kDingSound, fx::SoundMode::Asynchronous});
    auto& count = state_.bins[static_cast<size_t>(bin)];
    ++count;
    ++state_.marbles;
    showCount();
    erase();
    state_.marbleRow = 27.5f - static_cast<float>(count);
    draw();
    startMarble();
    if (state_.marbles == kBatch) {
        state_.batchDone = true;
        toggle();
        post(RunEnded{});
    }
}

void MarbleBoard::clear() {
    state_.batchDone = false;
    state_.landing = false;
    state_.marbles = 0;
    state_.bins.fill(0);
    showCount();
    post(DrawBoard{});
}

void MarbleBoard::showCount() {
    state_.caption = fillCount(marbleCaption(state_.marbles), state_.marbles);
    for (int b = 0; b < kBins; ++b)
        state_.theory[static_cast<size_t>(b)] = theoryCount(b);
}

std::string MarbleBoard::binText(int bin) const {
    return marbleCountText(binCount(bin));
}

std::string MarbleBoard::theoryText(int bin) const {
    return marbleCountText(theoryCount(bin));
}

int MarbleBoard::theoryCount(int bin) const {
    // 1, 5, 10, 10, 5, 1 in 32: the number of paths into each bin.
    static constexpr int kWays[kBins] = {1, 5, 10, 10, 5, 1};
    return expectedCount(kWays[bin < 0 || bin >= kBins ? 0 : bin], state_.marbles, kBatch);
}

} // namespace qx
