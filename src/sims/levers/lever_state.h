// What the Levers window shows: the topic, the bench mode, the lever and its motion,
// the scroll-bar positions and the lesson screen; and the effects the model asks for.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/levers/lever_geometry.h"
#include "sims/levers/lever_settings.h"

#include <string>
#include <variant>

namespace qx {

enum class LeverTopic { Menu, Learn, Work };
enum class BenchMode { Change, Apply };

struct LeverState {
    LeverTopic topic = LeverTopic::Menu;
    BenchMode mode = BenchMode::Change;
    LeverSettings lever;   // the lever shown (the lesson's own during the lesson)
    int leverClass = 1;    // 1, 2 or 3
    std::string className; // "1st", "2nd" or "3rd"
    LeverXs xs;            // x of fulcrum, load and effort, units
    LeverPoints points;    // shape points last drawn (rotated), units
    bool loadBoxShown = true;
    float effortForce = 0;            // applied effort, 0..200
    float tiltAngle = 0;              // beam angle, radians, positive = left end down
    float tiltRate = 0;               // angular velocity, radians per second
    float tiltInertia = 1;            // load x D Load squared, at least 1
    float tiltMin = -lever::kMaxTilt; // radians
    float tiltMax = lever::kMaxTilt;  // radians
    int lastDegrees = 0;              // whole degrees at the last redraw
    RunState run = RunState::Ready;   // Running: the motion timer runs (effort mode)
    float motionTime = 0;             // s since the effort mode was entered
    int lessonScreen = 1;             // 1..7
    // Scroll bars: positions along the beam in tenths of a lever unit (0..100), the
    // load and the effort (0..200).
    int fulcrumBar = 50, effortBar = 0, loadBar = 100, loadWeightBar = 10, effortForceBar = 0;
};

// The bench at one motion step, as recorded for the data table.
struct LeverSample {
    float time = 0;        // s since the effort mode was entered
    float effortForce = 0; // applied effort, 0..200
    float tiltAngle = 0;   // beam angle, radians, positive = left end down
};

namespace fx {

// A topic began: black background, its tool buttons (the bench or the lesson follow).
struct TopicStarted {
    LeverTopic topic = LeverTopic::Menu;
    bool operator==(const TopicStarted&) const = default;
};
// Back to the topic menu.
struct TopicEnded {
    bool operator==(const TopicEnded&) const = default;
};
// The change mode: the scene, the lever level and the dimension set.
struct BenchDrawn {
    bool operator==(const BenchDrawn&) const = default;
};
// A position or the load changed in the change mode: the upper part of the scene
// redrawn with the lever and the dimension set.
struct BenchRedrawn {
    bool operator==(const BenchRedrawn&) const = default;
};
// The effort mode: the dimension set removed (the lever follows in a LeverMoved).
struct DimensionsRemoved {
    bool operator==(const DimensionsRemoved&) const = default;
};
// The beam, load box and effort arrow erased at `from` and drawn at `to`.
struct LeverMoved {
    LeverPoints from;
    LeverPoints to;
    bool operator==(const LeverMoved&) const = default;
};
// A lesson screen to draw; `clearText` when paging (the text area is cleared first).
struct LessonScreenShown {
    int screen = 1;
    bool clearText = false;
    bool operator==(const LessonScreenShown&) const = default;
};

} // namespace fx

using LeverEffect =
    std::variant<fx::PlaySound, fx::TopicStarted, fx::TopicEnded, fx::BenchDrawn, fx::BenchRedrawn,
                 fx::DimensionsRemoved, fx::LeverMoved, fx::LessonScreenShown, fx::Timer>;

} // namespace qx
