// The falling, landing and counting of marbles on the peg board.
#include "sims/probability/marble_board.h"

#include "format.h"
#include "random_source.h"
#include "sims/probability/slot_layout.h"

#include <cmath>

namespace qx {

std::string marbleCountText(int count) {
    return formatMask(count, "#0");
}

MarbleBoard::MarbleBoard(RandomSource& random) : random_(random) {
    publish();
}

// Out of line: GCC 12 takes the inlined move of a variant holding a string for a read
// of uninitialised memory (a false alarm that -Werror would turn into a failure).
[[gnu::noinline]] void MarbleBoard::post(MarbleEffect effect) {
    effects_.post(std::move(effect));
}

void MarbleBoard::toggle() {
    toggleRun();
    publish();
}

void MarbleBoard::toggleRun() {
    if (!marbleRunning_) {
        marbleRunning_ = true;
        if (batchDone_) clear();
        startMarble();
        return;
    }
    // A marble resting in its bin has landed: it is counted before the pause.
    if (landing_) {
        land();
        if (!marbleRunning_) return; // that was the 32nd: the batch ended by itself
    }
    marbleRunning_ = false;
    if (marbleRow_ < 7) erase();
}

void MarbleBoard::startMarble() {
    marbleCol_ = kStartCol;
    marbleRow_ = kStartRow;
    marbleColor_ = static_cast<std::int16_t>(randomBelow(random_, 5));
    draw();
}

void MarbleBoard::tick() {
    if (!marbleRunning_) return;
    if (landing_) land();
    if (marbleRunning_) step();
    publish();
}

void MarbleBoard::step() {
    post(fx::PlaySound{kBoingSound, fx::SoundMode::Asynchronous});
    erase();
    marbleRow_ += 1;
    if (marbleRow_ > 2) marbleCol_ += 1.0f - 2.0f * static_cast<float>(randomBelow(random_, 2));
    draw();
    if (marbleRow_ >= 6) landing_ = true;
}

void MarbleBoard::land() {
    landing_ = false;
    const int bin = static_cast<int>(std::floor(marbleCol_ / 2));
    post(fx::PlaySound{kDingSound, fx::SoundMode::Asynchronous});
    auto& count = binCount_[static_cast<size_t>(bin)];
    ++count;
    ++marbleCount_;
    state_.caption = "Totals For" + numberText(static_cast<int>(marbleCount_)) + " Marbles";
    erase();
    marbleRow_ = 27.5f - static_cast<float>(count);
    draw();
    startMarble();
    if (marbleCount_ == kBatch) {
        batchDone_ = true;
        toggleRun();
        post(RunEnded{});
    }
}

void MarbleBoard::clear() {
    batchDone_ = false;
    landing_ = false;
    marbleCount_ = 0;
    state_.caption = "Totals for 0 Marbles";
    binCount_.fill(0);
    post(DrawBoard{});
    publish();
}

void MarbleBoard::publish() {
    state_.run = marbleRunning_ ? RunState::Running : RunState::Ready;
    state_.marbles = marbleCount_;
    state_.batchDone = batchDone_;
    for (int b = 0; b < kBins; ++b) {
        state_.bins[static_cast<size_t>(b)] = binCount_[static_cast<size_t>(b)];
        state_.theory[static_cast<size_t>(b)] = theoryCount(b);
    }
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
    return expectedCount(kWays[bin < 0 || bin >= kBins ? 0 : bin], marbleCount_, kBatch);
}

} // namespace qx
