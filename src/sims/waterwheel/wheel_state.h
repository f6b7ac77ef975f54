// What the wheel model shows its window: the snapshot of the wheel, its cans and the
// stream, and the effects of a command (sounds, wheel frames, strip-chart steps, the run
// timer).
#pragma once

#include "sims/waterwheel/wheel_rows.h"

#include "effects.h"
#include "run_state.h"

#include <array>
#include <variant>

namespace qx {

struct WheelCan {
    float x = 0;         // canX, hanging point right of the axle, cm
    float y = 0;         // canY, hanging point above the axle, cm
    float level = 0;     // water depth, cm (0..H)
    float waterMass = 0; // g
    float prevX = 0;     // hanging point when last drawn, cm
    float prevY = 0;
    float prevLevel = 0; // level when last charted, cm
};

struct WheelState {
    RunState run = RunState::Ready; // Ready (idle) or Running
    int units = 1;                  // 0 US, 1 Metric, for the flow label
    int cans = 2;                   // N
    // Derived quantities.
    float stickLength = 0;  // L, cm
    float canHeight = 0;    // H, cm
    float canMass = 0;      // mc, empty can, g
    float stickInertia = 0; // g cm^2
    float wheelRadius = 0;  // R, cm
    float canRadius = 0;    // r, cm
    float canArea = 0;      // A, cm^2
    float dampCoef = 0;     // b, g cm^2/s per rad/s
    float drainCoef = 0;    // c, g/s per sqrt(cm)
    float maxFlow = 0;      // g/s
    float flowStep = 0;     // g/s per step of the flow control
    // Motion.
    float wheelAngle = 0; // degrees, -180..180, of can 1
    float wheelSpeed = 0; // degrees per second
    float wheelTime = 0;  // simulated seconds since Start
    int flowSetting = 0;  // 0..20
    float flow = 0;       // g/s
    std::array<WheelCan, kWheelMaxCans> can{};
    float prevSpeed = 0;  // speed last charted, degrees per second (limited)
    float prevHeight = 0; // height of can 1 last charted, cm

    int flowPercent() const { return 100 * flowSetting / 20; }
};

// One strip-chart step as recorded for the data table: what the three charts plot.
struct WheelSample {
    float time = 0;   // simulated seconds since Start
    float speed = 0;  // wheel speed, degrees per second (not limited to the chart's edges)
    float height = 0; // height of can 1's hanging point above the axle, cm
    std::array<float, kWheelMaxCans> level{}; // water depth of each can, cm
};

// The wheel at one moment, for one frame: hanging points and levels of the cans.
struct DrawWheel {
    struct Can {
        float x = 0, y = 0; // cm
        float level = 0;    // cm
        bool operator==(const Can&) const = default;
    };
    int cans = 0;
    std::array<Can, kWheelMaxCans> can{};
    bool operator==(const DrawWheel&) const = default;
};

// One strip-chart step: each chart scrolls a pixel and joins the previous value to the new.
struct ChartStep {
    float prevSpeed = 0, speed = 0;   // degrees per second, limited to +-210
    float prevHeight = 0, height = 0; // height of can 1 above the axle, cm
    int cans = 0;
    std::array<float, kWheelMaxCans> prevLevel{}, level{}; // cm
    bool operator==(const ChartStep&) const = default;
};

// The three charts cleared.
struct ClearCharts {
    bool operator==(const ClearCharts&) const = default;
};
// The speed chart's zero line drawn across its whole width.
struct DrawZeroLine {
    bool operator==(const DrawZeroLine&) const = default;
};
using WheelEffect =
    std::variant<DrawWheel, ChartStep, ClearCharts, DrawZeroLine, fx::Timer, fx::PlaySound>;

} // namespace qx
