// The falling, landing and counting of marbles on the peg board.
#include "marble_board.h"

#include "format.h"
#include "marble_view.h"
#include "random_source.h"
#include "slot_layout.h"

#include <cmath>

namespace qx {

MarbleBoard::MarbleBoard(RandomSource& random, MarbleView& view) : random_(random), view_(view) {
    caption_ = "Totals for 0 Marbles";
}

void MarbleBoard::toggle() {
    if (!marbleRunning_) {
        marbleRunning_ = true;
        if (batchDone_) clear();
        startMarble();
        return;
    }
    marbleRunning_ = false;
    if (marbleRow_ < 7) view_.eraseMarble(marbleCol_, marbleRow_);
}

void MarbleBoard::startMarble() {
    marbleCol_ = kStartCol;
    marbleRow_ = kStartRow;
    marbleColor_ = static_cast<std::int16_t>(randomBelow(random_, 5));
    view_.drawMarble(marbleCol_, marbleRow_, kMarbleColors[static_cast<size_t>(marbleColor_)]);
}

void MarbleBoard::tick() {
    if (!marbleRunning_) return;
    view_.playBoing();
    view_.eraseMarble(marbleCol_, marbleRow_);
    marbleRow_ += 1;
    if (marbleRow_ > 2) marbleCol_ += 1.0f - 2.0f * static_cast<float>(randomBelow(random_, 2));
    view_.drawMarble(marbleCol_, marbleRow_, kMarbleColors[static_cast<size_t>(marbleColor_)]);
    if (marbleRow_ < 6) return;
    land();
}

void MarbleBoard::land() {
    const int bin = static_cast<int>(std::floor(marbleCol_ / 2));
    view_.waitOneInterval();
    view_.playDing();
    auto& count = binCount_[static_cast<size_t>(bin)];
    ++count;
    ++marbleCount_;
    caption_ = "Totals For" + numberText(static_cast<int>(marbleCount_)) + " Marbles";
    view_.eraseMarble(marbleCol_, marbleRow_);
    marbleRow_ = 27.5f - static_cast<float>(count);
    view_.drawMarble(marbleCol_, marbleRow_, kMarbleColors[static_cast<size_t>(marbleColor_)]);
    startMarble();
    if (marbleCount_ == kBatch) {
        batchDone_ = true;
        toggle();
    }
}

void MarbleBoard::clear() {
    batchDone_ = false;
    marbleCount_ = 0;
    caption_ = "Totals for 0 Marbles";
    binCount_.fill(0);
    view_.drawBoard();
}

std::string MarbleBoard::binText(int bin) const {
    return formatMask(binCount(bin), "#0");
}

std::string MarbleBoard::theoryText(int bin) const {
    // 1, 5, 10, 10, 5, 1 in 32: the number of paths into each bin.
    static constexpr int kWays[kBins] = {1, 5, 10, 10, 5, 1};
    const double expected = kWays[bin < 0 || bin >= kBins ? 0 : bin] * marbleCount_ / 32.0;
    return formatMask(roundHalfEven(expected), "#0");
}

} // namespace qx
