// The peg board's lattice and its fixed parts.
#include "sims/probability/marble_geometry.h"

#include "format.h"

namespace qx {

// The picture is 13 columns wide and 29 rows high, which leaves a margin outside the outer walls
// (columns 0.5 and 12.5) and below the floor (row 27.5).
MarbleGeometry::MarbleGeometry(double widthTwips, double heightTwips)
    : hu_(toInt16(widthTwips / 13)), vu_(toInt16(heightTwips / 29)) {}

std::vector<BoardSegment> MarbleGeometry::lines() const {
    std::vector<BoardSegment> out;
    const auto seg = [&](double c1, double r1, double c2, double r2) {
        out.push_back({x(c1), y(r1), x(c2), y(r2)});
    };
    seg(5.5, 0.5, 0.5, 5.5);
    seg(0.5, 5.5, 0.5, 7.5);
    seg(7.5, 0.5, 12.5, 5.5);
    seg(12.5, 5.5, 12.5, 7.5);
    for (int wall = 0; wall <= kBins; ++wall)
        seg(2 * wall + 0.5, 7, 2 * wall + 0.5, 27.5);
    seg(0.5, 27.5, 12.5, 27.5);
    return out;
}

std::vector<BoardPoint> MarbleGeometry::pegs() const {
    std::vector<BoardPoint> out;
    // Only the first peg is rounded; the others lie whole units from it. With hu 315, 6.5 x 315 =
    // 2047.5 becomes 2048.
    const double firstX = roundHalfEven(6.5 * hu_);
    const double firstY = roundHalfEven(2.5 * vu_);
    for (int r = 1; r <= kPegRows; ++r)
        for (int j = 1; j <= r; ++j)
            out.push_back({firstX - (r - 1) * hu_ + 2 * (j - 1) * hu_, firstY + (r - 1) * vu_});
    return out;
}

BoardPoint MarbleGeometry::binLabel(int bin) const {
    // Bin b spans columns 2b + 0.5 to 2b + 2.5, so its middle is 2b + 1.5.
    return {x(2 * bin + 1.5), y(28.25)};
}

} // namespace qx
