// The board as a resistive network: resistances from the codes, the Kirchhoff equation
// set with the batteries eliminated (PrepareSimulation), and its solution with the
// short-circuit rule, battery currents and the values the window shows (SolveCircuit).
#pragma once

#include "sims/circuits/circuits_board.h"

#include <array>
#include <vector>

namespace qx {

// What one solution gives the window. Arrays by position are indexed 1..9, by branch
// 1..5, by bottom-rail piece 1..4 (piece j lies between branches j and j+1).
struct CircuitSolution {
    std::array<float, 10> voltage{};      // element voltage, V (top minus bottom, left minus right)
    std::array<float, 10> current{};      // element current, A, after the display rules
    std::array<float, 6> branchVoltage{}; // shown above branch j, V (0 when nothing flows)
    std::array<bool, 10> marked{};        // carries current (a lamp: lit)
    std::array<int, 10> shade{};          // lit lamp's grey 190..255; 0 for a dark lamp
    std::array<float, 5> railCurrent{};   // bottom-rail piece current, A
    std::array<bool, 5> railMarked{};
    bool shortCircuit = false; // some non-battery element carries more than 10 A
    bool singular = false;     // the equations had no solution: everything shows zero
};

class CircuitEquations {
  public:
    // PrepareSimulation: resistances from the codes and the equation set with every
    // battery eliminated, in position order.
    void prepare(const circuit::Grid& grid);
    // A lamp or switch changed while simulating: its new resistance.
    void setResistance(int position, float ohms);
    float resistance(int position) const {
        return elemResistance_[static_cast<std::size_t>(position)];
    }
    int batteryCount() const { return static_cast<int>(batteries_.size()); }
    // SolveCircuit with the current resistances; `grid` gives the codes for the marks.
    CircuitSolution solve(const circuit::Grid& grid) const;

  private:
    struct Battery {
        int position = 0;
        float voltage = 0;           // known voltage, V
        std::vector<float> recovery; // current = sum of recovery[c] * current of map[c]
        std::vector<int> map;        // column -> position when it was eliminated
    };
    using Row = std::vector<float>;

    std::array<float, 10> elemResistance_{}; // ohm, 0 for a battery
    std::vector<Battery> batteries_;
    std::vector<Row> meshRows_;    // voltage law, one per mesh, on the column unknowns
    std::vector<float> meshRhs_;   // right-hand sides, V
    std::vector<Row> currentRows_; // current law, one per remaining top node
    std::vector<int> map_;         // column -> position
    bool unsolvable_ = false;      // a battery no current-law row could eliminate
};

// Lamp brightness: the grey level of a lamp carrying `amps` (above the threshold).
int lampShade(float amps);

} // namespace qx
