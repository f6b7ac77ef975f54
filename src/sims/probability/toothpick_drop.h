// Buffon's needle: toothpicks as long as the spacing d of six horizontal lines are
// dropped at random places and angles; those touching or crossing a line are counted,
// and 2D/C tends to pi. Holds the counts and the run control of the toothpick page.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx {

class RandomSource;

// One dropped toothpick, in drawing-area pixels (y down), and what the drop did.
struct Toothpick {
    double x1, y1, x2, y2; // ends, pixels
    int colour;            // palette number 9..14
    bool crossed;          // it touched or crossed a line
    int linesRedrawn;      // lines 0..linesRedrawn-1 are drawn again over it
};

class ToothpickDrop {
  public:
    static constexpr int kLines = 6;
    static constexpr int kMaxGroup = 500;   // toothpicks per run, at most
    static constexpr int kMaxTotal = 10000; // drops counted until cleared
    static constexpr int kTickPeriodMs = 10;
    static constexpr float kPi = 3.14159f;

    // From the drawing area's size in pixels.
    ToothpickDrop(RandomSource& random, int width, int height);

    int spacing() const { return d_; }
    int width() const { return width_; }
    int lineY(int i) const { return lineY_.at(static_cast<size_t>(i)); }

    // Toothpicks per run (pulled into 1..500); the counts stay.
    void setPickCount(int n);
    void toggle();
    // One tick: one drop (stored in `last()`), and the run ends itself after its last
    // drop or at the cap. True when a toothpick was dropped.
    bool tick();
    // One toothpick; the caller keeps the count below the cap.
    Toothpick dropOne();
    void clear();

    int pickCount() const { return group_; }
    bool running() const { return pickRunning_; }
    int drops() const { return pickDrops_; }
    int crosses() const { return pickCrosses_; }
    const Toothpick& last() const { return last_; }

    std::string dropsText() const; // lblDrops, "####0"
    std::string hitsText() const;  // lblHits, "####0"
    std::string piText() const;    // lblPI: 2D/C as "0.0000000", "0" without crossings

  private:
    RandomSource& random_;
    std::int16_t width_;                       // W, pixels
    std::int16_t d_;                           // line spacing and toothpick length, pixels
    std::array<std::int16_t, kLines> lineY_{}; // pixels from the top
    std::int16_t group_ = 1;                   // probToothpicks, drops per run
    std::int16_t pickDrops_ = 0;               // since the last clear
    std::int16_t pickCrosses_ = 0;             // of these, touching or crossing a line
    std::int16_t pickRunDrops_ = 0;            // in the current run
    bool pickRunning_ = false;
    bool cleared_ = true; // no drop since the last clear: lblPI is empty
    Toothpick last_{};
};

} // namespace qx
