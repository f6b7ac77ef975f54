// The Circuits board in use: building it through the element palette, simulating it,
// toggling lamps and switches while simulating, stopping and clearing. The board lives
// in the settings store and every change is written there at once.
#pragma once

#include "sims/circuits/circuits_solver.h"
#include "sims/circuits/circuits_state.h"

#include <vector>

namespace qx {

struct SettingsStore;

class CircuitsModel {
  public:
    static constexpr const char* kDingSound = "ding.wav";
    static constexpr const char* kUhOhSound = "uhoh.wav";

    // Loads the board from `store` (codes outside the table become empty) and keeps
    // writing it back there.
    explicit CircuitsModel(SettingsStore& store);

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
    std::vector<CircuitsEffect> takeEffects() { return effects_.take(); }

  private:
    void recount();
    void updatePaletteButtons();
    void solveCircuit();
    void toggleElement(int position);
    void store();
    std::int16_t& code(int position) { return state_.grid[static_cast<std::size_t>(position)]; }
    void play(const char* file);

    SettingsStore& store_;
    CircuitsState state_;
    CircuitEquations equations_;
    EffectQueue<CircuitsEffect> effects_;
};

} // namespace qx
