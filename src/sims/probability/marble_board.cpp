// The falling, landing and counting of marbles on the peg board.
#include "sims/probability/marble_board.h"

#include "format.h"
#include "random_source.h"
#include "sims/probability/slot_layout.h"

#include <cmath>

namespace qx {

MarbleBoard::MarbleBoard(RandomSource& random) : random_(random) {
    caption_ = "Totals for 0 Marbles";
}

// Out of line: GCC 12 takes the inlined move of a variant holding a string for a read
// of uninitialised memory (a false alarm that -Werror would turn into a failure).
[[gnu::noinline]] void MarbleBoard::post(MarbleEffect effect) {
    effects_.post(std::move(effect));
}

void MarbleBoard::toggle() {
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
    if (landing_) {
        land();
        if (!marbleRunning_) return;
    }
    step();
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
    caption_ = "Totals For" + numberText(static_cast<int>(marbleCount_)) + " Marbles";
    erase();
    marbleRow_ = 27.5f - static_cast<float>(count);
    draw();
    startMarble();
    if (marbleCount_ == kBatch) {
        batchDone_ = true;
        toggle();
    }
}

void MarbleBoard::clear() {
    batchDone_ = false;
    landing_ = false;
    marbleCount_ = 0;
    caption_ = "Totals for 0 Marbles";
    binCount_.fill(0);
    post(DrawBoard{});
}

std::string MarbleBoard::binText(int bin) const {
    return formatMask(binCount(bin), "#0");
}

std::string MarbleBoard::theoryText(int bin) const {
    return formatMask(theoryCount(bin), "#0");
}

int MarbleBoard::theoryCount(int bin) const {
    // 1, 5, 10, 10, 5, 1 in 32: the number of paths into each bin.
    static constexpr int kWays[kBins] = {1, 5, 10, 10, 5, 1};
    const double expected = kWays[bin < 0 || bin >= kBins ? 0 : bin] * marbleCount_ / 32.0;
    return static_cast<int>(roundHalfEven(expected));
}

} // namespace qx
