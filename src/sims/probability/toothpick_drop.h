// Buffon's needle: toothpicks as long as the spacing d of six horizontal lines are
// dropped at random places and angles; those touching or crossing a line are counted,
// and 2D/C tends to pi. Holds the counts, the record of drops and the run control of
// the toothpick page.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/probability/experiment_run.h"
#include "sims/probability/tally_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qx {

class RandomSource;

// One dropped toothpick, in drawing-area pixels (y down), and what the drop did.
struct Toothpick {
    double x1, y1, x2, y2; // ends as drawn, pixels (heights whole)
    int colour;            // palette number 9..14
    bool crossed;          // it touched or crossed a line (on its exact heights)
    int linesRedrawn;      // lines 0..linesRedrawn-1 are drawn again over it
    bool operator==(const Toothpick&) const = default;
};

struct ToothpickState {
    RunState run = RunState::Ready;
    int perRun = 1;      // probToothpicks, drops one run makes
    int drops = 0;       // D, since the last clear, at most 10,000
    int crosses = 0;     // C, of these, touching or crossing a line
    bool cleared = true; // no drop since the last clear: 2D/C shows nothing
};

// Draw this toothpick (and the lines it names again over it).
struct DrawToothpick {
    Toothpick pick;
    bool operator==(const DrawToothpick&) const = default;
};
// An empty board: black, with the six white lines.
struct ClearBoard {
    bool operator==(const ClearBoard&) const = default;
};

using ToothpickEffect = std::variant<DrawToothpick, ClearBoard, RunEnded>;

class ToothpickDrop {
  public:
    static constexpr int kLines = 6;
    static constexpr int kMaxGroup = 500;   // toothpicks per run, at most
    static constexpr int kMaxTotal = 10000; // drops counted until cleared
    static constexpr int kTickPeriodMs = 10;

    // From the drawing area's size in pixels.
    ToothpickDrop(RandomSource& random, int width, int height);

    // The drawing area laid out anew at this size, pixels: the spacing and the lines
    // follow it, and the board is drawn empty. The counts stay.
    void setBoardSize(int width, int height);

    int spacing() const { return d_; }
    int width() const { return width_; }
    int lineY(int i) const { return lineY_.at(static_cast<size_t>(i)); }

    // Toothpicks per run (pulled into 1..500); the counts stay.
    void setPickCount(int n);
    void toggle();
    // One tick: one drop (stored in `last()`), and the run ends itself after its last
    // drop or at the cap. True when a toothpick was dropped.
    bool tick();
    // One toothpick outside a run; nothing (an empty toothpick) at the cap.
    Toothpick dropOne();
    void clear();

    const ToothpickState& state() const { return state_; }
    std::vector<ToothpickEffect> takeEffects() { return effects_.take(); }
    // Every toothpick since the last clear, in the order dropped.
    const std::vector<Toothpick>& record() const { return record_; }

    int pickCount() const { return state_.perRun; }
    bool running() const { return run_.running(); }
    int drops() const { return state_.drops; }
    int crosses() const { return state_.crosses; }
    const Toothpick& last() const { return last_; }

    std::string dropsText() const; // lblDrops, "####0"
    std::string hitsText() const;  // lblHits, "####0"
    std::string piText() const;    // lblPI: 2D/C as "0.0000000", "0" without crossings

  private:
    void layLines(int width, int height);
    Toothpick drop();
    void publish();

    RandomSource& random_;
    std::int16_t width_ = 0;                   // W, pixels
    std::int16_t d_ = 0;                       // line spacing and toothpick length, pixels
    std::array<std::int16_t, kLines> lineY_{}; // pixels from the top
    ExperimentRun run_{kMaxTotal};
    ToothpickState state_;
    EffectQueue<ToothpickEffect> effects_;
    std::vector<Toothpick> record_;
    Toothpick last_{};
};

// The read-outs: D and C ("####0"), and 2D/C ("0.0000000"; "0" before a crossing, empty
// after a clear).
std::string pickCountText(int count);
std::string pickEstimateText(const ToothpickState& state);

} // namespace qx
