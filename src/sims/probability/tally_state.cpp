// Filling the coin and dice pages' snapshot.
#include "sims/probability/tally_state.h"

#include "sims/probability/experiment_run.h"

namespace qx {

// Copies run and tally into the snapshot, leaving faces and plot range alone; pieces must already
// be 1..5, or slotLayout's -1 would index used.
void publishTally(TallyState& state, const ExperimentRun& run, const FrequencyTally& tally) {
    state.run = run.state();
    state.total = run.total();
    state.runDone = run.done();
    state.used.fill(false);
    // Three pieces mark places 0, 2 and 4.
    for (int i = 1; i <= state.pieces; ++i)
        state.used[static_cast<size_t>(slotLayout(state.pieces, i))] = true;
    state.rows = tally.rows();
    state.theory = tally.theoryCurve();
    state.observed = tally.observedCurve();
}

// Labels are emptied, so callers add theirs afterwards; pmax 0.5 gives top 0.6.
void setPlotRange(TallyState& state, float left, float right, float pmax) {
    state.plotLeft = left;
    state.plotRight = right;
    state.plotTop = 1.2f * pmax;
    state.axisLabels.clear();
}

} // namespace qx
