// The marble board (bean machine): marbles fall one row per timer tick from the funnel
// through five rows of pegs, going left or right at each, and stack up in six bins; a
// batch is 32 marbles. Keeps the tally and the binomial prediction per bin.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx {

class MarbleView;
class RandomSource;

class MarbleBoard {
  public:
    static constexpr int kBins = 6;
    static constexpr int kBatch = 32;         // marbles per batch
    static constexpr int kTickPeriodMs = 100; // one row per tick
    static constexpr float kStartCol = 6.5f;  // lattice place of a new marble
    static constexpr float kStartRow = 0.5f;
    // The five marble colours, palette numbers 9..13.
    static constexpr std::array<int, 5> kMarbleColors = {9, 10, 11, 12, 13};

    MarbleBoard(RandomSource& random, MarbleView& view);

    // Idle -> dropping (a finished batch is cleared first and a marble put at the top),
    // or dropping -> idle (a marble in flight is taken away, never counted).
    void toggle();
    // One step of the falling marble; a landing is counted, stacked and followed by a
    // new marble, and the 32nd landing ends the batch.
    void tick();
    // An empty board and no marbles counted.
    void clear();

    bool running() const { return marbleRunning_; }
    bool batchDone() const { return batchDone_; }
    int marbleCount() const { return marbleCount_; }
    int binCount(int bin) const { return binCount_.at(static_cast<size_t>(bin)); }
    float marbleRow() const { return marbleRow_; }
    float marbleCol() const { return marbleCol_; }
    int marbleColor() const { return marbleColor_; }

    std::string caption() const { return caption_; } // fraMarbles
    std::string binText(int bin) const;              // lblBin(b), "#0"
    std::string theoryText(int bin) const;           // lblMT(b), "#0"

  private:
    void startMarble();
    void land();

    RandomSource& random_;
    MarbleView& view_;
    float marbleRow_ = kStartRow;  // lattice row of the falling marble
    float marbleCol_ = kStartCol;  // lattice column of the falling marble
    std::int16_t marbleColor_ = 0; // index into kMarbleColors
    std::int16_t marbleCount_ = 0; // marbles landed in this batch, 0..32
    bool marbleRunning_ = false;
    bool batchDone_ = false;                     // the 32nd marble has landed
    std::array<std::int16_t, kBins> binCount_{}; // marbles per bin
    std::string caption_;
};

} // namespace qx
