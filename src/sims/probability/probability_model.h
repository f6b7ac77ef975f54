// The Probability window's model: the stored choices and the four experiments, one per
// page. Every page runs on a timer of its own, so several experiments may run at once;
// each page's timer ticks while its experiment runs. The pages change the choices only
// through the commands here, which keep them as the experiments took them.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/probability/coin_experiment.h"
#include "sims/probability/dice_experiment.h"
#include "sims/probability/marble_board.h"
#include "sims/probability/probability_settings.h"
#include "sims/probability/toothpick_drop.h"

#include <variant>
#include <vector>

namespace qx {

class RandomSource;

// The window's pages, in their order on the tab control.
enum class ProbabilityPageId { Coins = 0, Marbles = 1, Dice = 2, Toothpicks = 3 };

// A page's timer: ticking every `timer.periodMs` from now on, or stopped.
struct PageTimer {
    ProbabilityPageId page;
    fx::Timer timer;
    bool operator==(const PageTimer&) const = default;
};
// A page's run ended by itself (its last step, the cap, the 32nd marble).
struct PageRunEnded {
    ProbabilityPageId page;
    bool operator==(const PageRunEnded&) const = default;
};
// The coin or dice plot drawn again: rescaled first (a clear, a new number of pieces), or
// its curves alone (a trial).
struct PlotRedraw {
    ProbabilityPageId page;
    bool rescale = false;
    bool operator==(const PlotRedraw&) const = default;
};

// The marble board's sounds are the window's; its drawing and the toothpicks' are their
// pages'.
using ProbabilityEffect =
    std::variant<fx::PlaySound, PageTimer, PageRunEnded, PlotRedraw, DrawMarble, EraseMarble,
                 DrawBoard, DrawToothpick, ClearBoard>;

// Every page's snapshot, as its experiment holds it.
struct ProbabilityState {
    RunState run = RunState::Ready; // Running while any page's experiment runs
    const TallyState& coins;
    const DiceState& dice;
    const MarbleState& marbles;
    const ToothpickState& toothpicks;
};

class ProbabilityModel {
  public:
    using Settings = ProbabilitySettings;
    using State = ProbabilityState;
    using Effect = ProbabilityEffect;

    // What the window does when it opens, page by page: the coins' tosses per run and
    // number of coins, the same for the dice, which then show random faces, and the
    // toothpicks per run, all from the settings (already pulled into range).
    ProbabilityModel(const ProbabilitySettings& settings, RandomSource& random);

    // The coin or dice page's scroll bars (`page` Coins or Dice): the number of pieces
    // (pulled into 1..5; clears the totals) and the tosses or rolls per run (pulled into
    // 1..500), both stored.
    void setPieceCount(ProbabilityPageId page, int n);
    void setPerRun(ProbabilityPageId page, int count);
    // Toothpicks per run (pulled into 1..500), stored.
    void setPickCount(int n);
    // The toothpick board's size in pixels, once it is laid out: its lines follow it.
    void setToothpickBoard(int width, int height);

    // Any page: its start / pause button, one tick of its timer, its Clear button.
    void toggleRun(ProbabilityPageId page);
    void tick(ProbabilityPageId page);
    void clear(ProbabilityPageId page);

    ProbabilityState state() const;
    const ProbabilitySettings& settings() const { return settings_; }
    std::vector<ProbabilityEffect> takeEffects() { return effects_.take(); }

    const CoinExperiment& coins() const { return coins_; }
    const DiceExperiment& dice() const { return dice_; }
    const MarbleBoard& marbles() const { return marbles_; }
    const ToothpickDrop& toothpicks() const { return picks_; }
    // The dice experiment for the Dice page, the coin experiment for any other.
    const TallyModel& tally(ProbabilityPageId page) const;
    bool running(ProbabilityPageId page) const;

  private:
    TallyModel& tally(ProbabilityPageId page);
    // Runs `command` on the page's experiment, then takes its effects for the page and
    // starts or stops the page's timer if the experiment started or stopped running.
    template <class Command> void onPage(ProbabilityPageId page, Command&& command);
    // The same with `command` given the page's experiment: the marble board, the
    // toothpick drop, or the coin or dice experiment as a TallyModel.
    template <class Command> void onExperiment(ProbabilityPageId page, Command&& command);
    template <class E> void forward(ProbabilityPageId page, const std::vector<E>& effects);
    void post(ProbabilityEffect effect);

    ProbabilitySettings settings_;
    CoinExperiment coins_;
    MarbleBoard marbles_;
    DiceExperiment dice_;
    ToothpickDrop picks_;
    EffectQueue<ProbabilityEffect> effects_;
};

} // namespace qx
