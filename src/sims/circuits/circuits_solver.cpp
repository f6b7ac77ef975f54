// Kirchhoff's laws on the ladder board: four mesh rows on the element voltages, five
// top-node rows on the currents, batteries eliminated one by one with a recovery row
// that gives their current back, then Ohm's law and the display rules.
#include "sims/circuits/circuits_solver.h"

#include "format.h"
#include "sims/circuits/circuits_linear.h"

#include <algorithm>
#include <cmath>

namespace qx {

using namespace circuit;

namespace {

// Voltage law, one row per mesh: the loop through branches j and j+1 and top segment j.
constexpr float kMesh[4][9] = {
    {-1, 1, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, -1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, -1, 1, 1, 0, 0},
    {0, 0, 0, 0, 0, 0, -1, 1, 1},
};
// Current law, one row per top node T1..T5.
constexpr float kNode[5][9] = {
    {1, 1, 0, 0, 0, 0, 0, 0, 0},   {0, 1, -1, -1, 0, 0, 0, 0, 0}, {0, 0, 0, 1, -1, -1, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, -1, -1, 0}, {0, 0, 0, 0, 0, 0, 0, 1, -1},
};

float resistanceOf(int code) {
    switch (code) {
    case kBatteryUp:
    case kBatteryDown:
        return 0;
    case kLamp:
        return LampResistance;
    case kClosedSwitch:
    case kWire:
        return WireResistance;
    default: // burnt lamp, open switch, empty, and any code outside the table
        return OpenResistance;
    }
}

// The rule for wires: current counts when above the threshold, or during a short
// circuit only when above the short-circuit limit.
bool wireCarries(float amps, bool shortCircuit) {
    const float a = std::fabs(amps);
    return shortCircuit ? a > kShortCircuitCurrent : a > CurrentThreshold;
}

} // namespace

int lampShade(float amps) {
    const float s = 190.0f + (std::fabs(amps) - CurrentThreshold) * 65.0f /
                                 (kFullBrightnessCurrent - CurrentThreshold);
    return std::min(255, static_cast<int>(roundHalfEven(s)));
}

void CircuitEquations::prepare(const Grid& grid) {
    batteries_.clear();
    for (int k = 1; k <= kPositions; ++k) {
        const int code = grid[static_cast<std::size_t>(k)];
        elemResistance_[static_cast<std::size_t>(k)] = resistanceOf(code);
        if (isBattery(code)) {
            Battery b;
            b.position = k;
            const auto index = static_cast<float>(batteries_.size());
            const float sign = code > 0 ? 1.0f : -1.0f;
            b.voltage = sign * (kBatteryVoltage - index * kBatteryOffset);
            batteries_.push_back(b);
        }
    }
    meshRows_.assign(4, Row(9));
    meshRhs_.assign(4, 0.0f);
    for (std::size_t m = 0; m < 4; ++m)
        std::copy(std::begin(kMesh[m]), std::end(kMesh[m]), meshRows_[m].begin());
    currentRows_.assign(5, Row(9));
    for (std::size_t r = 0; r < 5; ++r)
        std::copy(std::begin(kNode[r]), std::end(kNode[r]), currentRows_[r].begin());
    map_.resize(9);
    for (int c = 0; c < 9; ++c)
        map_[static_cast<std::size_t>(c)] = c + 1;
    unsolvable_ = false;

    for (Battery& bat : batteries_) {
        const auto col = std::find(map_.begin(), map_.end(), bat.position) - map_.begin();
        const auto c = static_cast<std::size_t>(col);
        const auto rowIt = std::find_if(currentRows_.begin(), currentRows_.end(),
                                        [c](const Row& row) { return row[c] != 0.0f; });
        if (rowIt == currentRows_.end()) {
            // Only a hand-edited board gets here (more batteries than the palette
            // allows, joined so that no node row holds this one): nothing is solved.
            unsolvable_ = true;
            return;
        }
        const Row copy = *rowIt;
        const float p = copy[c];
        bat.map = map_;
        for (Row& row : currentRows_) {
            if (row[c] == 0.0f) continue;
            const auto f = static_cast<float>(roundHalfEven(p / row[c]));
            for (std::size_t j = 0; j < row.size(); ++j)
                row[j] -= f * copy[j];
        }
        bat.recovery = copy;
        for (float& e : bat.recovery)
            e = -(e / p);
        bat.recovery[c] = 0.0f;
        currentRows_.erase(rowIt);
        for (std::size_t m = 0; m < meshRows_.size(); ++m)
            meshRhs_[m] -= meshRows_[m][c] * bat.voltage;
        for (Row& row : meshRows_)
            row.erase(row.begin() + col);
        for (Row& row : currentRows_)
            row.erase(row.begin() + col);
        map_.erase(map_.begin() + col);
    }
}

void CircuitEquations::setResistance(int position, float ohms) {
    if (position >= 1 && position <= kPositions)
        elemResistance_[static_cast<std::size_t>(position)] = ohms;
}

CircuitSolution CircuitEquations::solve(const Grid& grid) const {
    CircuitSolution s;
    auto at = [](auto& array, int k) -> auto& {
        return array[static_cast<std::size_t>(k)];
    };

    // 1-3: the square system, its solution, voltages to their elements.
    const std::size_t n = map_.size();
    std::vector<std::vector<float>> a;
    std::vector<float> rhs;
    for (std::size_t m = 0; m < meshRows_.size(); ++m) {
        a.push_back(meshRows_[m]);
        rhs.push_back(meshRhs_[m]);
    }
    for (const Row& row : currentRows_) {
        Row eq(row.size());
        for (std::size_t c = 0; c < row.size(); ++c)
            eq[c] = row[c] / at(elemResistance_, map_[c]);
        a.push_back(eq);
        rhs.push_back(0.0f);
    }
    LinearSolution x;
    if (unsolvable_ || a.size() != n) {
        x.x.assign(n, 0.0f);
        x.singular = true;
    } else {
        x = InvertAndSolve(a, rhs);
    }
    s.singular = x.singular;
    for (std::size_t c = 0; c < n; ++c)
        at(s.voltage, map_[c]) = x.x[c];
    for (const Battery& b : batteries_)
        at(s.voltage, b.position) = b.voltage;

    // 4: Ohm's law, the short-circuit rule and the threshold.
    auto batteryAt = [&grid](int k) { return isBattery(grid[static_cast<std::size_t>(k)]); };
    for (int k = 1; k <= kPositions; ++k) {
        if (batteryAt(k)) continue;
        float i = at(s.voltage, k) / at(elemResistance_, k);
        if (std::fabs(i) > kShortCircuitCurrent) s.shortCircuit = true;
        if (std::fabs(i) < CurrentThreshold) i = 0.0f;
        at(s.current, k) = i;
    }

    // 5: battery currents, the last first (an earlier one's row may need a later one).
    if (!unsolvable_) {
        for (auto b = batteries_.rbegin(); b != batteries_.rend(); ++b) {
            float sum = 0.0f;
            for (std::size_t c = 0; c < b->recovery.size(); ++c)
                sum += b->recovery[c] * at(s.current, b->map[c]);
            at(s.current, b->position) = sum;
        }
    }

    // 6: branch voltages, zero where nothing flows through the branch or beside it.
    for (int j = 1; j <= kBranches; ++j) {
        const int up = 2 * j - 1;
        bool flows = at(s.current, up) != 0.0f;
        if (j > 1 && at(s.current, up - 1) != 0.0f) flows = true;
        if (j < kBranches && at(s.current, up + 1) != 0.0f) flows = true;
        at(s.branchVoltage, j) = flows ? at(s.voltage, up) : 0.0f;
    }

    // 8: marks and lamp shades.
    for (int k = 1; k <= kPositions; ++k) {
        const int code = grid[static_cast<std::size_t>(k)];
        float& i = at(s.current, k);
        if (isBattery(code)) {
            at(s.marked, k) = std::fabs(i) > CurrentThreshold;
        } else if (code == kLamp) {
            if (std::fabs(i) > CurrentThreshold && !s.shortCircuit) {
                at(s.marked, k) = true;
                at(s.shade, k) = lampShade(i);
            } else {
                i = 0.0f;
            }
        } else if (code == kClosedSwitch || code == kWire) {
            if (wireCarries(i, s.shortCircuit))
                at(s.marked, k) = true;
            else
                i = 0.0f;
        }
    }

    // 9: the bottom rail carries the upright currents to the right of each piece.
    for (int j = 1; j <= 4; ++j) {
        float sum = at(s.current, 9);
        for (int up = 7; up >= 2 * j + 1; up -= 2)
            sum += at(s.current, up);
        at(s.railCurrent, j) = sum;
        at(s.railMarked, j) = wireCarries(sum, s.shortCircuit);
    }
    return s;
}

} // namespace qx
