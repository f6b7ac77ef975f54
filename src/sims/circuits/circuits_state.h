// What the circuit model shows its window: the board, the mode, the element palette,
// the solution with its label texts, and the effects (sounds) it asks for.
#pragma once

#include "effects.h"
#include "run_state.h"
#include "sims/circuits/circuits_board.h"
#include "sims/circuits/circuits_solver.h"

#include <array>
#include <string>
#include <variant>

namespace qx {

// Palette buttons (cmdElement index).
enum CircuitElementButton {
    kButtonBatteryA = 0, // positive end up (upright) or right (top)
    kButtonBatteryB = 1, // positive end down (upright) or left (top)
    kButtonLamp = 2,
    kButtonSwitch = 3,
    kButtonWire = 4,
};

struct CircuitsState {
    // Ready while building the circuit, Running while the simulation is shown.
    RunState run = RunState::Ready;
    circuit::Grid grid{}; // element codes of positions 1..9
    int batteryCount = 0;
    int lampCount = 0;
    int switchCount = 0;
    int currentPosition = 1; // the position last clicked (1..9)

    // The element palette, shown next to `currentPosition` in build mode.
    bool paletteVisible = false;
    bool paletteUpright = true;          // upright pictures (else the top ones)
    std::array<bool, 5> buttonEnabled{}; // cmdElement 0..4

    // Simulation mode.
    std::array<std::string, 5> voltText{}; // lblVolt 0..4, "0.#0 V"
    bool shortNoticeVisible = false;       // lblShort
    // A click while simulating on what does not toggle (its "uh-oh" seen): until the next
    // click on the board.
    bool refusalNoticeVisible = false; // lblRefused
    CircuitSolution solution;          // marks and shades to draw

    bool buildMode() const { return run != RunState::Running; }
};

using CircuitsEffect = std::variant<fx::PlaySound>;

} // namespace qx
