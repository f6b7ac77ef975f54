// The Circuits board in use: building it through the element palette, simulating it,
// toggling lamps and switches while simulating, stopping and clearing. The board in
// use is the settings: every change to it is one to keep.
#pragma once

#include "sims/circuits/circuits_settings.h"
#include "sims/circuits/circuits_solver.h"
#include "sims/circuits/circuits_state.h"

#include <vector>

namespace qx {

class CircuitsModel {
  public:
    using Settings = CircuitsSettings;
    using State = CircuitsState;
    using Effect = CircuitsEffect;

    static constexpr const char* kDingSound = "ding.wav";
    static constexpr const char* kUhOhSound = "uhoh.wav";

    // Starts building on the stored board (already loaded: no unknown codes).
    explicit CircuitsModel(const CircuitsSettings& settings);

    // A mouse press on the board at board units (x 0..319, y 0..120).
    void clickBoard(double x, double y);
    // Palette button 0..4 for the position last clicked; ignored when disabled or hidden.
    void chooseElement(int button);
    // Delete: closes the palette (the position was emptied by the click).
    void hidePalette();
    // Simulate Circuit: from build mode only.
    void simulate();
    // Stop: back to build mode with burnt lamps repaired and switches reopened. False
    // when already building (Exit then closes the window).
    bool stop();
    // Clear Circuit after the user said Yes: every position empty (build mode only).
    void clearCircuit();

    const CircuitsState& state() const { return state_; }
    // The board as it stands, burnt lamps and closed switches too while simulating.
    CircuitsSettings settings() const { return {state_.grid}; }
    std::vector<CircuitsEffect> takeEffects() { return effects_.take(); }

  private:
    void recount();
    void updatePaletteButtons();
    void solveCircuit();
    void toggleElement(int position);
    std::int16_t& code(int position) { return state_.grid[static_cast<std::size_t>(position)]; }
    void play(const char* file);

    CircuitsState state_;
    CircuitEquations equations_;
    EffectQueue<CircuitsEffect> effects_;
};

} // namespace qx
