// The Circuits window on fake services, opened on a board of the test's own.
#pragma once

#include "picture_box.h"
#include "sims/circuits/circuits_window.h"
#include "window_test.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace qx::test {

class CircuitsWindowFixture : public WindowTest<CircuitsWindow> {
  protected:
    // Opens the window on a board empty but for `elements`: (position, code) pairs.
    void openWith(std::initializer_list<std::pair<int, int>> elements) {
        for (int k = 1; k <= circuit::kPositions; ++k)
            env.settings["circuits"]["circuitGrid" + std::to_string(k)] = circuit::kEmpty;
        for (auto [k, code] : elements)
            env.settings["circuits"]["circuitGrid" + std::to_string(k)] =
                static_cast<std::int16_t>(code);
        open();
    }
    PictureBox* board() const { return find<PictureBox>(QStringLiteral("picCirc")); }
};

} // namespace qx::test
