// Counting outcomes and their exact expected counts.
#include "sims/probability/frequency_tally.h"

#include <algorithm>

namespace qx {

// Counts outcomes in a range lo to hi and sets them beside the counts and chances expected from
// whole-number ways. reset() fixes the range and clears the counts, add() records trials, and the
// remaining methods derive rows and curves from that state on demand.
int expectedCount(long long ways, long long trials, long long outOf) {
    const long long product = ways * trials;
    long long q = product / outOf;
    const long long twice = 2 * (product % outOf);
    // Ties go to the even neighbour: 1 way in 2 over 3 trials gives q = 1 with a tie, so 2; over 1
    // trial q = 0 stays 0.
    if (twice > outOf || (twice == outOf && q % 2 != 0)) ++q;
    return static_cast<int>(q);
}

void FrequencyTally::reset(int lo, int hi, std::vector<int> ways, int outOf) {
    lo_ = lo;
    hi_ = hi;
    ways_ = std::move(ways);
    // Keeps ways_ and counts_ the same length, padding missing ways with zero.
    ways_.resize(static_cast<size_t>(std::max(0, hi - lo + 1)));
    outOf_ = std::max(1, outOf);
    trials_ = 0;
    counts_.assign(ways_.size(), 0);
}

void FrequencyTally::add(int value) {
    // A value out of range is not a trial either, so the counts always sum to trials_.
    if (value < lo_ || value > hi_) return;
    ++counts_[static_cast<size_t>(value - lo_)];
    ++trials_;
}

int FrequencyTally::count(int value) const {
    return value < lo_ || value > hi_ ? 0 : counts_[static_cast<size_t>(value - lo_)];
}

int FrequencyTally::theoryCount(int value) const {
    if (value < lo_ || value > hi_) return 0;
    return expectedCount(ways_[static_cast<size_t>(value - lo_)], trials_, outOf_);
}

float FrequencyTally::chance(int value) const {
    if (value < lo_ || value > hi_) return 0;
    return static_cast<float>(ways_[static_cast<size_t>(value - lo_)]) / static_cast<float>(outOf_);
}

float FrequencyTally::largestChance() const {
    float top = 0;
    for (int v = lo_; v <= hi_; ++v)
        top = std::max(top, chance(v));
    return top;
}

std::vector<TallyRow> FrequencyTally::rows() const {
    std::vector<TallyRow> rows;
    for (int v = lo_; v <= hi_; ++v)
        rows.push_back({v, count(v), theoryCount(v)});
    return rows;
}

std::vector<PlotPoint> FrequencyTally::theoryCurve() const {
    std::vector<PlotPoint> curve;
    for (int v = lo_; v <= hi_; ++v)
        curve.push_back({static_cast<float>(v), chance(v)});
    return curve;
}

std::vector<PlotPoint> FrequencyTally::observedCurve() const {
    std::vector<PlotPoint> curve;
    // Without trials there is no frequency to divide out, so the curve is empty.
    if (trials_ == 0) return curve;
    for (int v = lo_; v <= hi_; ++v)
        curve.push_back(
            {static_cast<float>(v), static_cast<float>(count(v)) / static_cast<float>(trials_)});
    return curve;
}

} // namespace qx
