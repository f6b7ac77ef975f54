// The Probability window's commands, passed to the experiment of the page they name.
#include "sims/probability/probability_model.h"

#include <utility>

namespace qx {
namespace {

using Id = ProbabilityPageId;

// Coins and Dice share the default branch, as both are tally experiments.
int tickPeriodMs(Id page) {
    switch (page) {
    case Id::Marbles:
        return MarbleBoard::kTickPeriodMs;
    case Id::Toothpicks:
        return ToothpickDrop::kTickPeriodMs;
    default:
        return TallyExperiment<TallyState>::kTickPeriodMs;
    }
}

} // namespace

// The settings go through the same setters as later changes, so settings_ ends up holding the
// values the experiments accepted. The toothpick board starts at size 0 by 0 until
// setToothpickBoard() gives the real one.
ProbabilityModel::ProbabilityModel(const ProbabilitySettings& settings, RandomSource& random)
    : settings_(settings), coins_(random), marbles_(random), dice_(random), picks_(random, 0, 0) {
    setPerRun(Id::Coins, settings.flips);
    setPieceCount(Id::Coins, settings.coins);
    setPerRun(Id::Dice, settings.rolls);
    setPieceCount(Id::Dice, settings.dice);
    onPage(Id::Dice, [this] { dice_.randomFaces(); });
    setPickCount(settings.toothpicks);
}

// Out of line: GCC 12 takes the inlined move of a variant holding a string for a read
// of uninitialised memory (a false alarm that -Werror would turn into a failure).
[[gnu::noinline]] void ProbabilityModel::post(ProbabilityEffect effect) {
    effects_.post(std::move(effect));
}

// The count is read back from the experiment, so settings_ records what is in force even if that
// differs from n. Any page but Dice means Coins here, so passing Marbles or Toothpicks would
// change the coins.
void ProbabilityModel::setPieceCount(Id page, int n) {
    TallyModel& t = tally(page);
    onPage(page, [&t, n] { t.setPieceCount(n); });
    auto& stored = page == Id::Dice ? settings_.dice : settings_.coins;
    stored = static_cast<std::int16_t>(t.tallyState().pieces);
}

void ProbabilityModel::setPerRun(Id page, int count) {
    TallyModel& t = tally(page);
    onPage(page, [&t, count] { t.setPerRun(count); });
    // Rolls for the dice, flips for the coins, again as the experiment reports them.
    auto& stored = page == Id::Dice ? settings_.rolls : settings_.flips;
    stored = static_cast<std::int16_t>(t.tallyState().perRun);
}

void ProbabilityModel::setPickCount(int n) {
    onPage(Id::Toothpicks, [this, n] { picks_.setPickCount(n); });
    settings_.toothpicks = static_cast<std::int16_t>(picks_.pickCount());
}

void ProbabilityModel::setToothpickBoard(int width, int height) {
    onPage(Id::Toothpicks, [this, width, height] { picks_.setBoardSize(width, height); });
}

// Tally experiments name this command toggleRun, the other two toggle. The first overload is
// picked only because onExperiment() passes the base type TallyModel; a derived type would match
// the generic one better.
void ProbabilityModel::toggleRun(Id page) {
    onExperiment(page, Overloaded{[](TallyModel& t) { t.toggleRun(); },
                                  [](auto& experiment) { experiment.toggle(); }});
}

void ProbabilityModel::tick(Id page) {
    onExperiment(page, Overloaded{[this, page](TallyModel& t) {
                                      // Posted while the command runs, so this redraw is queued
                                      // ahead of the effects that onPage() collects from the
                                      // experiment afterwards. The false sets it apart from the
                                      // redraw after a plot reset, which carries true.
                                      if (t.tick()) post(PlotRedraw{page, false});
                                  },
                                  [](auto& experiment) { experiment.tick(); }});
}

void ProbabilityModel::clear(Id page) {
    onExperiment(page, [](auto& experiment) { experiment.clear(); });
}

// The window counts as running while at least one page runs, since each page has its own run.
ProbabilityState ProbabilityModel::state() const {
    const bool any =
        running(Id::Coins) || running(Id::Marbles) || running(Id::Dice) || running(Id::Toothpicks);
    return {any ? RunState::Running : RunState::Ready, coins_.state(), dice_.state(),
            marbles_.state(), picks_.state()};
}

const TallyModel& ProbabilityModel::tally(Id page) const {
    // The cast gives both branches the common base type. Every page other than Dice yields the
    // coins.
    return page == Id::Dice ? static_cast<const TallyModel&>(dice_) : coins_;
}

TallyModel& ProbabilityModel::tally(Id page) {
    return page == Id::Dice ? static_cast<TallyModel&>(dice_) : coins_;
}

bool ProbabilityModel::running(Id page) const {
    switch (page) {
    case Id::Marbles:
        return marbles_.running();
    case Id::Toothpicks:
        return picks_.running();
    default:
        return tally(page).tallyState().run == RunState::Running;
    }
}

// Finds the experiment behind the page and runs the command on it inside onPage(), so its effects
// and any timer change are passed on. The command must accept both the marble and toothpick types
// as well as TallyModel.
template <class Command> void ProbabilityModel::onExperiment(Id page, Command&& command) {
    switch (page) {
    case Id::Marbles:
        return onPage(page, [&] { command(marbles_); });
    case Id::Toothpicks:
        return onPage(page, [&] { command(picks_); });
    default:
        return onPage(page, [&] { command(tally(page)); });
    }
}

// Every command to an experiment should go through here, or its effects stay in its own queue and
// the page's timer is not adjusted. The run state is compared before and after the command, which
// also catches a run that ends by itself: on the 32nd marble the drawing effects come first, then
// PageRunEnded, then the timer change.
template <class Command> void ProbabilityModel::onPage(Id page, Command&& command) {
    const bool wasRunning = running(page);
    std::forward<Command>(command)();
    switch (page) {
    case Id::Marbles:
        forward(page, marbles_.takeEffects());
        break;
    case Id::Toothpicks:
        forward(page, picks_.takeEffects());
        break;
    default:
        forward(page, tally(page).takeEffects());
    }
    const bool isRunning = running(page);
    // Only a change of run state touches the timer, so an ordinary tick does not restart it.
    // Starting the marbles posts a period of 100 ms; stopping posts a default Timer.
    if (isRunning != wasRunning)
        post(PageTimer{page, isRunning ? fx::Timer{tickPeriodMs(page)} : fx::Timer{}});
}

// An experiment does not know its page, so RunEnded and PlotReset are turned into effects that
// name it. All others pass unchanged through the generic overload, so a new effect type must also
// be one that ProbabilityEffect can hold.
template <class E> void ProbabilityModel::forward(Id page, const std::vector<E>& effects) {
    for (const E& effect : effects)
        std::visit(Overloaded{[this, page](const RunEnded&) { post(PageRunEnded{page}); },
                              [this, page](const PlotReset&) {
                                  post(PlotRedraw{page, true});
                              },
                              [this](const auto& drawing) { post(drawing); }},
                   effect);
}

} // namespace qx
