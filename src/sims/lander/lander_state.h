// The flight state of the lander and the picture sizes it is measured in: whole pixels
// of the lunar surface picture, velocities in pixels per half-second step.
#pragma once

#include "run_state.h"

#include <cstdint>

namespace qx {

// Sizes read from the window's pictures (pixels). The defaults are the shipped artwork
// and a viewer of 239 x 339 inner pixels.
struct LanderGeometry {
    int backgroundWidth = 640; // lunar surface picture, px
    int backgroundHeight = 700;
    int landerWidth = 105; // lander sprite, px
    int landerHeight = 115;
    int padWidth = 143; // landing pad sprite, px
    int padHeight = 64;
    int viewerWidth = 239; // inner size of the viewer, px
    int viewerHeight = 339;
};

// How the last flight ended, shown from its touchdown until the next Start.
enum class LanderOutcome {
    None,    // no flight yet, one in the air, or one the user stopped
    Landed,  // touched down slowly enough: "Landed"
    Crashed, // touched down too fast: "Crash!!"
};

// Everything Start resets. Types follow the flight rules: 16-bit pixel positions,
// single-precision velocities and time.
struct LanderState {
    float simTime = 0;        // elapsed flight time, s (+0.5 per step)
    std::int16_t landerX = 0; // lander sprite top-left x, px from the surface's left
    std::int16_t landerY = 0; // lander sprite top-left y, px from the surface's top
    float velX = 0;           // px per step, positive to the right
    float velY = 0;           // px per step, positive downwards (falling)
    std::int16_t fuel = 0;    // fuel units left; the Advanced leak may take it below 0
    std::int16_t padX = 0;    // pad sprite top-left, px
    std::int16_t padY = 0;
    std::int16_t viewLeft = 0; // top-left of the surface part shown in the viewer, px
    std::int16_t viewTop = 0;
    std::int16_t trajStartX = 0; // reference line start: negated first lateral offset, px
    std::int16_t trajStartY = 0; // and first altitude, px
    bool firedLeft = false;      // a burst since the last drawn frame (flame to draw)
    bool firedRight = false;
    bool firedUp = false;
    bool padPlaced = false;                      // a flight has placed the pad (the view shows it)
    LanderOutcome outcome = LanderOutcome::None; // the last touchdown's, until the next Start
    RunState run = RunState::Ready;              // Ready (idle), Running (flying) or Paused

    bool operator==(const LanderState&) const = default;
};

// One line of the flight record: the values the panel showed after a step (or at the
// start), in the model's own units.
struct LanderRecordRow {
    float time = 0;        // s
    int altitude = 0;      // px
    int lateralOffset = 0; // px, positive while the pad is to the right
    float velX = 0;        // px per step, positive to the right
    float velY = 0;        // px per step, positive downwards
    int fuelPercent = 0;   // the gauge, 0..100
};

} // namespace qx
