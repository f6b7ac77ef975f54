// The marble board's lattice: a horizontal unit hu and a vertical unit vu cut from the
// board picture's size, and the funnel, bin walls, floor, pegs and bin numbers placed on
// it. All lengths are in twips, y growing downwards.
#pragma once

#include <cstdint>
#include <vector>

namespace qx {

struct BoardSegment {
    double x1, y1, x2, y2; // twips
};

struct BoardPoint {
    double x, y; // twips
};

class MarbleGeometry {
  public:
    static constexpr int kBins = 6;
    static constexpr int kPegRows = 5;
    static constexpr double kPegRadius = 30; // twips

    // From the inner size of the board picture, twips.
    MarbleGeometry(double widthTwips, double heightTwips);

    std::int16_t hu() const { return hu_; }
    std::int16_t vu() const { return vu_; }
    double x(double col) const { return col * hu_; }
    double y(double row) const { return row * vu_; }
    double marbleRadius() const { return 0.5 * vu_; }

    // Funnel (four strokes), seven bin walls and the floor.
    std::vector<BoardSegment> lines() const;
    // Fifteen pegs, row by row, left to right.
    std::vector<BoardPoint> pegs() const;
    // Where the number of bin b (0..5) is centred.
    BoardPoint binLabel(int bin) const;

  private:
    std::int16_t hu_; // twips per lattice column
    std::int16_t vu_; // twips per lattice row
};

} // namespace qx
