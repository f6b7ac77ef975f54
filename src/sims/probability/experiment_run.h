// The run control the coin, dice and toothpick pages share: a run of N steps started
// and paused by one button, counted towards a cap on the total since the last clear.
// At the cap a running experiment stops on its next tick without a step, so the page
// shows the last step before the run ends.
#pragma once

#include "run_counter.h"
#include "run_state.h"

namespace qx {

// What one tick did: a step made, and whether the run ended with it.
struct TickOutcome {
    bool stepped = false;
    bool ended = false;
};

class ExperimentRun {
  public:
    explicit ExperimentRun(int cap) : counter_(cap) {}

    // Idle -> a new run of `length` steps; running -> idle.
    void toggle(int length) {
        running_ = !running_;
        if (running_)
            counter_.start(length); // refused at the cap: the next tick ends the run
        else
            counter_.stop();
    }
    // One timer tick: counts a step and calls `oneStep` for it; the run ends after its
    // last step, or, at the cap, instead of a step.
    template <class Step> TickOutcome tick(Step&& oneStep) {
        if (!running_) return {};
        if (counter_.atCap()) {
            toggle(0);
            return {false, true};
        }
        counter_.step();
        oneStep();
        const bool last = counter_.done() >= counter_.length();
        if (last) toggle(0);
        return {true, last};
    }
    // A single step asked for outside the timer; refused (false) at the cap.
    bool countOne() { return counter_.countOne(); }
    // No steps counted; an idle experiment.
    void clear() {
        counter_.clear();
        running_ = false;
    }

    RunState state() const { return running_ ? RunState::Running : RunState::Ready; }
    bool running() const { return running_; }
    int total() const { return counter_.total(); } // steps since the last clear
    int done() const { return counter_.done(); }   // steps of the current run

  private:
    RunCounter counter_;
    bool running_ = false;
};

} // namespace qx
