// What the coin and dice experiments share: n pieces tossed together, runs of a chosen
// number of trials towards the cap of 10,000, a tally of the outcomes against theory,
// and the snapshot and effects their pages show. Each experiment says what one trial
// is and which outcomes and theory a new number of pieces brings.
#pragma once

#include "clamp.h"
#include "effects.h"
#include "sims/probability/experiment_run.h"
#include "sims/probability/tally_state.h"

#include <vector>

namespace qx {

class RandomSource;

// The commands a coin or dice page gives, whichever experiment it shows.
class TallyModel {
  public:
    virtual ~TallyModel() = default;
    // The number of pieces (pulled into 1..5); clears the totals.
    virtual void setPieceCount(int n) = 0;
    // Trials per run (pulled into 1..500); the totals stay.
    virtual void setPerRun(int count) = 0;
    // Idle -> a new run; running -> idle.
    virtual void toggleRun() = 0;
    // One timer tick: one trial; the run ends itself after its last one or at the cap.
    // True when a trial was made.
    virtual bool tick() = 0;
    // Back to no trials at all.
    virtual void clear() = 0;
    virtual const TallyState& tallyState() const = 0;
    virtual std::vector<TallyEffect> takeEffects() = 0;
};

template <class State> class TallyExperiment : public TallyModel {
  public:
    static constexpr int kMaxPieces = 5;
    static constexpr int kMaxPerRun = 500;  // trials per run, at most
    static constexpr int kMaxTotal = 10000; // trials counted until cleared, at most
    static constexpr int kTickPeriodMs = 100;

    void setPieceCount(int n) override {
        state_.pieces = clampInto(n, 1, kMaxPieces);
        clear();
    }
    void setPerRun(int count) override {
        state_.perRun = clampInto(count, 1, kMaxPerRun);
        publish();
    }
    void toggleRun() override {
        run_.toggle(state_.perRun);
        publish();
    }
    bool tick() override {
        const TickOutcome t = run_.tick([this] { trial(); });
        if (t.ended) effects_.post(RunEnded{});
        publish();
        return t.stepped;
    }
    void clear() override {
        run_.clear();
        resetOutcomes();
        effects_.post(PlotReset{});
        publish();
    }
    const TallyState& tallyState() const override { return state_; }
    std::vector<TallyEffect> takeEffects() override { return effects_.take(); }

    const State& state() const { return state_; }
    bool running() const { return run_.running(); }
    bool placeUsed(int place) const {
        return place >= 0 && place < kMaxPieces && state_.used[static_cast<size_t>(place)];
    }

  protected:
    explicit TallyExperiment(RandomSource& random) : random_(random) {}
    // One trial outside a run; nothing at the cap.
    void single() {
        if (!run_.countOne()) return;
        trial();
        publish();
    }
    void publish() { publishTally(state_, run_, tally_); }
    // One toss of every piece, counted in the tally.
    virtual void trial() = 0;
    // A new number of pieces: the tally's outcomes and theory, the plot's range.
    virtual void resetOutcomes() = 0;

    RandomSource& random_;
    ExperimentRun run_{kMaxTotal};
    FrequencyTally tally_;
    State state_;
    EffectQueue<TallyEffect> effects_;
};

} // namespace qx
