// The rocket flight and its control: parameter changes with the mass range that follows
// the thrust, launch and stop, the 50 ms animation tick with its sounds and plot
// segments, the record of the flight as flown, and its replay from the formulas.
#pragma once

#include "sims/rocketry/rocket_state.h"

#include <vector>

namespace qx {

class RocketModel {
  public:
    using Settings = RocketSettings;
    using State = RocketState;
    using Effect = RocketEffect;

    static constexpr float kDt = 0.05f; // simulated time per tick, s
    static constexpr int kTickMs = 50;  // timer interval, round(dt x 1000), ms
    static constexpr const char* kMotorSound = "rocket.wav";
    static constexpr const char* kChuteSound = "xpoof.wav";
    static constexpr const char* kLandingSound = "tada.wav";

    // The window opens on these settings: the results computed once every parameter is
    // in place.
    explicit RocketModel(const RocketSettings& settings);

    // Parameter handlers; each recomputes the results, also during a flight, which
    // goes on with them.
    void setThrustPos(int position); // moves the mass into the thrust's range
    void setBurnPos(int position);
    void setMassPos(int position); // pulled into the mass bar's range
    void setChute(bool fitted);
    void setUnits(int units);

    // The launch button: launches when idle, stops the flight when flying.
    void launchOrStop();
    // One animation tick of kDt.
    void timerTick();

    // The last flight replayed from t = 0 in steps of kDt up to the time it reached (to
    // touchdown when it landed), by the formulas with the parameters it ended with and in
    // silence: the launch point and one point a step. The state is left as it is.
    std::vector<FlightPoint> replay();
    // The time the replay runs to, s.
    float timeReached() const;

    bool flying() const { return state_.run == RunState::Running; }
    const RocketState& state() const { return state_; }
    const RocketSettings& settings() const { return state_.settings; }
    std::vector<RocketEffect> takeEffects() { return effects_.take(); }

  private:
    void setUpParameters(); // each bar and option through its handler, then the results
    void computeFlight();
    void resetFlight();
    void stop();
    void advance();
    void sound(const char* file); // played asynchronously
    void post(RocketEffect effect);

    RocketState state_;
    EffectQueue<RocketEffect> effects_;
};

} // namespace qx
