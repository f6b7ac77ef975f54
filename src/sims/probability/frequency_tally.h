// How often each outcome of a random experiment came up, next to how often theory
// expects it: the outcomes lo..hi each have a whole number of equally likely ways out of
// one total (k heads of n coins, C(n, k) of 2^n; a dice total, its ways of 6^n), so the
// expected counts are rounded exactly, in whole numbers.
#pragma once

#include "sims/probability/slot_layout.h"

#include <vector>

namespace qx {

// One line of a page's table: the outcome, how often it came up, how often theory
// expects it after the trials so far.
struct TallyRow {
    int value = 0;
    int actual = 0;
    int theory = 0;
    bool operator==(const TallyRow&) const = default;
};

// round(ways x trials / outOf), a half to the even neighbour, with no rounding error.
int expectedCount(long long ways, long long trials, long long outOf);

class FrequencyTally {
  public:
    // Outcomes lo..hi; `ways[v - lo]` ways of `outOf` for outcome v. Counts start at 0.
    void reset(int lo, int hi, std::vector<int> ways, int outOf);
    void add(int value);

    int lo() const { return lo_; }
    int hi() const { return hi_; }
    int trials() const { return trials_; }
    int count(int value) const;
    int theoryCount(int value) const;
    // The theoretical chance of `value`, in single precision.
    float chance(int value) const;
    float largestChance() const;

    std::vector<TallyRow> rows() const;
    std::vector<PlotPoint> theoryCurve() const;
    // The observed shares; empty before the first trial.
    std::vector<PlotPoint> observedCurve() const;

  private:
    int lo_ = 0, hi_ = -1;
    int outOf_ = 1;
    int trials_ = 0;
    std::vector<int> ways_;
    std::vector<int> counts_;
};

} // namespace qx
