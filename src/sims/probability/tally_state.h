// What the coin and dice pages show, as one snapshot: the run, the pieces in play and
// the faces they show, the table of outcomes and the plot's range and curves; and what
// their experiments ask the page to do besides showing it.
#pragma once

#include "run_state.h"
#include "sims/probability/frequency_tally.h"

#include <array>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qx {

struct TallyState {
    RunState run = RunState::Ready;
    int pieces = 1;  // coins or dice tossed together
    int perRun = 1;  // tosses or rolls one run makes
    int total = 0;   // tosses or rolls since the last clear, at most 10,000
    int runDone = 0; // tosses or rolls of the current run
    // The face each display place (0..4) shows: a coin 1 heads, 0 tails; a die 1..6.
    std::array<int, kMaxPieces> faces{};
    std::array<bool, kMaxPieces> used{}; // whether a piece sits at the place
    std::vector<TallyRow> rows;          // one per outcome, smallest first
    // The plot: x from plotLeft to plotRight, y from 0 (bottom) to plotTop.
    float plotLeft = 0, plotRight = 1, plotTop = 1;
    std::vector<std::pair<int, std::string>> axisLabels; // the numbers under the plot
    std::vector<PlotPoint> theory;                       // the theoretical chances
    std::vector<PlotPoint> observed;                     // the shares so far; empty at 0
};

// The plot's range or outcomes changed (a clear): rescale it and redraw its axis strip.
struct PlotReset {
    bool operator==(const PlotReset&) const = default;
};
// A run ended by itself (its last step, or the cap).
struct RunEnded {
    bool operator==(const RunEnded&) const = default;
};

using TallyEffect = std::variant<PlotReset, RunEnded>;

class ExperimentRun;

// Fills the snapshot's run, counts, places, table and curves.
void publishTally(TallyState& state, const ExperimentRun& run, const FrequencyTally& tally);
// A new plot range, the top at 1.2 x the largest chance `pmax`.
void setPlotRange(TallyState& state, float left, float right, float pmax);

} // namespace qx
