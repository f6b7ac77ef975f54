// The marble board (bean machine): marbles fall one row per timer tick from the funnel
// through five rows of pegs, going left or right at each, and stack up in six bins; a
// batch is 32 marbles. A marble that reaches its bin rests there one tick before it is
// counted (the landing pause), and the next marble sets off in that same tick. Keeps the tally and
// the binomial prediction per bin.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/probability/tally_state.h"
#include "translatable.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qx {

class RandomSource;

// A marble centred at lattice place (col, row), filled with palette colour `colour`.
struct DrawMarble {
    float col = 0, row = 0;
    int colour = 0;
    bool operator==(const DrawMarble&) const = default;
};
// The same circle in the board's background colour.
struct EraseMarble {
    float col = 0, row = 0;
    bool operator==(const EraseMarble&) const = default;
};
// The empty board: funnel, walls, floor, pegs and bin numbers.
struct DrawBoard {
    bool operator==(const DrawBoard&) const = default;
};

// The sounds: each step of a falling marble, and a landing.
inline constexpr const char* kBoingSound = "boing.wav";
inline constexpr const char* kDingSound = "ding.wav";

// The batch's last marble has landed (RunEnded): the page hands the keyboard to Drop.
using MarbleEffect = std::variant<fx::PlaySound, DrawMarble, EraseMarble, DrawBoard, RunEnded>;

// The board as it stands: the run, the falling marble, the bins and the table.
struct MarbleState {
    RunState run = RunState::Ready;               // Running: dropping (marbleRunning)
    bool landing = false;                         // the marble rests in its bin until the next tick
    float marbleRow = 0.5f;                       // lattice row of the falling marble
    float marbleCol = 6.5f;                       // lattice column of the falling marble
    std::int16_t marbleColor = 0;                 // index into MarbleBoard::kMarbleColors
    std::int16_t marbles = 0;                     // landed in this batch, 0..32 (marbleCount)
    std::array<std::int16_t, 6> bins{};           // marbles per bin (binCount)
    std::array<int, 6> theory{};                  // the rounded binomial share per bin
    bool batchDone = false;                       // the 32nd has landed
    std::string caption = "Totals for 0 Marbles"; // fraMarbles
};

class MarbleBoard {
  public:
    static constexpr int kBins = 6;
    static constexpr int kBatch = 32;         // marbles per batch
    static constexpr int kTickPeriodMs = 100; // one row per tick
    static constexpr float kStartCol = 6.5f;  // lattice place of a new marble
    static constexpr float kStartRow = 0.5f;
    // The five marble colours, palette numbers 9..13.
    static constexpr std::array<int, 5> kMarbleColors = {9, 10, 11, 12, 13};

    explicit MarbleBoard(RandomSource& random);

    // Idle -> dropping (a finished batch is cleared first and a marble put at the top),
    // or dropping -> idle (a marble in flight is taken away, never counted; one resting
    // in its bin is counted first).
    void toggle();
    // One step of the falling marble. A marble that reached its bin on the last tick is
    // counted, stacked and followed by a new marble, which takes its first step; the
    // 32nd landing ends the batch.
    void tick();
    // An empty board and no marbles counted.
    void clear();

    const MarbleState& state() const { return state_; }
    bool running() const { return state_.run == RunState::Running; }
    bool batchDone() const { return state_.batchDone; }
    // A marble rests in its bin, to be counted at the next tick.
    bool landing() const { return state_.landing; }
    int marbleCount() const { return state_.marbles; }
    int binCount(int bin) const { return state_.bins.at(static_cast<size_t>(bin)); }
    float marbleRow() const { return state_.marbleRow; }
    float marbleCol() const { return state_.marbleCol; }
    int marbleColor() const { return state_.marbleColor; }

    std::string caption() const { return state_.caption; } // fraMarbles
    std::string binText(int bin) const;                    // lblBin(b), "#0"
    std::string theoryText(int bin) const;                 // lblMT(b), "#0"
    int theoryCount(int bin) const;                        // the rounded binomial share

    // What the commands since the last call asked the page to draw and play.
    std::vector<MarbleEffect> takeEffects() { return effects_.take(); }

  private:
    void startMarble();
    void step();
    void land();
    void post(MarbleEffect effect);
    // The caption and the Theory column for the marbles landed so far.
    void showCount();
    void draw() {
        post(DrawMarble{state_.marbleCol, state_.marbleRow,
                        kMarbleColors[static_cast<size_t>(state_.marbleColor)]});
    }
    void erase() { post(EraseMarble{state_.marbleCol, state_.marbleRow}); }

    RandomSource& random_;
    EffectQueue<MarbleEffect> effects_;
    MarbleState state_;
};

// lblBin(b) and lblMT(b): "#0".
std::string marbleCountText(int count);
// The frame's caption for `marbles` landed, "%1" standing for the count: "Totals for 0
// Marbles" before the first landing, "Totals For 7 Marbles" after. The page shows it
// translated.
const char* marbleCaption(int marbles);

} // namespace qx
