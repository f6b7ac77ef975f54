// The rocket's commands, its animation tick and the replay.
#include "sims/rocketry/rocketry_model.h"

#include <algorithm>

namespace qx {

// Runs the rocket as a state plus a queue of effects for the window to carry out. The setters
// clamp a value into the settings and recompute the results, in flight as well, so the next tick
// follows the new ones. launchOrStop starts a flight, timerTick moves it on by kDt and records
// each point, and stop keeps the settings and results that replay later uses. The plot ranges are
// taken at launch and stay fixed until the next one.
PlotScales plotScales(const FlightDerived& d) {
    PlotScales s;
    s.timeEnd = d.landTime;
    s.forceTop = 1.1f * (d.thrust - d.weight);
    s.forceBottom = -1.1f * d.weight;
    s.speedTop = 1.1f * d.burnoutSpeed;
    // descentSpeed is negative and the fastest fall of the flight, so a larger factor moves the
    // bottom lower: -15 gives -18.
    s.speedBottom = 1.2f * d.descentSpeed;
    s.altitudeTop = 1.1f * d.maxAlt;
    s.altitudeBottom = 0;
    return s;
}

RocketModel::RocketModel(const RocketSettings& settings) {
    state_.settings = settings;
    state_.massMin = massMinimum(settings.thrust());
    state_.massMax = massMaximum(settings.thrust());
    state_.settings.massPos = std::clamp(settings.massPos, state_.massMin, state_.massMax);
    state_.derived =
        qx::computeFlight(settings.thrust(), settings.burnTime(), settings.mass(), settings.chute);
    state_.flight = launchPoint(state_.derived);
    setUpParameters();
}

void RocketModel::setUpParameters() {
    state_.loading = true;
    // The thrust goes first because it sets the range that setMassPos clamps to. While loading is
    // set these four setters skip computeFlight, which leaves a single computation to setUnits.
    setThrustPos(state_.settings.thrustPos);
    setBurnPos(state_.settings.burnPos);
    setMassPos(state_.settings.massPos);
    setChute(state_.settings.chute);
    state_.loading = false;
    setUnits(state_.settings.units); // the unit option's handler computes the flight
}

void RocketModel::computeFlight() {
    const RocketSettings& s = state_.settings;
    state_.derived = qx::computeFlight(s.thrust(), s.burnTime(), s.mass(), s.chute);
    post(FocusLaunch{});
}

void RocketModel::setThrustPos(int position) {
    RocketSettings& s = state_.settings;
    s.thrustPos = std::clamp(position, kThrustMin, kThrustMax);
    state_.massMin = massMinimum(s.thrust());
    state_.massMax = massMaximum(s.thrust());
    // A new thrust can push the mass along: at 10 N the minimum is 204 g, so a mass of 100 g
    // becomes 204 g.
    s.massPos = std::clamp(s.massPos, state_.massMin, state_.massMax);
    if (!state_.loading) computeFlight();
}

void RocketModel::setBurnPos(int position) {
    state_.settings.burnPos = std::clamp(position, kBurnMin, kBurnMax);
    if (!state_.loading) computeFlight();
}

void RocketModel::setMassPos(int position) {
    state_.settings.massPos = std::clamp(position, state_.massMin, state_.massMax);
    if (!state_.loading) computeFlight();
}

void RocketModel::setChute(bool fitted) {
    state_.settings.chute = fitted;
    if (!state_.loading) computeFlight();
}

void RocketModel::setUnits(int units) {
    state_.settings.units = std::clamp(units, 0, 1);
    computeFlight();
}

void RocketModel::launchOrStop() {
    if (flying()) {
        stop();
        return;
    }
    computeFlight();
    state_.run = RunState::Running;
    post(fx::Timer{kTickMs});
    // The ranges need the fresh results, and resetFlight needs the ranges, since it sends them
    // with ClearPlots.
    state_.scales = plotScales(state_.derived);
    resetFlight();
    sound(kMotorSound);
}

void RocketModel::stop() {
    state_.run = RunState::Done;
    post(fx::Timer{});
    // Both the button and touchdown end a flight here, so these copies hold the final values in
    // either case.
    state_.flownSettings = state_.settings;
    state_.flownDerived = state_.derived;
}

void RocketModel::resetFlight() {
    state_.landed = false;
    state_.pictureAltitude = 0;
    state_.chuteShown = false;
    state_.smokeShown = true;
    state_.flight = launchPoint(state_.derived);
    state_.flown.assign(1, state_.flight);
    // Room for the launch point, the whole ticks and the last partial one; a flight lengthened by
    // a bar on the way can still make the vector grow.
    state_.flown.reserve(static_cast<std::size_t>(state_.derived.landTime / kDt) + 2);
    post(ClearPlots{state_.scales});
}

void RocketModel::advance() {
    const FlightEvents ev = advanceState(state_.derived, state_.flight);
    if (ev.burnout) {
        state_.smokeShown = false;
        post(fx::StopSound{});
    }
    // falling is reported on every tick of the free fall; chuteShown limits the sound to the
    // first.
    if (ev.falling && !state_.chuteShown && state_.settings.chute) {
        sound(kChuteSound);
        state_.chuteShown = true;
    }
    if (ev.landed) {
        sound(kLandingSound);
        // timerTick plots a point before moving it, so the touchdown point would miss the plots if
        // it were not sent here.
        post(PlotTo{state_.flight});
        state_.landed = true;
    }
}

void RocketModel::timerTick() {
    if (!flying()) return;
    post(PlotTo{state_.flight});
    state_.flight.time += kDt;
    advance();
    state_.flown.push_back(state_.flight);
    state_.pictureAltitude = state_.flight.altitude;
    state_.pictureMaxAlt = state_.derived.maxAlt;
    // advanceState sets the time to exactly landTime at touchdown, so this test also holds when
    // the step went past it.
    if (state_.flight.time >= state_.derived.landTime) {
        state_.pictureAltitude = 0;
        state_.chuteShown = false;
        stop();
    }
}

void RocketModel::post(RocketEffect effect) {
    effects_.post(std::move(effect));
}

void RocketModel::sound(const char* file) {
    post(fx::PlaySound{file, fx::SoundMode::Asynchronous});
}

float RocketModel::timeReached() const {
    return state_.landed ? state_.flownDerived.landTime : state_.flight.time;
}

std::vector<FlightPoint> RocketModel::replay() {
    state_.replaying = true;
    // With what it was flown with: the bars may have moved since.
    const FlightDerived& d = state_.flownDerived;
    const float reached = timeReached();
    FlightPoint p = launchPoint(d);
    std::vector<FlightPoint> points{p};
    points.reserve(static_cast<std::size_t>(reached / kDt) + 2);
    // Adds kDt from zero just as the ticks did, so a stopped flight ends at the same time again.
    // The kept results apply to the whole replay: if a bar moved in flight, the curve is the one
    // for the final values.
    while (p.time < reached) {
        p.time += kDt;
        const bool landed = advanceState(d, p).landed;
        points.push_back(p);
        if (landed) break;
    }
    state_.replaying = false;
    return points;
}

} // namespace qx
