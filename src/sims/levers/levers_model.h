// The lever bench and lesson behind the Levers window: the topic chosen, the five scroll
// bars turned into positions and forces, the change and effort modes, the damped,
// spring-restored rotation stepped every 0.2 s, and the paging of the lesson.
#pragma once

#include "sims/levers/lever_state.h"

#include <deque>
#include <vector>

namespace qx {

// The rounding a dimension label applies: tenths, the integer part of |v| x 10 + k.
inline constexpr float kLabelFine = 0.005f; // effort distance and fulcrum position
inline constexpr float kLabelLoad = 0.05f;  // load distance
float labelRounded(float value, float k);

class LeverModel {
  public:
    using Settings = LeverSettings;
    using State = LeverState;
    using Effect = LeverEffect;

    static constexpr const char* kMoveSound = "move.wav";

    // The bench opens on the user's stored lever: scroll bars set from it, classified.
    explicit LeverModel(const LeverSettings& settings);

    // Topic 1 "Learn About Levers", 2 "Work With Levers"; from the topic menu only.
    void chooseTopic(int topic);
    // The Stop tool button: back to the topic menu (after a lesson, the user's lever back).
    void stop();

    // The bench's scroll bars (positions 0..100 in tenths along the beam; load and
    // effort 0..200). Positions and load act in the change mode only.
    void moveFulcrum(int value);
    void moveEffort(int value);
    void moveLoad(int value);
    void changeLoad(int value);
    void applyEffort(int value);
    // The options button: change mode <-> effort mode.
    void toggleBenchMode();
    // One motion step (the effort mode's timer).
    void step();

    // Lesson paging; Next past the last screen ends the lesson.
    void nextScreen();
    void previousScreen();

    // Motion steps kept for the data table: the last hour at five steps a second.
    static constexpr std::size_t kRecordCap = 18000;

    const LeverState& state() const { return state_; }
    // The effort mode's steps since it was entered, oldest first, its start included;
    // empty until the effort is first applied.
    const std::deque<LeverSample>& record() const { return record_; }
    std::vector<LeverEffect> takeEffects() { return effects_.take(); }
    // The user's own lever, as the settings store keeps it (never the lesson's).
    const LeverSettings& settings() const { return bench_; }

  private:
    void setLever(const LeverSettings& lever);
    void classify();
    void placeLevel();
    void roundToLabels();
    void enterChangeMode();
    void enterApplyMode();
    void showScreen(int screen, bool clearText);
    void benchChanged();
    bool changing() const;
    bool moving() const { return state_.run == RunState::Running; }
    void startMotion();
    void stopMotion();

    void recordStep();

    LeverState state_;
    LeverSettings bench_;
    std::deque<LeverSample> record_;
    EffectQueue<LeverEffect> effects_;
};

} // namespace qx
